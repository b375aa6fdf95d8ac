// Hands the one pointer's events to targets, and keeps the state of the keys for the current step.
#pragma once

#include "platform/input/input_event.h"
#include "scene/input/pointer_target.h"

namespace vessimor {

// The desktop's stand-in for a phone's back key.
inline constexpr std::string_view kBackKey = "Escape";

class Input {
public:
    void Queue(const InputEvent& event) { m_Queue.push_back(event); }
    void Deliver();

    // Ends a press without a click and forgets the held keys, for when their release will never be seen.
    void LetGo();

    // Keys go by their SDL names.
    bool KeyWentDown(std::string_view key) const;
    bool IsKeyHeld(std::string_view key) const;

    // Typed text, in UTF-8.
    Event<const std::string&> OnText;

    // What a press at that pixel would reach.
    static PointerTarget* TargetAt(Vec2 pixel);

private:
    struct Hit {
        Ref<PointerTarget> target;
        Affine toWorld;
    };

    static Hit HitAt(Vec2 pixel);
    PointerEvent Describe(const Hit& hit, Vec2 pixelsMoved = {0, 0}) const;

    void Handle(const InputEvent& event);
    void Move(Vec2 pixel);
    void Drag(Vec2 pixelsMoved);
    void Press(bool secondary);
    void Release(bool mayClick);
    void Scroll(float notches) const;

    std::vector<InputEvent> m_Queue;
    std::vector<std::string> m_KeysDown;
    std::vector<std::string> m_KeysHeld;
    Hit m_Over;
    Hit m_Pressed;
    Hit m_Dragged;
    Vec2 m_Pixel{0};
    Vec2 m_PressPixel{0};
    bool m_Held = false;
    bool m_Secondary = false;
};

// The input of the current world.
Input& CurrentInput();

} // namespace vessimor
