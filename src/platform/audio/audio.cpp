/*
 * Plays named clips on numbered channels, keeping its own record of what each one plays and for
 * how long, and passes the commands on to the output if there is one. The folder is listed when a
 * clip is first needed. Update runs the remaining seconds down and clears the clip name, which is
 * what marks a channel idle.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_file.h"
#include "platform/log.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace vessimor {

Audio::Audio(std::string folder, std::unique_ptr<AudioOutput> output)
    : m_Folder(std::move(folder)), m_Output(std::move(output)) {}

// Defined here because the header only declares AudioOutput, and unique_ptr needs the complete
// type to delete it.
Audio::~Audio() = default;

std::vector<std::string> Audio::ClipNames() {
    ListClips();
    std::vector<std::string> names;
    names.reserve(m_Clips.size());
    for (const auto& [name, clip] : m_Clips) {
        names.push_back(name);
    }
    return names;
}

void Audio::Preload(std::string_view clip) {
    if (const Clip* found = FindClip(clip); found && m_Output) {
        m_Output->Preload(found->path);
    }
}

int Audio::AddChannel() {
    m_Channels.emplace_back();
    // The index is the channel's handle; channels are only ever appended, so it stays valid.
    return static_cast<int>(m_Channels.size()) - 1;
}

void Audio::Play(int channel, std::string_view clip, bool loop, float volume) {
    Clip* found = FindClip(clip);
    if (!found) {
        return;
    }
    // Negative means not yet measured. An unreadable file measures 0, so it is not opened again
    // for its length.
    if (found->seconds < 0) {
        found->seconds = SoundFile(found->path).Seconds();
    }
    ++found->timesPlayed;

    ChannelState& state = m_Channels.at(channel);
    state.clip = clip;
    state.loop = loop;
    state.secondsLeft = found->seconds;
    // Also sends the channel's pitch, which is not reset between clips.
    SetVolume(channel, volume);
    if (m_Output) {
        m_Output->Play(channel, found->path, loop);
    }
}

void Audio::Stop(int channel) {
    m_Channels.at(channel).clip.clear();
    if (m_Output) {
        m_Output->Stop(channel);
    }
}

void Audio::SetVolume(int channel, float volume) {
    ChannelState& state = m_Channels.at(channel);
    state.volume = std::clamp(volume, 0.0F, 1.0F);
    if (m_Output) {
        m_Output->SetLevels(channel, state.volume, state.pitch);
    }
}

void Audio::SetPitch(int channel, float pitch) {
    m_Channels.at(channel).pitch = std::max(pitch, 0.0F);
    // The output takes both levels in one call, so the pitch goes out with the current volume.
    SetVolume(channel, Channel(channel).volume);
}

void Audio::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) != paused && m_Output) {
        m_Output->SetPaused(paused);
    }
}

void Audio::Update(double seconds) {
    if (m_Paused) {
        return;
    }
    for (ChannelState& state : m_Channels) {
        if (!state.clip.empty() && !state.loop) {
            // Pitch changes the speed as well: a clip of 3 seconds at pitch 1.5 is over after 2.
            state.secondsLeft -= seconds * state.pitch;
            if (state.secondsLeft <= 0) {
                state.clip.clear();
            }
        }
    }
    if (m_Output) {
        m_Output->Update();
    }
}

int Audio::TimesPlayed(std::string_view clip) const {
    const auto found = m_Clips.find(clip);
    return found == m_Clips.end() ? 0 : found->second.timesPlayed;
}

const Audio::ChannelState* Audio::FindPlaying(std::string_view clip) const {
    // The first match in channel order wins. The pointer leads into m_Channels, so do not hold it
    // across AddChannel.
    const auto found = std::ranges::find(m_Channels, clip, &ChannelState::clip);
    return found == m_Channels.end() ? nullptr : &*found;
}

void Audio::ListClips() {
    if (std::exchange(m_Listed, true)) {
        return;
    }
    // With an error code, a missing folder yields an empty listing instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder, noFolder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".wav" || path.extension() == ".ogg") {
            // Files that differ only in extension share one entry, and the one listed last is
            // kept.
            m_Clips[path.stem().string()].path = path.string();
        }
    }
}

Audio::Clip* Audio::FindClip(std::string_view name) {
    ListClips();
    const auto found = m_Clips.find(name);
    if (found == m_Clips.end()) {
        ReportFault("there is no clip \"{}\" in {}", name, m_Folder);
        return nullptr;
    }
    return &found->second;
}

} // namespace vessimor
