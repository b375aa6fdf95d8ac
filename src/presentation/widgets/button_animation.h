// Helpers for buttons that move: one drives a button's animator, the other plays and undoes its node's tweens.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

#include <functional>
#include <vector>

namespace vessimor {

class UITweener;

class ButtonAniManager : public Component {
public:
    // Adds the manager, and an animator with a clip for each of its parameters.
    static ButtonAniManager& AddTo(Node& button);

    // Says whether the one-time notice has been shown, after which no button pops. Unset outside the game.
    static inline PerRun<std::function<bool()>> WasNoticeShown;

    // Runs by itself whenever the button is switched on.
    void Init() const;
    void SetPressAni() const { Set("BUTTON_PRESS", true); }
    void SetPressAniEnd() const { Set("BUTTON_PRESS", false); }
    void ButtonDisplayEnd() const { Set("BUTTON_DISPLAY", false); }
    // From popping to idling, for good.
    void EndButtonPop();
    static void MakeButtonClickSound();

    // Which animations are wanted.
    bool default_ani = false;
    bool button_diplay = false;
    bool button_pop = false;

private:
    void OnEnable() override { Init(); }
    void Set(std::string_view parameter, bool value) const;
};

class UITweenerResetter : public Component {
public:
    void Play(bool withReset) const;

    // Switching the node off also puts back the pose it was created with.
    bool usingDefault = true;

private:
    void OnCreate() override;
    void OnDisable() override;

    Vec3 defaultPosition{0};
    Vec2 defaultScale{1};
    Vec3 defaultRotation{0};
    std::vector<Ref<UITweener>> Tweeners;
};

} // namespace vessimor
