/*
 * Animates a button's face from its pointer events, passes its clicks on to the shared OnAnyClick,
 * and lets a toggle flip on the same click. Only the face is scaled or faded, never the button's
 * own node.
 */
#include "ui/ui_button.h"

#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kPressedScale = 0.92F;
constexpr float kSinkSeconds = 0.06F;
constexpr float kRiseSeconds = 0.18F;
constexpr float kFadedAlpha = 0.5F;

} // namespace

UIButton::UIButton(Vec2 size, Node& face) : PointerTarget(size), m_Face(face) {
    OnPress.Subscribe(*this, [this](const PointerEvent&) { Sink(true); });
    OnRelease.Subscribe(*this, [this](const PointerEvent&) { Sink(false); });
    // Subscribed in the constructor, ahead of any handler a caller can add. The flag is read at
    // each click, so SetSilent may come later.
    OnClick.Subscribe(*this, [this] {
        if (!m_Silent) {
            OnAnyClick->Raise();
        }
    });
}

void UIButton::SetInteractable(bool interactable) {
    SetEnabled(interactable);
    m_Face->SetAlpha(interactable ? 1 : kFadedAlpha);
}

// Restores the full size at once, so a button switched off while held down does not come back
// shrunk.
void UIButton::OnDisable() {
    KillTweens(*m_Face);
    m_Face->SetScale(1);
}

void UIButton::Sink(bool down) const {
    KillTweens(*m_Face);
    if (down) {
        TweenScale(*m_Face, kPressedScale, kSinkSeconds).Play();
    } else {
        TweenScale(*m_Face, 1, kRiseSeconds).SetEase(Ease::OutBack).Play();
    }
}

UIButton& AddButton(Node& parent, std::string name, Vec2 position, Vec2 size, Action onClick) {
    Node& node = parent.AddChild(std::move(name), position);
    auto& button = node.Add<UIButton>(size, node.AddChild("Face"));
    if (onClick) {
        button.OnClick.Subscribe(button, std::move(onClick));
    }
    return button;
}

UIToggle::UIToggle(UIButton& button, Node& mark) : m_Mark(mark) {
    button.OnClick.Subscribe(*this, [this] {
        // The flag flips first, so listeners receive the new state.
        SetOn(!IsOn());
        OnChanged.Raise(IsOn());
    });
}

} // namespace vessimor
