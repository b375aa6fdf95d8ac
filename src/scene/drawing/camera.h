// A flat view of some layers, centred on its node and filling the screen.
#pragma once

#include "scene/node.h"

namespace vessimor {

class Camera : public Component {
public:
    // Cameras draw in order of depth, so the deepest is on top and is the first to get a press.
    Camera(Vec2 leastView, std::initializer_list<Layer> layers, int depth = 0);

    // The view always holds this much, and grows in width or height to the shape of the screen.
    void SetLeastView(Vec2 size) { m_LeastView = size; }
    Vec2 ViewSize() const;
    Rect ViewRect() const;

    int Depth() const { return m_Depth; }
    bool Shows(Layer layer) const { return (m_Mask >> static_cast<unsigned>(layer) & 1U) != 0; }

    // The screen is in pixels, from the top left.
    Affine ScreenTransform() const;
    Vec2 WorldToScreen(Vec2 point) const { return ScreenTransform().Point(point); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return ScreenTransform().Inverse().Point(pixel); }

    // The point of this camera's world that covers a point seen through another camera.
    Vec2 PointOver(const Camera& other, Vec2 point) const { return ScreenToWorld(other.WorldToScreen(point)); }

private:
    float PixelsPerUnit() const;

    Vec2 m_LeastView;
    unsigned m_Mask = 0;
    int m_Depth;
};

} // namespace vessimor
