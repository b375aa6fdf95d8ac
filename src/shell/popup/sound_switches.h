// The two switches for the effects and the music, as the options and the pause dialog show them.
#pragma once

#include "scene/node.h"

namespace vessimor {

class SoundSwitches : public Component {
public:
    // Side by side, around `position`.
    static SoundSwitches& Build(Node& parent, Vec2 position);

    void EffectSoundSetting() const;
    // Music that comes on is the screen's own.
    void BGSoundSetting() const;

private:
    void OnEnable() override { ShowSwitches(); }
    void ShowSwitches() const;

    Ref<Node> effect_off;
    Ref<Node> bgsound_off;
};

} // namespace vessimor
