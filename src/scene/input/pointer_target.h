// A rectangle on a node that takes presses. The nearest one under the pointer gets the press and hides the rest,
// so a target without listeners is a shield.
#pragma once

#include "scene/event.h"
#include "scene/node.h"

namespace vessimor {

struct PointerEvent {
    Vec2 pixel{0};
    Vec2 point{0}; // in the world of the target's camera
    Vec2 delta{0}; // likewise; how far the pointer has just moved
    float wheel = 0;
    bool held = false;
    bool secondary = false;
};

class PointerTarget : public Component {
public:
    explicit PointerTarget(const Rect& area) : Component(Role::PointerTarget), m_Area(area) {}
    explicit PointerTarget(Vec2 size) : PointerTarget(Rect::Around({0, 0}, size)) {}

    // In the node's space.
    const Rect& Area() const { return m_Area; }
    void SetArea(const Rect& area) { m_Area = area; }

    // Whether a point of the area takes presses; a target with gaps says no.
    virtual bool Covers(Vec2 point) const { return m_Area.Contains(point); }

    // Other targets ignore the right mouse button.
    bool TakesSecondary() const { return m_TakesSecondary; }
    void SetTakesSecondary(bool takes) { m_TakesSecondary = takes; }

    Event<const PointerEvent&> OnPress;
    // Goes to the target that was pressed, wherever the pointer is by then.
    Event<const PointerEvent&> OnRelease;
    // Follows a release on the pressed target, unless the press became a drag.
    Event<> OnClick;

    // The pointer came onto or left the target, held or not.
    Event<const PointerEvent&> OnEnter;
    Event<const PointerEvent&> OnExit;

    // These go to the first target that listens, from the one under the pointer up through its parents. So a list
    // scrolls even when the press began on one of its buttons.
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnDragEnd;
    Event<const PointerEvent&> OnWheel;

private:
    Rect m_Area;
    bool m_TakesSecondary = false;
};

} // namespace vessimor
