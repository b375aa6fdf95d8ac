// Channels that play named clips. They keep game time by themselves, so the game behaves alike with or without an
// output to be heard on.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

class AudioOutput;

class Audio {
public:
    struct ChannelState {
        std::string clip; // empty while the channel is idle
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        double secondsLeft = 0;
    };

    // The clips are the sound files of the folder, named without their extension. Without an output all is silent.
    Audio(std::string folder, std::unique_ptr<AudioOutput> output);
    ~Audio();

    std::vector<std::string> ClipNames();
    void Preload(std::string_view clip);

    int AddChannel();
    const ChannelState& Channel(int channel) const { return m_Channels.at(channel); }
    bool IsPlaying(int channel) const { return !Channel(channel).clip.empty(); }

    // Replaces whatever the channel was playing. An unknown clip is a fault.
    void Play(int channel, std::string_view clip, bool loop, float volume);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    void SetPitch(int channel, float pitch);

    // Holds every channel while the application is away.
    void SetPaused(bool paused);
    void Update(double seconds);

    // How often the clip has started in this run, and the channel it is playing on now (null if none).
    int TimesPlayed(std::string_view clip) const;
    const ChannelState* FindPlaying(std::string_view clip) const;

private:
    struct Clip {
        std::string path;
        double seconds = -1; // measured on first use
        int timesPlayed = 0;
    };

    void ListClips();
    Clip* FindClip(std::string_view name);

    std::string m_Folder;
    std::unique_ptr<AudioOutput> m_Output;
    std::map<std::string, Clip, std::less<>> m_Clips;
    std::vector<ChannelState> m_Channels;
    bool m_Listed = false;
    bool m_Paused = false;
};

} // namespace vessimor
