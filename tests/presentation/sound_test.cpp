/*
 * Checks which sounds the manager starts, drops or fades, by asking the audio device for the
 * volume and play count of each clip. Effects and background tracks go through the same manager,
 * and fades advance with the world's steps, so requests made without a wait between them fall into
 * the same step.
 */
#include "presentation/sound/sound_manager.h"

#include "platform/audio/audio.h"
#include "platform/current.h"
#include "platform/input/input_event.h"
#include "support/world_test.h"

namespace vessimor {
namespace {

class Sounds : public WorldTest {
protected:
    // -1 when the clip is not playing.
    float VolumeOf(std::string_view clip) const {
        const Audio::ChannelState* channel = audio.FindPlaying(clip);
        return channel ? channel->volume : -1;
    }

    // The third argument asks for a fade; with false, as elsewhere in these tests, a track starts
    // at full volume.
    void FadeTo(std::string_view track) { sound.PlayBGM(track, true, true, 1); }

    SoundManager& sound = SoundManager::Instance();
    Audio& audio = CurrentAudio();
};

TEST_F(Sounds, AnEffectStartsOnceAStepFromTheVeryFirstAndEndsInGameTime) {
    sound.PlayEffect("tm");
    // Ignored, because the same clip was already started in this step.
    sound.PlayEffect("tm");
    sound.PlayEffect("no such clip");
    EXPECT_EQ(audio.TimesPlayed("tm"), 1);
    Step();
    sound.PlayEffect("tm");
    Step();
    sound.isEffect = false;
    sound.PlayEffect("tm");
    EXPECT_EQ(audio.TimesPlayed("tm"), 2);

    world.Send({.type = InputEvent::Type::Pause});
    // Five seconds pass for the audio device alone. While the game is paused the effect must not
    // end; it does so only after the resume, once game time has gone on.
    audio.Update(5);
    EXPECT_TRUE(audio.FindPlaying("tm"));
    world.Send({.type = InputEvent::Type::Resume});
    Wait(5);
    EXPECT_FALSE(audio.FindPlaying("tm"));
}

TEST_F(Sounds, PuttingIdleChannelsToRestSparesWhatStillPlays) {
    sound.PreLoadAudioData();
    sound.PlayBGM("intro_bgm", true, false, 1);
    sound.PlayEffect("tm");
    Wait(5);
    sound.PlayEffect("popup");
    // By now tm has run out, while popup has only just started and the track is looping. Only the
    // channel of tm may be put to rest, and it has to be usable again afterwards.
    sound.SoundUpdate();
    EXPECT_EQ(VolumeOf("intro_bgm"), 1);
    EXPECT_EQ(VolumeOf("popup"), 1);
    EXPECT_EQ(VolumeOf("tm"), -1);
    Step();
    sound.PlayEffect("tm");
    EXPECT_EQ(VolumeOf("tm"), 1);
}

TEST_F(Sounds, WithEveryChannelBusyOnlyANewLoopIsHeard) {
    // Asks for one loop more than there are channels. The step in between is needed, as a clip
    // starts only once per step.
    for (int i = 0; i <= SoundManager::MaxSound; ++i) {
        sound.PlayEffect("tm", true);
        Step();
    }
    sound.PlayEffect("waferDefence");
    sound.PlayBGM("intro_bgm", true, false, 1);
    EXPECT_EQ(audio.TimesPlayed("tm"), SoundManager::MaxSound);
    EXPECT_EQ(VolumeOf("waferDefence"), -1);
    EXPECT_EQ(VolumeOf("intro_bgm"), 1);
}

TEST_F(Sounds, OneTrackFadesOutBeforeTheNextFadesIn) {
    sound.PlayBGM("play_bgm1", true, false, 1);
    FadeTo("intro_bgm");
    Wait(0.25F);
    EXPECT_NEAR(VolumeOf("play_bgm1"), 0.3, 0.25);
    EXPECT_EQ(VolumeOf("intro_bgm"), -1);
    Wait(0.5F);
    EXPECT_EQ(VolumeOf("play_bgm1"), -1);
    EXPECT_TRUE(sound.isFading);
    // Asking again for the track that is already fading in must not restart it: it reaches full
    // volume 1.1 seconds after the first request and has been played once.
    FadeTo("intro_bgm");
    Wait(0.35F);
    EXPECT_EQ(VolumeOf("intro_bgm"), 1);
    EXPECT_EQ(audio.TimesPlayed("intro_bgm"), 1);
    EXPECT_FALSE(sound.isFading);
}

TEST_F(Sounds, TheLastRequestWinsAndAFadedStopSparesItsSuccessor) {
    sound.PlayBGM("play_bgm1", true, false, 1);
    FadeTo("play_bgm2");
    Wait(0.2F);
    // Comes while play_bgm1 is still fading out, so play_bgm2 is never started.
    FadeTo("play_bgm1");
    Wait(2);
    EXPECT_EQ(audio.TimesPlayed("play_bgm2"), 0);
    EXPECT_EQ(VolumeOf("play_bgm1"), 1);

    sound.StopBGM(true, 0.5F);
    // Requested while the stop is still fading; the end of that fade must not silence the new
    // track.
    FadeTo("intro_bgm");
    Wait(2);
    EXPECT_EQ(VolumeOf("play_bgm1"), -1);
    EXPECT_EQ(VolumeOf("intro_bgm"), 1);
}

TEST_F(Sounds, AnUnknownTrackLeavesSilenceAndNoCurrentTrack) {
    sound.PlayBGM("intro_bgm", true, false, 1);
    FadeTo("no such track");
    Wait(1);
    EXPECT_EQ(VolumeOf("intro_bgm"), -1);
    EXPECT_FALSE(sound.isFading);
    // intro_bgm no longer counts as the current track, so this request starts it again.
    FadeTo("intro_bgm");
    Wait(0.6F);
    EXPECT_EQ(VolumeOf("intro_bgm"), 1);
}

} // namespace
} // namespace vessimor
