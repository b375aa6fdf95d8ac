// Reads a sound file as 16-bit samples, piece by piece.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vessimor {

class SoundFile {
public:
    // A file that cannot be read is logged and has no samples.
    explicit SoundFile(const std::string& path);

    int Channels() const { return m_Info.channels; }
    int Rate() const { return m_Info.samplerate; }
    double Seconds() const;

    // The next stretch, interleaved. It is shorter at the end of the file unless `loop` carries on from the start.
    std::vector<std::int16_t> Read(double seconds, bool loop);

private:
    SF_INFO m_Info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_File;
};

} // namespace vessimor
