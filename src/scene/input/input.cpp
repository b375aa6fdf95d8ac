/*
 * Turns queued input events into key state and into pointer events on the targets under the
 * pointer. Deliver() empties the queue through Handle(), which moves the pointer first and then
 * presses, releases or scrolls, so these act on the target found at the event's own position. The
 * hovered, pressed and dragged hits are kept between events; a press may become a drag, and a
 * release clicks only if it did not.
 */
#include "scene/input/input.h"

#include "scene/drawing/camera.h"
#include "scene/drawing/view.h"
#include "scene/world.h"

#include <algorithm>
#include <ranges>

namespace vessimor {
namespace {

// A press becomes a drag once it has moved by this share of the screen's height.
constexpr float kDragThreshold = 0.01F;

// Climbs from the target towards the root, passing over those that are disabled or have no
// listener for this event. So a drag that starts on a button can move a list around it.
PointerTarget* FirstListening(const Ref<PointerTarget>& start, Event<const PointerEvent&> PointerTarget::*event) {
    for (const Node* node = start ? &start->GetNode() : nullptr; node != nullptr; node = node->Parent()) {
        auto* target = node->TryGet<PointerTarget>();
        if (target != nullptr && target->IsActiveAndEnabled() && (target->*event).HasListeners()) {
            return target;
        }
    }
    return nullptr;
}

} // namespace

Input& CurrentInput() {
    return World::Current().GetInput();
}

void Input::Deliver() {
    // Cleared at the start, so KeyWentDown() holds from one delivery to the next.
    m_KeysDown.clear();
    // The queue is emptied before the loop, so an event added by a listener waits for the next
    // delivery and does not disturb the iteration.
    for (const InputEvent& event : std::exchange(m_Queue, {})) {
        Handle(event);
    }
}

// Ends a press or drag under way with its closing events, but without a click.
void Input::LetGo() {
    m_Queue.clear();
    m_KeysHeld.clear();
    Release(false);
}

bool Input::KeyWentDown(std::string_view key) const {
    return std::ranges::find(m_KeysDown, key) != m_KeysDown.end();
}

bool Input::IsKeyHeld(std::string_view key) const {
    return std::ranges::find(m_KeysHeld, key) != m_KeysHeld.end();
}

PointerTarget* Input::TargetAt(Vec2 pixel) {
    return HitAt(pixel).target.Get();
}

Input::Hit Input::HitAt(Vec2 pixel) {
    const auto places = PlaceOnScreen(World::Current().Root(), Component::Role::PointerTarget);
    // Placements come back to front, so the reverse finds the topmost target first.
    for (const auto& place : std::views::reverse(places)) {
        auto& target = static_cast<PointerTarget&>(*place.component);
        // The bounds rule out a target that is scaled to nothing, which has no inverse.
        if (place.clip.Contains(pixel) && place.toScreen.Bounds(target.Area()).Contains(pixel) &&
            target.Covers(place.toScreen.Inverse().Point(pixel))) {
            // The camera's inverse is stored with the hit, so later events of a drag are still
            // given in that camera's world when the pointer is no longer over the target.
            return {target, place.camera->ScreenTransform().Inverse()};
        }
    }
    return {};
}

PointerEvent Input::Describe(const Hit& hit, Vec2 pixelsMoved) const {
    return {.pixel = m_Pixel,
            .point = hit.toWorld.Point(m_Pixel),
            .delta = hit.toWorld.Direction(pixelsMoved),
            .held = m_Held,
            .secondary = m_Secondary};
}

void Input::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Under an opaque veil the player sees nothing to press, scroll or type into. What is let go of is let go, but
    // clicks nothing.
    const bool veiled = World::Current().IsVeiled();
    if (veiled && (event.type == Type::PointerDown || event.type == Type::Wheel || event.type == Type::KeyDown ||
                   event.type == Type::Text)) {
        return;
    }
    switch (event.type) {
    case Type::PointerMove: Move(event.position); break;
    case Type::PointerDown:
        // While one button is held, a second press is ignored; below, only the matching button's
        // release ends the hold.
        if (!m_Held) {
            Move(event.position);
            Press(event.secondary);
        }
        break;
    case Type::PointerUp:
        if (event.secondary == m_Secondary) {
            Move(event.position);
            Release(!veiled);
        }
        break;
    case Type::Wheel:
        Move(event.position);
        Scroll(event.wheel);
        break;
    case Type::KeyDown:
        m_KeysDown.push_back(event.text);
        m_KeysHeld.push_back(event.text);
        break;
    // Removes every copy, as repeated key-down events add the key more than once.
    case Type::KeyUp: std::erase(m_KeysHeld, event.text); break;
    case Type::Text: OnText.Raise(event.text); break;
    default: break;
    }
}

void Input::Move(Vec2 pixel) {
    const Vec2 moved = pixel - std::exchange(m_Pixel, pixel);
    // Tested even if the pointer has not moved, since targets may have moved beneath it. Both
    // fields are updated before any event is raised, so listeners see the new state.
    const Hit left = std::exchange(m_Over, HitAt(pixel));
    if (left.target != m_Over.target) {
        if (left.target) {
            left.target->OnExit.Raise(Describe(left));
        }
        if (m_Over.target) {
            m_Over.target->OnEnter.Raise(Describe(m_Over));
        }
    }
    if (m_Held && moved != Vec2{0, 0}) {
        Drag(moved);
    }
}

void Input::Drag(Vec2 pixelsMoved) {
    // Measured from where the press began, not from the last move: on a screen 1000 pixels high
    // the pointer must get more than 10 away. Once a drag has its target, smaller distances keep
    // it going. If nobody listens for drags, the press can still end in a click.
    if (!m_Dragged.target && Length(m_Pixel - m_PressPixel) > kDragThreshold * World::Current().ScreenSize().y) {
        m_Dragged = {FirstListening(m_Pressed.target, &PointerTarget::OnDrag), m_Pressed.toWorld};
    }
    if (m_Dragged.target) {
        m_Dragged.target->OnDrag.Raise(Describe(m_Dragged, pixelsMoved));
    }
}

void Input::Press(bool secondary) {
    // A secondary press that the target does not take leaves nothing held, so it starts no drag
    // either.
    if (secondary && !(m_Over.target && m_Over.target->TakesSecondary())) {
        return;
    }
    m_Held = true;
    m_Secondary = secondary;
    m_PressPixel = m_Pixel;
    m_Pressed = m_Over;
    if (m_Pressed.target) {
        m_Pressed.target->OnPress.Raise(Describe(m_Pressed));
    }
}

void Input::Release(bool mayClick) {
    m_Held = false;
    // The hits are taken out before listeners run, so a nested release finds nothing to end twice.
    const Hit pressed = std::exchange(m_Pressed, {});
    const Hit dragged = std::exchange(m_Dragged, {});
    // Decided before the events below, whose listeners could change what the pointer is over.
    const bool clicks = mayClick && !m_Secondary && !dragged.target && pressed.target == m_Over.target;
    if (dragged.target) {
        dragged.target->OnDragEnd.Raise(Describe(dragged));
    }
    if (pressed.target) {
        pressed.target->OnRelease.Raise(Describe(pressed));
    }
    // With no target pressed and none hovered the two compare equal, so the pressed one is tested
    // as well.
    if (clicks && pressed.target) {
        pressed.target->OnClick.Raise();
    }
    // Reset last, because Describe() reads it for the closing events.
    m_Secondary = false;
}

void Input::Scroll(float notches) const {
    if (const PointerTarget* target = FirstListening(m_Over.target, &PointerTarget::OnWheel)) {
        PointerEvent event = Describe(m_Over);
        event.wheel = notches;
        target->OnWheel.Raise(event);
    }
}

} // namespace vessimor
