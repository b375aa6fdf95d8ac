/*
 * Keeps one table of sounds by clip name, all of them sharing one pool of channels, and runs a
 * single music track on top. Effects go straight from lookup to Sound::Play. Music passes through
 * PlayBGM, which stops the old track, notes the wanted clip and starts the new one at once or
 * through a timed sequence. m_Track holds what is sounding, while m_WantedTrack holds what was
 * last asked for and can be ahead of it during a fade.
 */
#include "presentation/sound/sound_manager.h"

#include "data/save/security_player_prefs.h"
#include "platform/audio/audio.h"
#include "platform/current.h"
#include "platform/log.h"

namespace vessimor {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kStartDelay = 0.01F;

} // namespace

SoundManager::SoundManager()
    : isBGM(SecurityPlayerPrefs::GetBool("isBGM", true)), isEffect(SecurityPlayerPrefs::GetBool("isEffect", true)) {
    Audio& audio = CurrentAudio();
    for (int i = 0; i < MaxSound; ++i) {
        m_Channels.push_back(audio.AddChannel());
    }
    // The channels must exist by now, because each Sound takes its own copy of the list. In
    // try_emplace the first clip is the key and the second goes to Sound.
    for (const std::string& clip : audio.ClipNames()) {
        m_Sounds.try_emplace(clip, clip, m_Channels);
    }
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume) {
    if (Sound* sound = isEffect ? Find(clip) : nullptr) {
        sound->Play(loop, volume);
    }
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    // Asking again for the wanted track changes nothing, even while it is still waiting to fade
    // in. An unknown name is logged but still stops the music that is on.
    Sound* next = Find(clip);
    if (!isBGM || (next && clip == m_WantedTrack)) {
        return;
    }
    if (!next) {
        LogError("clip이 없습니다. clip 이름을 확인하세요!");
    }
    // Read before StopBGM, which empties m_Track. With a track on, the new one starts at 0.5 +
    // 0.01 seconds and fades in from 0.52 to 1.02; from silence it starts at 0.01.
    const float silenceAt = m_Track ? kFadeSeconds : 0;
    StopBGM(useFade, kFadeSeconds);
    m_WantedTrack = clip;
    if (!useFade) {
        if (next) {
            StartTrack(*next, loop, volume);
        }
        return;
    }

    Sequence change(*this);
    change.Wait(silenceAt);
    if (next) {
        // Goes through m_Track rather than a fixed channel, since StartTrack may have found no
        // channel and left it empty.
        const auto setVolume = [this](float level) {
            if (m_Track) {
                m_Track->sound->SetVolume(m_Track->channel, level);
            }
        };
        change.Wait(kStartDelay).Call([this, next, loop] { StartTrack(*next, loop, 0); });
        change.Wait(kStartDelay).Append(TweenValue(*this, 0, volume, kFadeSeconds, setVolume));
    }
    isFading = true;
    m_Change = change.OnComplete([this] { isFading = false; }).Play();
}

// Kills a pending change first, so that it cannot start its track later. m_Track is emptied before
// the fade-out begins, which leaves the old track to its own fade alone.
void SoundManager::StopBGM(bool useFade, float fadetime) {
    m_Change.Kill();
    isFading = false;
    m_WantedTrack.clear();
    if (const std::optional<Track> track = std::exchange(m_Track, std::nullopt)) {
        FadeOut(*track, fadetime);
    }
    // Without a fade, the fade-out just added and any older ones are all brought to their end at
    // once.
    if (!useFade) {
        for (const TweenHandle& fade : std::exchange(m_FadeOuts, {})) {
            fade.Complete();
        }
    }
}

void SoundManager::PreLoadAudioData() {
    for (const auto& [clip, sound] : m_Sounds) {
        CurrentAudio().Preload(clip);
    }
}

void SoundManager::SoundUpdate() const {
    Audio& audio = CurrentAudio();
    for (const int channel : m_Channels) {
        if (!audio.IsPlaying(channel)) {
            audio.Stop(channel);
        }
    }
}

// The music goes first, so that no pending change starts a track on a channel already stopped.
void SoundManager::OnDestroy() {
    StopBGM(false, 0);
    for (const int channel : m_Channels) {
        CurrentAudio().Stop(channel);
    }
}

// The pointer stays valid as sounds are added, since a std::map does not move its elements.
Sound* SoundManager::Find(std::string_view clip) {
    const auto found = m_Sounds.find(clip);
    return found == m_Sounds.end() ? nullptr : &found->second;
}

void SoundManager::StartTrack(Sound& sound, bool loop, float volume) {
    if (const std::optional<int> channel = sound.Play(loop, volume)) {
        m_Track = Track{&sound, *channel};
    } else {
        // Forgetting the clip lets a later request for it get past the check in PlayBGM and try
        // again.
        m_WantedTrack.clear();
    }
}

void SoundManager::FadeOut(Track track, float seconds) {
    std::erase_if(m_FadeOuts, [](const TweenHandle& fade) { return !fade.IsPlaying(); });
    // Starts from the present volume, so a track caught at 0.3 during its fade-in falls from 0.3
    // without a jump.
    const float from = CurrentAudio().Channel(track.channel).volume;
    m_FadeOuts.push_back(TweenValue(*this, from, 0, seconds, [track](float level) {
                             track.sound->SetVolume(track.channel, level);
                         }).OnComplete([track] {
                               track.sound->BGMStop(track.channel);
                           }).Play());
}

} // namespace vessimor
