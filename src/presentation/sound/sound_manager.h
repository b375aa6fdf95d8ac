// Plays every sound of the game by clip name: effects over shared channels, and one music track at a time.
#pragma once

#include "core/singleton.h"
#include "presentation/sound/sound.h"
#include "scene/animation/tween.h"

#include <map>

namespace vessimor {

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int MaxSound = 30;

    // Registers every baked clip.
    SoundManager();

    // Nothing plays while effects are off, or for a name that no clip has.
    void PlayEffect(std::string_view clip, bool loop = false, float volume = 1);

    // The last request wins. With a fade the old track fades out and then the new one fades in.
    void PlayBGM(std::string_view clip, bool loop, bool useFade, float volume);
    void StopBGM(bool useFade, float fadetime);

    // Reads every clip ahead of its first use.
    void PreLoadAudioData();
    // Lets the output release what the idle shared channels still hold.
    void SoundUpdate() const;

    // The player's switches. Whoever changes one also stores it, and stops or starts the music.
    bool isBGM;
    bool isEffect;

    // A change of track is under way.
    bool isFading = false;

private:
    struct Track {
        Sound* sound = nullptr; // one of m_Sounds, which never loses any
        int channel = 0;
    };

    void OnDestroy() override;

    Sound* Find(std::string_view clip);
    void StartTrack(Sound& sound, bool loop, float volume);
    void FadeOut(Track track, float seconds);

    std::map<std::string, Sound, std::less<>> m_Sounds;
    std::vector<int> m_Channels;
    std::string m_WantedTrack;
    std::optional<Track> m_Track;
    TweenHandle m_Change;
    std::vector<TweenHandle> m_FadeOuts;
};

} // namespace vessimor
