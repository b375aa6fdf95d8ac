/*
 * Maps a camera's world to the screen by a single scale for both axes, which the view's size and
 * transform both derive from.
 */
#include "scene/drawing/camera.h"

#include "scene/world.h"

#include <algorithm>

namespace vessimor {

Camera::Camera(Vec2 leastView, std::initializer_list<Layer> layers, int depth)
    : Component(Role::Camera), m_LeastView(leastView), m_Depth(depth) {
    for (const Layer layer : layers) {
        m_Mask |= 1U << static_cast<unsigned>(layer);
    }
}

float Camera::PixelsPerUnit() const {
    const Vec2 unitsPerPixel = m_LeastView / World::Current().ScreenSize();
    // The axis that needs more units per pixel decides: a least view of 16 by 9 on 1600 by 1200
    // pixels gives 100 pixels a unit, so 16 by 12 are seen.
    return 1 / std::max(unitsPerPixel.x, unitsPerPixel.y);
}

Vec2 Camera::ViewSize() const {
    return World::Current().ScreenSize() / PixelsPerUnit();
}

Rect Camera::ViewRect() const {
    return Rect::Around(Vec2(GetNode().Position()), ViewSize());
}

Affine Camera::ScreenTransform() const {
    // World y runs up and pixel y down, so y is mirrored.
    const Vec2 scale = Vec2{1, -1} * PixelsPerUnit();
    return Affine::From(World::Current().ScreenSize() / 2.0F - Vec2(GetNode().Position()) * scale, 0, scale);
}

} // namespace vessimor
