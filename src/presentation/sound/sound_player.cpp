/*
 * Turns two kinds of trigger into calls of SoundManager::PlayEffect, none of them looping.
 * SoundPlayer plays its one configured clip when enabled, after an optional delay, or when Play is
 * called. AnimatorFuncionCallback ties each row of a fixed table to an animator event.
 */
#include "presentation/sound/sound_player.h"

#include "presentation/sound/sound_manager.h"
#include "scene/animation/animator.h"

#include <array>

namespace vessimor {
namespace {

struct EventSound {
    const char* event;
    const char* clip;
    float volume;
};

constexpr std::array kEventSounds{
    EventSound{"OldManLaughSoundCallback", "OldManLaugh", 0.7F},
    EventSound{"BlopBlopSoundCallback", "blopblop", 1},
    EventSound{"ClearEndSoundCallback", "ClearEnd", 1},
    EventSound{"WoodCraftSoundCallback", "Clear_Wood_Craft", 1},
    EventSound{"ChameleonGrowSoundCallback", "chameleon_grows", 1},
};

} // namespace

void SoundPlayer::Play() const {
    SoundManager::Instance().PlayEffect(m_Settings.ClipName, false, m_Settings.Volume);
}

void SoundPlayer::OnEnable() {
    if (m_Settings.ignoreAutoEvent) {
        return;
    }
    // A delay of zero or less plays within this call.
    if (m_Settings.Delay > 0) {
        CallAfter(m_Settings.Delay, [this] { Play(); });
    } else {
        Play();
    }
}

// The animator must already be on the node. Each listener copies its table row and is owned by
// this component, so it ends with it. "OldManLaughSoundCallback", for example, plays "OldManLaugh"
// at 0.7.
void AnimatorFuncionCallback::OnCreate() {
    for (const EventSound& sound : kEventSounds) {
        GetNode().Get<Animator>().On(sound.event, *this,
                                     [sound] { SoundManager::Instance().PlayEffect(sound.clip, false, sound.volume); });
    }
}

} // namespace vessimor
