// Components that play sounds for a layout: when a node is switched on, or at the events of its animation.
#pragma once

#include "scene/node.h"

namespace vessimor {

class SoundPlayer : public Component {
public:
    struct Settings {
        std::string ClipName;
        float Volume = 1;
        float Delay = 0; // seconds from being switched on
        bool ignoreAutoEvent = false;
    };

    explicit SoundPlayer(Settings settings) : m_Settings(std::move(settings)) {}

    void Play() const;

private:
    void OnEnable() override;

    Settings m_Settings;
};

// Answers the events of the animator on its node that are named "OldManLaughSoundCallback", "BlopBlopSoundCallback",
// "ClearEndSoundCallback", "WoodCraftSoundCallback" or "ChameleonGrowSoundCallback".
class AnimatorFuncionCallback : public Component {
    void OnCreate() override;
};

} // namespace vessimor
