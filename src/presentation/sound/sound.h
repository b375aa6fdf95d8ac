// One clip of the sound service and the channels it may use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vessimor {

class Sound {
public:
    Sound(std::string clip, std::vector<int> channels) : m_Clip(std::move(clip)), m_Channels(std::move(channels)) {}

    // Gives the channel it started on. It starts at most once a step, and not at all when every channel is busy.
    std::optional<int> Play(bool loop, float volume);

    // These do nothing once the channel has gone on to another clip.
    void SetVolume(int channel, float volume) const;
    void BGMStop(int channel);

    // Sets the pitch of every channel it may use, the shared ones too.
    void SetSpeed(float speed) const;

private:
    bool IsOn(int channel) const;
    std::optional<int> FindChannel(bool loop);

    std::string m_Clip;
    std::vector<int> m_Channels;
    std::optional<std::int64_t> m_LastStartStep;
    bool m_HasPlayed = false;
};

} // namespace vessimor
