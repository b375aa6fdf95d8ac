/*
 * Does the arithmetic on interleaved float samples that mixing, measuring and shaping need.
 * Callers speak in seconds and decibels, which FramesIn and Factor turn into frame counts and
 * linear factors. A frame holds one sample per channel, and the length of a wave is derived from
 * the size of its vector, so resizing the vector is what lengthens or shortens the sound.
 */
#include "bake_sound/wave.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr double kBassCutoffHertz = 120;
// Mean power, equal to -120 decibels. It keeps Loudness from taking the logarithm of zero.
constexpr double kSilentPower = 1e-12;
constexpr double kInaudibleBelowPeak = -54; // Decibels.
constexpr double kFadeInSeconds = 0.001;
// Share of the trimmed length: a clip of 2 seconds fades over its last 0.7.
constexpr double kFadeOutShare = 0.35;
constexpr double kDecayExponent = 3;

size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Divides by 20 because it scales amplitude: 20 decibels are a factor of 10. Loudness multiplies
// by 10 instead, since it starts from power.
double Factor(double decibels) {
    return std::pow(10, decibels / 20);
}

// Rises from 0 to 1 over `span` frames with no corner at either end.
double Ramp(size_t frame, size_t span) {
    // This also catches a span of 0, which would otherwise divide by zero below.
    if (frame >= span) {
        return 1;
    }
    return (1 - std::cos(std::numbers::pi * static_cast<double>(frame) / static_cast<double>(span))) / 2;
}

} // namespace

Wave Wave::Read(const std::string& path) {
    SndfileHandle file(path);
    if (file.error()) {
        throw std::runtime_error("cannot read " + path);
    }
    Wave wave(file.channels());
    wave.m_Samples.resize(static_cast<size_t>(file.frames()) * wave.m_Channels);
    file.readf(wave.m_Samples.data(), file.frames());
    return wave;
}

void Wave::Write(const std::string& path) const {
    // Floats let samples beyond full scale, which a mix can hold, reach the file unclipped.
    SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, static_cast<int>(m_Channels), kSampleRate);
    const auto frames = static_cast<sf_count_t>(Frames());
    if (file.writef(m_Samples.data(), frames) != frames) {
        throw std::runtime_error("cannot write " + path);
    }
}

Wave Wave::Mono() const {
    Wave mono(1);
    mono.m_Samples.resize(Frames());
    for (size_t index = 0; index < m_Samples.size(); ++index) {
        // Integer division finds the frame: in stereo, samples 6 and 7 both go to frame 3.
        mono.m_Samples[index / m_Channels] += m_Samples[index];
    }
    return mono;
}

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : m_Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // A wave of zeros, or an empty one, gives minus infinity.
    return 20 * std::log10(peak);
}

// Slides a window over the wave and keeps the greatest energy it held. `bass` follows each channel
// slowly, closing about 1.7% of the gap per frame, and only what differs from it is counted, which
// weakens the lows.
double Wave::Loudness(double window) const {
    constexpr double kBassFollow = 2 * std::numbers::pi * kBassCutoffHertz / kSampleRate;
    const size_t span = FramesIn(window);
    std::vector<double> bass(m_Channels);
    std::vector<double> recent(span);
    double energy = 0;
    double most = 0;
    for (size_t frame = 0; frame < Frames(); ++frame) {
        double power = 0;
        for (size_t channel = 0; channel < m_Channels; ++channel) {
            const double heard = m_Samples[frame * m_Channels + channel] - bass[channel];
            bass[channel] += kBassFollow * heard;
            power += heard * heard;
        }
        // The slot still holds the power from `span` frames ago, or 0 early on, so adding the
        // difference keeps `energy` the sum over the window. A window of 0.1 seconds has 4410
        // slots.
        double& oldest = recent[frame % span];
        energy += power - oldest;
        oldest = power;
        most = std::max(most, energy);
    }
    // The divisor is the whole window even for a shorter wave, so a steady sound half as long as
    // the window measures 3 decibels lower.
    const double meanPower = most / static_cast<double>(span * m_Channels);
    if (meanPower < kSilentPower) {
        throw std::runtime_error("a layer is silent; is a note outside its instrument's range?");
    }
    return 10 * std::log10(meanPower);
}

void Wave::Amplify(double decibels) {
    const auto factor = static_cast<float>(Factor(decibels));
    for (float& sample : m_Samples) {
        sample *= factor;
    }
}

void Wave::Add(const Wave& mono, double start, double pan) {
    const size_t offset = FramesIn(start);
    // Added samples start as zero, and the maximum keeps a short layer from cutting off a longer
    // mix.
    m_Samples.resize(std::max(Frames(), offset + mono.Frames()) * m_Channels);
    for (size_t channel = 0; channel < m_Channels; ++channel) {
        // The squares of the two shares add up to 2, so panning keeps the total power: pan 0 gives
        // 1 and 1, pan 1 gives 0 and about 1.41.
        const auto share = static_cast<float>(m_Channels == 1 ? 1 : std::sqrt(channel == 0 ? 1 - pan : 1 + pan));
        for (size_t frame = 0; frame < mono.Frames(); ++frame) {
            m_Samples.at((offset + frame) * m_Channels + channel) += share * mono.m_Samples[frame];
        }
    }
}

void Wave::Strike(double attack) {
    const size_t top = FramesIn(attack);
    for (size_t frame = 0; frame < Frames(); ++frame) {
        // Falls from 1 at the end of the attack towards 0. Cubed, it leaves an eighth of the
        // amplitude halfway through the decay.
        const double left = static_cast<double>(Frames() - frame) / static_cast<double>(Frames() - top);
        ScaleFrame(frame, frame < top ? Ramp(frame, top) : std::pow(left, kDecayExponent));
    }
}

void Wave::Trim(double longest) {
    // Relative to the peak, so quiet and loud clips end alike: -54 decibels is about 0.002 of the
    // highest sample.
    const double inaudible = Factor(Peak() + kInaudibleBelowPeak);
    while (!m_Samples.empty() && std::abs(m_Samples.back()) < inaudible) {
        m_Samples.pop_back();
    }
    // Popping single samples can stop inside a frame. Frames() rounds down, so 7 stereo samples
    // become 3 whole frames.
    m_Samples.resize(std::min(Frames(), FramesIn(longest)) * m_Channels);

    const size_t fadeIn = FramesIn(kFadeInSeconds);
    const auto fadeOut = static_cast<size_t>(kFadeOutShare * static_cast<double>(Frames()));
    for (size_t frame = 0; frame < Frames(); ++frame) {
        // The second ramp counts back from the last frame, which makes the fade-out a mirrored
        // fade-in.
        ScaleFrame(frame, Ramp(frame, fadeIn) * Ramp(Frames() - 1 - frame, fadeOut));
    }
}

void Wave::FoldIntoLoop(double length) {
    const size_t count = FramesIn(length) * m_Channels;
    for (size_t index = count; index < m_Samples.size(); ++index) {
        // In a loop of 8 seconds, what sounds at 9 is added at 1, and a tail longer than a turn
        // wraps again. `count` is a multiple of the channels, so left stays left.
        m_Samples[index % count] += m_Samples[index];
    }
    m_Samples.resize(count);
}

void Wave::ScaleFrame(size_t frame, double factor) {
    for (size_t channel = 0; channel < m_Channels; ++channel) {
        m_Samples[frame * m_Channels + channel] *= static_cast<float>(factor);
    }
}

} // namespace vessimor
