// The UI canvas, and the components that place things on it. Its origin is the middle of the screen, y up.
#pragma once

#include "scene/drawing/drawable.h"

namespace vessimor {

class Camera;

// The canvas always holds this much, and grows in width or height to fill the window.
inline constexpr Vec2 kCanvasSize{640, 1136};

// Points of a rectangle, as anchors and pivots name them.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kMiddle{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};

// Adds the node that all UI goes beneath. It carries the UI camera, which draws above the others.
Camera& AddCanvas(Node& parent, Vec2 size = kCanvasSize);

// What the screen shows now of the canvas that the node is on.
Rect CanvasRect(const Node& node);

// Adds a branch that is in front of every branch of a lower depth.
DrawGroup& AddPanel(Node& parent, std::string name, int depth);

// Keeps its node at a point of the screen, whatever the window's shape. The parent is taken to be unscaled and in
// the middle of the canvas; when it slides away, the node goes with it.
class UIAnchor : public Component {
public:
    explicit UIAnchor(Vec2 side, Vec2 offset = {0, 0}) : m_Side(side), m_Offset(offset) {}

    // In UI units.
    void SetOffset(Vec2 offset);
    // In shares of the screen.
    void SetRelativeOffset(Vec2 offset);

private:
    void OnCreate() override;
    void OnEnable() override { Place(); }
    void Place() const;

    Vec2 m_Side;
    Vec2 m_Offset;
    Vec2 m_RelativeOffset{0, 0};
};

Node& AddAnchor(Node& parent, std::string name, Vec2 side, Vec2 offset = {0, 0});

// Keeps the sprite and the pointer target on its node as large as the screen, along one axis or both.
class UIStretch : public Component {
public:
    // The size is `share` of the screen plus `extra`: a bar is share (1, 0) with its height as extra y.
    explicit UIStretch(Vec2 share = {1, 1}, Vec2 extra = {0, 0}) : m_Share(share), m_Extra(extra) {}

private:
    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void Fit() const;

    Vec2 m_Share;
    Vec2 m_Extra;
};

// Lines up its node's active children in rows, in order from the top left.
class UIGrid : public Component {
public:
    // `pivot` is the point of the whole block that sits on the node; with a centred one a short last row is centred.
    UIGrid(Vec2 cell, int columns, Vec2 pivot = kMiddle) : m_Cell(cell), m_Columns(columns), m_Pivot(pivot) {}

    void SetCellWidth(float width) { m_Cell.x = width; }
    // Runs by itself whenever the grid is switched on.
    void Reposition() const;

private:
    void OnEnable() override { Reposition(); }
    void OnStart() override { Reposition(); }

    Vec2 m_Cell;
    int m_Columns;
    Vec2 m_Pivot;
};

} // namespace vessimor
