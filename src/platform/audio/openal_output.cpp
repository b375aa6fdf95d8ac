// Sound through OpenAL: a source to a channel. Effects are decoded once and kept; music is streamed.
#include "platform/audio/audio_output.h"

#include "platform/audio/sound_file.h"
#include "platform/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <map>
#include <optional>

namespace vessimor {
namespace {

// Together a second and a half ahead, which outlasts any stall of the game's one thread but a network wait.
constexpr int kStreamBuffers = 6;
constexpr double kStreamBufferSeconds = 0.25;

// The extension alone decides: .ogg is streamed, and anything else is decoded whole.
bool IsStreamed(const std::string& path) {
    return path.ends_with(".ogg");
}

// False when the file has nothing more to give.
bool Fill(ALuint buffer, SoundFile& file, double seconds, bool loop) {
    const std::vector<std::int16_t> samples = file.Read(seconds, loop);
    if (samples.empty()) {
        return false;
    }
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.Rate());
    return true;
}

class Source {
public:
    // Needs a current OpenAL context, which OpenAlOutput sets in its constructor before any
    // channel is used.
    Source() {
        alGenSources(1, &m_Id);
        alGenBuffers(kStreamBuffers, m_Buffers.data());
    }

    ~Source() {
        // The source goes first, because OpenAL refuses to delete a buffer that a source still
        // holds.
        alDeleteSources(1, &m_Id);
        alDeleteBuffers(kStreamBuffers, m_Buffers.data());
    }

    // A copy would delete the same OpenAL names a second time.
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void PlayWhole(ALuint buffer, bool loop) {
        // OpenAL does not let the buffer of a playing source be changed, so whatever was on the
        // source is stopped and detached first.
        Stop();
        alSourcei(m_Id, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(m_Id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(m_Id);
    }

    void PlayStreamed(const std::string& path, bool loop) {
        Stop();
        m_Stream.emplace(path);
        m_Loop = loop;
        // The file reader does the looping. AL_LOOPING would repeat the queued buffers, and they
        // would never count as processed, so Feed could not refill them.
        alSourcei(m_Id, AL_LOOPING, AL_FALSE);
        // A short clip may not need all the buffers: 0.6 seconds without looping fills three, with
        // 0.25, 0.25 and 0.1, and the rest stay out of the queue.
        for (const ALuint buffer : m_Buffers) {
            Queue(buffer);
        }
        alSourcePlay(m_Id);
    }

    void Stop() {
        alSourceStop(m_Id);
        // Detaching with 0 empties the whole queue, which is allowed only once the source has
        // stopped. It leaves m_Buffers free to be filled again.
        alSourcei(m_Id, AL_BUFFER, 0);
        m_Stream.reset();
    }

    void SetLevels(float volume, float pitch) const {
        alSourcef(m_Id, AL_GAIN, volume);
        alSourcef(m_Id, AL_PITCH, pitch);
    }

    // Takes back the buffers already heard, refills them and queues them behind the others. Once
    // the file is at its end nothing is queued any more, so the queue shrinks until it is empty.
    void Feed() {
        if (!m_Stream) {
            return;
        }
        // Asked first: a source that runs dry during the refill is restarted next time, with no stale buffer replayed.
        const bool ranDry = Ask(AL_SOURCE_STATE) == AL_STOPPED;
        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_Id, 1, &buffer);
            Queue(buffer);
        }
        // Every processed buffer was taken back above, so an empty queue means that the clip has
        // been heard to its end.
        if (Ask(AL_BUFFERS_QUEUED) == 0) {
            Stop();
        } else if (ranDry) {
            // There is sound in the queue again, but OpenAL does not restart a stopped source by
            // itself.
            alSourcePlay(m_Id);
        }
    }

private:
    int Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_Id, property, &value);
        return value;
    }

    // A buffer that gets no samples is left out of the queue, and is not tried again until the
    // next PlayStreamed.
    void Queue(ALuint buffer) {
        if (m_Stream && Fill(buffer, *m_Stream, kStreamBufferSeconds, m_Loop)) {
            alSourceQueueBuffers(m_Id, 1, &buffer);
        }
    }

    ALuint m_Id = 0;
    std::array<ALuint, kStreamBuffers> m_Buffers{};
    std::optional<SoundFile> m_Stream;
    bool m_Loop = false;
};

class OpenAlOutput final : public AudioOutput {
public:
    // Takes ownership of both handles. The al calls act on the current context, so it is made
    // current before any source or buffer exists.
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        alcMakeContextCurrent(context);
    }

    ~OpenAlOutput() override {
        // The order matters: sources hold decoded buffers, and both live in the context, so they
        // go before it does. The context in turn must no longer be current when it is destroyed,
        // and the device closes last.
        m_Sources.clear();
        for (const auto& [path, buffer] : m_Decoded) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    void Preload(const std::string& path) override {
        if (!IsStreamed(path)) {
            Decoded(path);
        }
    }

    void Play(int channel, const std::string& path, bool loop) override {
        if (IsStreamed(path)) {
            // Indexing the map creates the channel's Source on first use, in place, since it
            // cannot be copied.
            m_Sources[channel].PlayStreamed(path, loop);
        } else {
            m_Sources[channel].PlayWhole(Decoded(path), loop);
        }
    }

    void Stop(int channel) override { m_Sources[channel].Stop(); }
    void SetLevels(int channel, float volume, float pitch) override { m_Sources[channel].SetLevels(volume, pitch); }

    void SetPaused(bool paused) override {
        if (paused) {
            // Pausing the whole device keeps each source's position and state, so there is no list
            // of playing channels to restore on resuming.
            alcDevicePauseSOFT(m_Device);
        } else {
            alcDeviceResumeSOFT(m_Device);
        }
    }

    void Update() override {
        for (auto& [channel, source] : m_Sources) {
            source.Feed();
        }
    }

private:
    ALuint Decoded(const std::string& path) {
        // The entry is made before decoding, so each path is decoded once. An unreadable file
        // leaves an empty buffer that is kept in the same way.
        const auto [entry, isNew] = m_Decoded.try_emplace(path, 0);
        if (isNew) {
            SoundFile file(path);
            alGenBuffers(1, &entry->second);
            Fill(entry->second, file, file.Seconds(), false);
        }
        return entry->second;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::map<int, Source> m_Sources;
    std::map<std::string, ALuint> m_Decoded;
};

} // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        // The clips are flat, so placing them around the listener's head would only colour them.
        const std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
            return std::make_unique<OpenAlOutput>(device, context);
        }
        // Without a context no OpenAlOutput takes the device over, so it is closed here.
        alcCloseDevice(device);
    }
    LogWarning("no sound device opens; playing without sound");
    return nullptr;
}

} // namespace vessimor
