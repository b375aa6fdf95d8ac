/*
 * Builds, inverts and measures flat transforms held as two axes and an origin, with the vector and
 * angle helpers they need.
 */
#include "scene/affine.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace vessimor {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
    // The second axis is the first turned a quarter anticlockwise. For 90 degrees and scale {2,
    // 3}, the axes are {0, 2} and {-3, 0}.
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Affine Affine::Inverse() const {
    Affine inverse;
    if (const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x; area != 0) {
        inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / area;
        inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / area;
    }
    // Uses the inverse axes, so it must follow them. With zero area they are still the identity,
    // and this is simply the negated origin.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Adding the absolute sides gives the extent: a 2 by 1 rectangle turned 90 degrees measures 1
    // by 2.
    return Rect::Around(Point(rect.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

float Length(Vec2 v) {
    return glm::length(v);
}

float Length(Vec3 v) {
    return glm::length(v);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : v;
}

float DegreesOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionOf(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace vessimor
