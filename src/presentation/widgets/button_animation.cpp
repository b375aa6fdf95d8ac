/*
 * Builds a button's clip set in code and lets bool parameters choose the clip. ButtonAniManager
 * raises a parameter, the animator plays the gesture, and the event at its end calls back to lower
 * the parameter again. The animator forgets its parameters when switched off, so Init raises the
 * wanted ones each time the button is enabled. UITweenerResetter is separate: it gathers its
 * node's tweens at creation, plays them together and undoes them when the node goes off.
 */
#include "presentation/widgets/button_animation.h"

#include "presentation/sound/sound_manager.h"
#include "scene/animation/animator.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

// It plays from any other clip while its parameter, of the same name, is true, and ends with an event of that name.
void AddGesture(ClipSet& set, const std::string& name, const Curve& scale) {
    // The end event fires before the animator moves on to REST. Its listener must lower the
    // parameter there, or the gesture would start again from REST.
    set.clips.push_back(
        {name, scale.EndTime(), false, {{"", Channel::Scale, scale}}, {{scale.EndTime(), name}}, "REST"});
    // No gesture leads straight to another, so one asked for during another waits until REST.
    for (const char* from : {"REST", "IDLE_ANI"}) {
        set.transitions.push_back({from, name, name});
    }
}

ClipSet ButtonClips() {
    const Curve wiggle{{0, 0}, {0.1F, 8}, {0.25F, -8}, {0.4F, 5}, {0.55F, 0}};
    ClipSet set{{{"REST"}, {"IDLE_ANI", 2.5F, true, {{"", Channel::Rotation, wiggle}}}}};
    AddGesture(set, "BUTTON_PRESS", {{0, 1}, {0.08F, 0.88F}, {0.25F, 1, Ease::OutBack}});
    AddGesture(set, "BUTTON_DISPLAY", {{0, 0}, {0.35F, 1, Ease::OutBack}});
    AddGesture(set, "BUTTON_POP", {{0, 1}, {0.2F, 1.35F}, {0.8F, 1, Ease::OutElastic}});
    // Added last because the first match wins: from REST, a waiting gesture goes before the idle
    // wiggle.
    set.transitions.push_back({"REST", "IDLE_ANI", "IDLE_ANI"});
    return set;
}

} // namespace

ButtonAniManager& ButtonAniManager::AddTo(Node& button) {
    // The animator comes first, since Init looks it up on the node. The manager owns the
    // listeners, so the reference they capture does not outlive it.
    auto& animator = button.Add<Animator>(ButtonClips());
    auto& manager = button.Add<ButtonAniManager>();
    animator.On("BUTTON_PRESS", manager, [&manager] { manager.SetPressAniEnd(); });
    animator.On("BUTTON_DISPLAY", manager, [&manager] { manager.ButtonDisplayEnd(); });
    animator.On("BUTTON_POP", manager, [&manager] { manager.EndButtonPop(); });
    return manager;
}

void ButtonAniManager::Init() const {
    SetPressAniEnd();
    if (default_ani) {
        Set("IDLE_ANI", true);
    }
    if (button_diplay) {
        Set("BUTTON_DISPLAY", true);
    }
    // The inner check is for an unset function, which leaves both parameters alone.
    if (button_pop && *WasNoticeShown) {
        Set((*WasNoticeShown)() ? "IDLE_ANI" : "BUTTON_POP", true);
    }
}

// Changing the flags as well as the parameter makes later calls of Init choose idling.
void ButtonAniManager::EndButtonPop() {
    Set("BUTTON_POP", false);
    default_ani = true;
    button_pop = false;
    Init();
}

void ButtonAniManager::MakeButtonClickSound() {
    SoundManager::Instance().PlayEffect("button_click");
}

void ButtonAniManager::Set(std::string_view parameter, bool value) const {
    GetNode().Get<Animator>().SetBool(parameter, value);
}

void UITweenerResetter::Play(bool withReset) const {
    for (const Ref<UITweener>& tweener : Tweeners) {
        if (withReset) {
            tweener->ResetToBeginning();
        }
        tweener->PlayForward();
    }
}

void UITweenerResetter::OnCreate() {
    defaultPosition = GetNode().LocalPosition();
    defaultScale = GetNode().Scale();
    defaultRotation = GetNode().Angles();
    // Tweens added to the node after this are not in the list.
    for (const auto& component : GetNode().Components()) {
        if (auto* tweener = dynamic_cast<UITweener*>(component.get())) {
            Tweeners.emplace_back(tweener);
        }
    }
}

void UITweenerResetter::OnDisable() {
    for (const Ref<UITweener>& tweener : Tweeners) {
        if (tweener) {
            tweener->ResetToBeginning();
        }
    }
    // Comes after the tweens are reset, so that the recorded pose is the last one written,
    // whatever their starting values did to the node.
    if (usingDefault) {
        GetNode().SetLocalPosition(defaultPosition);
        GetNode().SetScale(defaultScale);
        GetNode().SetAngles(defaultRotation);
    }
}

} // namespace vessimor
