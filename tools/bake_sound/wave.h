// Sampled sound in memory, and the arithmetic of mixing, measuring and shaping it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vessimor {

constexpr int kSampleRate = 44100;

class Wave {
public:
    explicit Wave(int channels) : m_Channels(static_cast<size_t>(channels)) {}

    static Wave Read(const std::string& path);
    void Write(const std::string& path) const;

    // The sum of the channels.
    Wave Mono() const;

    // The highest sample, in decibels below full scale.
    double Peak() const;

    // The RMS of the loudest stretch of that many seconds, in decibels below full scale. Deep bass counts for
    // less, as it does to the ear. Throws if the wave is silent.
    double Loudness(double window) const;

    void Amplify(double decibels);

    // Mixes in a mono wave from `start` seconds on, growing to hold it.
    void Add(const Wave& mono, double start, double pan);

    // Swells for `attack` seconds and dies away over the rest, like something struck.
    void Strike(double attack);

    // Ends the wave where it has died away, after `longest` seconds at most, and brings both ends to zero.
    void Trim(double longest);

    // Adds all that sounds after `length` seconds onto the start, where the next turn of a loop would hear it.
    void FoldIntoLoop(double length);

private:
    size_t Frames() const { return m_Samples.size() / m_Channels; }
    void ScaleFrame(size_t frame, double factor);

    size_t m_Channels;
    std::vector<float> m_Samples; // Interleaved.
};

} // namespace vessimor
