// The sound card behind the audio channels.
#pragma once

#include <memory>
#include <string>

namespace vessimor {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Preload(const std::string& path) = 0;
    virtual void Play(int channel, const std::string& path, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetLevels(int channel, float volume, float pitch) = 0;
    virtual void SetPaused(bool paused) = 0;

    // Keeps the streamed clips fed.
    virtual void Update() = 0;
};

// Null when no sound device opens.
std::unique_ptr<AudioOutput> OpenAudioOutput();

} // namespace vessimor
