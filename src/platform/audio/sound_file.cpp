/*
 * Wraps a libsndfile handle and hands out its content as clipped 16-bit samples. Each Read goes on
 * from where the last one stopped.
 */
#include "platform/audio/sound_file.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace vessimor {

// m_Info is declared before m_File, so it is already zeroed when sf_open fills it in.
SoundFile::SoundFile(const std::string& path) : m_File(sf_open(path.c_str(), SFM_READ, &m_Info), sf_close) {
    if (!m_File) {
        LogError("cannot read the sound {}: {}", path, sf_strerror(nullptr));
        m_Info = {};
    }
}

double SoundFile::Seconds() const {
    return m_File ? static_cast<double>(m_Info.frames) / m_Info.samplerate : 0;
}

std::vector<std::int16_t> SoundFile::Read(double seconds, bool loop) {
    if (!m_File) {
        return {};
    }
    // Rounded to whole frames before the channels are counted, so no frame is split: 0.25 seconds
    // of 44100 Hz stereo is 11025 frames, or 22050 samples.
    const sf_count_t wanted = std::llround(seconds * Rate()) * Channels();
    std::vector<float> samples(wanted);
    sf_count_t count = sf_read_float(m_File.get(), samples.data(), wanted);
    if (loop && count < wanted) {
        sf_seek(m_File.get(), 0, SEEK_SET);
        count += sf_read_float(m_File.get(), samples.data() + count, wanted - count);
    }

    // A lossy file can overshoot full scale, which the library's own conversion would wrap into a click.
    std::vector<std::int16_t> clipped(count);
    std::transform(samples.begin(), samples.begin() + count, clipped.begin(),
                   [](float sample) { return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX); });
    return clipped;
}

} // namespace vessimor
