// A flat transform: where the two axes and the origin of one space lie in another.
#pragma once

#include "platform/geometry.h"

namespace vessimor {

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    // A transform that flattens everything has no inverse; this then only undoes its move.
    Affine Inverse() const;

    // The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const;
};

float Length(Vec2 v);
float Length(Vec3 v);

// The zero vector stays zero.
Vec3 Normalized(Vec3 v);

// Anticlockwise from the x axis, from -180 to 180.
float DegreesOf(Vec2 direction);
Vec2 DirectionOf(float degrees);

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

} // namespace vessimor
