/*
 * Builds two round buttons that turn the sound effects and the music on and off. A click flips the
 * flag in the SoundManager and stores it in the player data, then ShowSwitches sets both strokes
 * from those flags, so the buttons keep no state of their own.
 */
#include "shell/popup/sound_switches.h"

#include "platform/random.h"
#include "presentation/sound/sound_manager.h"
#include "shell/game_manager.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr float kMusicStopSeconds = 0.5F;

// Returns the stroke that shows it is off.
Node& AddSwitch(Node& parent, const char* name, const char* icon, Vec2 position, Action onClick) {
    const UIButton& button = AddRoundButton(parent, name, icon, Paint::Gold, position, std::move(onClick), 108);
    return AddImage(button.Face(), "Off", "theme/icon_off", {0, 3}, Vec2{76}).GetNode();
}

} // namespace

SoundSwitches& SoundSwitches::Build(Node& parent, Vec2 position) {
    Node& node = parent.AddInactiveChild("SoundSwitches");
    node.SetLocalXY(position);
    auto& switches = node.Add<SoundSwitches>();
    // The click handlers hold a reference to the component, which works because the buttons are
    // children of its node.
    switches.effect_off =
        AddSwitch(node, "effects", "theme/icon_sound", {-67, 0}, [&switches] { switches.EffectSoundSetting(); });
    switches.bgsound_off =
        AddSwitch(node, "music", "theme/icon_music", {67, 0}, [&switches] { switches.BGSoundSetting(); });
    // Switched on only now, when both strokes that ShowSwitches uses are set.
    node.SetActive(true);
    return switches;
}

void SoundSwitches::EffectSoundSetting() const {
    SoundManager& sound = SoundManager::Instance();
    sound.isEffect = !sound.isEffect;
    PlayerData().Set(PlayerData().Effect_Snd, sound.isEffect);
    ShowSwitches();
}

void SoundSwitches::BGSoundSetting() const {
    SoundManager& sound = SoundManager::Instance();
    // A click during a fade is dropped whole: flag, stored value and strokes stay as they were.
    if (sound.isFading) {
        return;
    }
    sound.isBGM = !sound.isBGM;
    if (!sound.isBGM) {
        sound.StopBGM(false, kMusicStopSeconds);
    } else if (GameManager::Instance().IsInStage()) {
        sound.PlayBGM(DecorRandom().Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true, false, 1);
    } else {
        sound.PlayBGM("intro_bgm", true, true, 1);
    }
    PlayerData().Set(PlayerData().Bg_Snd, sound.isBGM);
    ShowSwitches();
}

void SoundSwitches::ShowSwitches() const {
    effect_off->SetActive(!SoundManager::Instance().isEffect);
    bgsound_off->SetActive(!SoundManager::Instance().isBGM);
}

} // namespace vessimor
