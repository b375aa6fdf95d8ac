// A vertical list that is dragged, flung or wheeled, and springs back from beyond its ends.
#pragma once

#include "scene/input/pointer_target.h"

namespace vessimor {

// The offset is the local y of the content node: it grows as the content moves up.
class UIScrollView : public PointerTarget {
public:
    UIScrollView(Vec2 size, Node& content);

    Node& Content() const { return *m_Content; }

    // The size of the window onto the content.
    void SetViewSize(Vec2 size);
    void SetRange(float least, float most);

    float Offset() const { return m_Content->LocalPosition().y; }
    void MoveTo(float offset);
    // Glides there, until the player takes hold of the list.
    void SpringTo(float offset);
    bool IsMoving() const { return m_Dragging || m_Speed != 0 || m_SpringTarget; }

    // Every step while the list coasts, with its speed in units a second.
    Event<float> OnCoasting;
    Event<> OnStopped;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void Drag(float distance);
    void Coast();
    void Spring();
    float Clamped(float offset) const;
    void SetOffset(float offset) const;

    Ref<Node> m_Content;
    float m_Least = 0;
    float m_Most = 0;
    float m_Speed = 0;
    float m_DraggedThisStep = 0;
    std::optional<float> m_SpringTarget;
    bool m_Dragging = false;
};

// Clips its content to `size`.
UIScrollView& AddScrollView(Node& parent, std::string name, Vec2 position, Vec2 size);

// Shows a long list in a few recycled rows: the children of its node, which lies in a scroll view's content.
class UIWrapContent : public Component {
public:
    // Row r of the list stands at y = r * rowStep: a negative step runs down from the top, a positive one up.
    UIWrapContent(UIScrollView& scroll, float rowStep, int rowCount)
        : m_Scroll(scroll), m_RowStep(rowStep), m_RowCount(rowCount) {}

    // Moves the rows to where the view is. Runs by itself every step.
    void Wrap();
    // The same, and binds every row afresh.
    void Rebind();

    // A row node has been given a row of the list to show.
    Event<Node&, int> OnBindRow;

private:
    void OnAnimate() override { Wrap(); }

    Ref<UIScrollView> m_Scroll;
    float m_RowStep;
    int m_RowCount;
    std::vector<int> m_Shown; // for each row node
};

} // namespace vessimor
