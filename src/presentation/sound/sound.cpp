/*
 * Plays one clip over a set of channels. Play takes the first idle channel and returns its number,
 * which callers pass back to set the volume or stop.
 */
#include "presentation/sound/sound.h"

#include "platform/audio/audio.h"
#include "platform/current.h"
#include "platform/log.h"
#include "scene/world.h"

#include <utility>

namespace vessimor {

std::optional<int> Sound::Play(bool loop, float volume) {
    const std::int64_t step = World::Current().StepCount();
    // The step is stored even if no channel is found, so a clip gets one attempt per step.
    if (std::exchange(m_LastStartStep, step) == step) {
        return std::nullopt;
    }
    const std::optional<int> channel = FindChannel(loop);
    if (channel) {
        CurrentAudio().Play(*channel, m_Clip, loop, volume);
        m_HasPlayed = true;
    }
    return channel;
}

void Sound::SetVolume(int channel, float volume) const {
    // The channel may carry another clip by now, which must be left alone.
    if (IsOn(channel)) {
        CurrentAudio().SetVolume(channel, volume);
    }
}

void Sound::BGMStop(int channel) {
    if (IsOn(channel)) {
        CurrentAudio().Stop(channel);
    }
    // Clearing both lets the clip start again within this step and count as not yet played.
    m_LastStartStep.reset();
    m_HasPlayed = false;
}

void Sound::SetSpeed(float speed) const {
    for (const int channel : m_Channels) {
        CurrentAudio().SetPitch(channel, speed);
    }
}

bool Sound::IsOn(int channel) const {
    return CurrentAudio().Channel(channel).clip == m_Clip;
}

std::optional<int> Sound::FindChannel(bool loop) {
    Audio& audio = CurrentAudio();
    for (const int channel : m_Channels) {
        if (!audio.IsPlaying(channel)) {
            return channel;
        }
    }
    // Once the clip has played, a full set of channels just drops the request, without an error.
    if (m_HasPlayed) {
        return std::nullopt;
    }
    LogError("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
    // A lost loop would be missed for minutes, so it gets a channel of its own.
    return loop ? std::optional(m_Channels.emplace_back(audio.AddChannel())) : std::nullopt;
}

} // namespace vessimor
