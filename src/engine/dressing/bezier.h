// Points on quadratic and cubic curves, in two or three dimensions.
#pragma once

#include "platform/geometry.h"

namespace vessimor {

struct Bezier {
    template <class Point>
    static Point Bezier2(Point start, Point control, Point end, float t) {
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    }

    template <class Point>
    static Point Bezier3(Point start, Point first, Point second, Point end, float t) {
        return (1 - t) * Bezier2(start, first, second, t) + t * Bezier2(first, second, end, t);
    }

    Vec3 GetPointAtTime(float t) const { return Bezier3(p0, p0 + p1, p3 + p2, p3, t); }

    // The start, the tangents there and at the end, and the end.
    Vec3 p0{0};
    Vec3 p1{0};
    Vec3 p2{0};
    Vec3 p3{0};
};

} // namespace vessimor
