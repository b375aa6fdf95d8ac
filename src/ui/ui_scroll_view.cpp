/*
 * Scrolls a content node by setting its y, and reuses a few row nodes for a long list. Each update
 * runs one of three motions: a drag measures the finger's speed, a spring closes in on a target,
 * and otherwise any speed left coasts. A coast ends by starting a spring, which also pulls an
 * overshot list back into range.
 */
#include "ui/ui_scroll_view.h"

#include "scene/drawing/drawable.h"

#include <algorithm>
#include <cmath>

namespace vessimor {
namespace {

constexpr float kWheelNotch = 140;
constexpr float kOverdragGive = 0.35F; // of the finger's movement, beyond an end
constexpr float kSpeedFollow = 0.4F;   // how much of the fling's speed comes from the latest step
constexpr float kCoastKeep = 0.955F;   // of the speed, each step
constexpr float kOvershootKeep = 0.6F; // likewise, beyond an end
constexpr float kRestSpeed = 15;       // units a second
constexpr float kSpringPull = 0.16F;   // of the distance left, each step
constexpr float kSpringArrived = 0.25F;

// Equals no row, so a node marked with it is bound at the next Wrap.
constexpr int kNoRow = -1;

} // namespace

UIScrollView::UIScrollView(Vec2 size, Node& content) : PointerTarget(size), m_Content(content) {
    OnPress.Subscribe(*this, [this](const PointerEvent&) {
        // Cuts a fling to a crawl in the same direction, 900 to 15 and -900 to -15, so the next
        // coasting step brings it to rest.
        m_Speed = std::copysign(std::min(std::abs(m_Speed), kRestSpeed), m_Speed);
    });
    OnDrag.Subscribe(*this, [this](const PointerEvent& event) { Drag(event.delta.y); });
    OnDragEnd.Subscribe(*this, [this](const PointerEvent&) {
        m_Dragging = false;
        // Never quite zero, so that even a list let go at rest coasts for a step and reports it.
        m_Speed = std::abs(m_Speed) < 1 ? 1 : m_Speed;
    });
    OnWheel.Subscribe(*this, [this](const PointerEvent& event) {
        // Counts from the spring's target, so quick notches add up: two of them ask for 280.
        SpringTo(m_SpringTarget.value_or(Offset()) - event.wheel * kWheelNotch);
    });
}

void UIScrollView::SetViewSize(Vec2 size) {
    SetArea(Rect::Around({0, 0}, size));
    GetNode().Get<DrawGroup>().SetClip(Area());
}

void UIScrollView::SetRange(float least, float most) {
    m_Least = least;
    // Keeps the bounds in order, as std::clamp requires: a range of 0 to -50 becomes 0 to 0.
    m_Most = std::max(least, most);
    SetOffset(Clamped(Offset()));
}

void UIScrollView::MoveTo(float offset) {
    m_Speed = 0;
    m_SpringTarget.reset();
    SetOffset(Clamped(offset));
}

void UIScrollView::SpringTo(float offset) {
    m_Speed = 0;
    m_SpringTarget = Clamped(offset);
}

void UIScrollView::OnUpdate() {
    if (m_Dragging) {
        // Taking the distance resets it for the next step, so a finger held still lets the speed
        // die away: 1000, 600, 360.
        m_Speed = Lerp(m_Speed, std::exchange(m_DraggedThisStep, 0) / kStepSeconds, kSpeedFollow);
    } else if (m_SpringTarget) {
        Spring();
    } else if (m_Speed != 0) {
        Coast();
    }
}

void UIScrollView::OnDisable() {
    m_Dragging = false;
    // The content may already be gone when this runs. Otherwise an unfinished spring jumps to its
    // end.
    if (m_Content) {
        MoveTo(m_SpringTarget.value_or(Offset()));
    }
}

void UIScrollView::Drag(float distance) {
    m_Dragging = true;
    m_SpringTarget.reset();
    distance *= Clamped(Offset()) == Offset() ? 1 : kOverdragGive;
    m_DraggedThisStep += distance;
    SetOffset(Offset() + distance);
}

void UIScrollView::Coast() {
    SetOffset(Offset() + m_Speed * kStepSeconds);
    m_Speed *= Clamped(Offset()) == Offset() ? kCoastKeep : kOvershootKeep;
    OnCoasting.Raise(std::abs(m_Speed));
    // A handler of OnCoasting may have set a target of its own, which must not be replaced.
    if (!m_SpringTarget && std::abs(m_Speed) < kRestSpeed) {
        SpringTo(Offset());
    }
}

void UIScrollView::Spring() {
    // Clamped again, since the range may have changed after the target was set.
    const float target = Clamped(m_SpringTarget.value_or(0));
    SetOffset(Lerp(Offset(), target, kSpringPull));
    if (std::abs(Offset() - target) < kSpringArrived) {
        // Clears the target before the event, so a handler can start a new spring.
        MoveTo(target);
        OnStopped.Raise();
    }
}

float UIScrollView::Clamped(float offset) const {
    return std::clamp(offset, m_Least, m_Most);
}

void UIScrollView::SetOffset(float offset) const {
    m_Content->SetLocalXY({m_Content->LocalPosition().x, offset});
}

UIScrollView& AddScrollView(Node& parent, std::string name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(std::move(name), position);
    // Must come before SetViewSize, which sets the clip on this group.
    node.Add<DrawGroup>();
    auto& view = node.Add<UIScrollView>(size, node.AddChild("Content"));
    view.SetViewSize(size);
    return view;
}

// Row r lives on child r % nodes, so scrolling by one row rebinds one child. With 5 children and
// row 7 in the middle, rows 5 to 9 are shown; at row 8, only row 10 is new and takes child 0 from
// row 5.
void UIWrapContent::Wrap() {
    const int nodes = GetNode().ChildCount();
    m_Shown.resize(nodes, kNoRow);
    const float middleRow = -(m_Scroll->Offset() + GetNode().LocalPosition().y) / m_RowStep;
    const int centred = static_cast<int>(std::lround(middleRow - static_cast<float>(nodes - 1) / 2));
    const int first = std::clamp(centred, 0, std::max(0, m_RowCount - nodes));
    for (int row = first; row < first + nodes; ++row) {
        if (std::exchange(m_Shown[row % nodes], row) == row) {
            continue;
        }
        Node& node = GetNode().Child(row % nodes);
        node.SetLocalXY({node.LocalPosition().x, static_cast<float>(row) * m_RowStep});
        // With fewer rows than children, the spare ones are switched off and not bound.
        node.SetActive(row < m_RowCount);
        if (row < m_RowCount) {
            OnBindRow.Raise(node, row);
        }
    }
}

void UIWrapContent::Rebind() {
    // Once emptied, the list is refilled with kNoRow by Wrap, so every shown row is bound again.
    m_Shown.clear();
    Wrap();
}

} // namespace vessimor
