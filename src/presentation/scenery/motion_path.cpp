/*
 * Builds a smooth curve from points and answers queries by path parameter or by distance. The
 * constructor stores the main points, Init derives the truck track from them, and Rebuild measures
 * both tracks and fills their lookup tables. A query by distance goes through uvLUT to a
 * parameter, then through the spline, and last into world space. FollowMotionPath moves its
 * distance fraction on in each update and places its node from such queries.
 */
#include "presentation/scenery/motion_path.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace vessimor {
namespace {

constexpr int kLengthSamplesPerPoint = 20;
constexpr float kTruckMiddle = 220;
constexpr Vec2 kTruckOffset{140, 30};

// Beyond its ends a closed path wraps, and an open one carries straight on.
Vec3 ExtendedPoint(std::span<const Vec3> points, int index) {
    const int last = static_cast<int>(points.size()) - 1;
    const bool closed = points.front() == points.back();
    // A closed path repeats points[0] at points[last], so the neighbour before its start is
    // points[last - 1]. An open one mirrors: 0 and 10 give -10.
    if (index < 0) {
        return closed ? points[last - 1] : 2.0F * points[0] - points[1];
    }
    if (index > last) {
        return closed ? points[1] : 2.0F * points[last] - points[last - 1];
    }
    return points[index];
}

// A uniform Catmull-Rom spline.
Vec3 SplinePoint(std::span<const Vec3> points, float t) {
    const int segments = static_cast<int>(points.size()) - 1;
    const float along = t * static_cast<float>(segments);
    // At t = 1 the clamp keeps the last segment with u = 1, its end point. With four points, t =
    // 0.5 gives segment 1 and u = 0.5.
    const int segment = std::clamp(static_cast<int>(along), 0, segments - 1);
    const float u = along - static_cast<float>(segment);
    const Vec3 a = ExtendedPoint(points, segment - 1);
    const Vec3 b = points[segment];
    const Vec3 c = points[segment + 1];
    const Vec3 d = ExtendedPoint(points, segment + 2);
    return b + 0.5F * u * (c - a + u * (2.0F * a - 5.0F * b + 4.0F * c - d + u * (3.0F * (b - c) + d - a)));
}

float SplineLength(std::span<const Vec3> points) {
    const int samples = kLengthSamplesPerPoint * static_cast<int>(points.size());
    float length = 0;
    Vec3 last = points.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = SplinePoint(points, static_cast<float>(i) / static_cast<float>(samples));
        length += Length(point - std::exchange(last, point));
    }
    return length;
}

} // namespace

void MotionPath::Track::Rebuild(int samples) {
    length = SplineLength(points);
    if (length <= 0) {
        return;
    }
    const int count = samples * (static_cast<int>(points.size()) - 1);
    std::vector<CurveKey> parameters{{0, 0}};
    std::array<std::vector<CurveKey>, 3> normals;
    float travelled = 0;
    Vec3 last = points.front();
    for (int i = 1; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const Vec3 point = SplinePoint(points, t);
        const Vec3 step = point - std::exchange(last, point);
        travelled += Length(step);
        // These steps differ from those behind length, so their sum can miss it; the cap and the
        // end key (1, 1) keep the table within range.
        parameters.push_back({std::min(travelled / length, 1.0F), t, Ease::Linear});
        for (int axis = 0; axis < 3; ++axis) {
            normals[axis].push_back({t, Normalized(step)[axis], Ease::Linear});
        }
    }
    parameters.push_back({1, 1, Ease::Linear});
    uvLUT = Curve(std::move(parameters));
    for (int axis = 0; axis < 3; ++axis) {
        if (points.front() == points.back()) {
            // Here last is the final sample before the end. The same direction goes in at 0 and 1,
            // so the heading does not jump at the joint.
            const float closing = Normalized(points.back() - last)[axis];
            normals[axis].insert(normals[axis].begin(), {0, closing});
            normals[axis].push_back({1, closing, Ease::Linear});
        }
        normalLUT[axis] = Curve(std::move(normals[axis]));
    }
}

float MotionPath::Track::FractionAt(int index) const {
    // The points up to index are measured as a path of their own: index 0 gives 0, and the last
    // index or beyond gives 1.
    const int count = std::min(index + 1, static_cast<int>(points.size()));
    return count > 1 && length > 0 ? SplineLength(std::span(points).first(count)) / length : 0;
}

MotionPath::MotionPath(std::vector<Vec3> points, int samplesPerSegment) {
    m_Main.points = std::move(points);
    // With two samples or more, Rebuild's loop runs even for a single segment, so the direction
    // tables get a key.
    Init(std::max(samplesPerSegment, 2));
}

void MotionPath::Init(int samples) {
    if (m_Main.points.size() < 2) {
        m_Main.points = {{0, 0, -5}, {0, 0, 5}};
    }
    for (const Vec3 point : m_Main.points) {
        // A point at x 200 moves to 340, one at 300 to 160. Equal points shift equally, so a
        // closed path stays closed.
        m_Truck.points.push_back(point +
                                 Vec3{point.x <= kTruckMiddle ? kTruckOffset.x : -kTruckOffset.x, kTruckOffset.y, 0});
    }
    m_Main.Rebuild(samples);
    m_Truck.Rebuild(samples);
}

Vec3 MotionPath::centerPoint() const {
    return std::accumulate(m_Main.points.begin(), m_Main.points.end(), Vec3{0}) /
           static_cast<float>(m_Main.points.size());
}

Vec3 MotionPath::ToWorld(Vec3 point) const {
    return {GetNode().WorldTransform().Point(Vec2(point)), point.z + GetNode().Position().z};
}

Vec3 MotionPath::PointOnPath(float uv) const {
    return ToWorld(SplinePoint(m_Main.points, uv));
}

Vec3 MotionPath::PointOnNormalizedPathTruck(float uv) const {
    return ToWorld(SplinePoint(m_Truck.points, m_Truck.uvLUT.At(uv)));
}

Vec3 MotionPath::NormalOnPath(float uv) const {
    const auto& [x, y, z] = m_Main.normalLUT;
    return Normalized({GetNode().WorldTransform().Direction({x.At(uv), y.At(uv)}), z.At(uv)});
}

void FollowMotionPath::OnStart() {
    uv = startPosition;
    // OnUpdate uses motionPath unchecked, so a follower without one must not run.
    SetEnabled(static_cast<bool>(motionPath));
}

void FollowMotionPath::OnUpdate() {
    if (motionPath->length() > 0) {
        uv += speed / motionPath->length() * kStepSeconds;
    }
    if (loop) {
        // Wraps both ways: 1.05 becomes 0.05 and -0.1 becomes 0.9.
        uv -= std::floor(uv);
    }
    GetNode().SetPosition(motionPath->PointOnNormalizedPath(uv));
    GetNode().SetRotation(DegreesOf(Vec2(motionPath->NormalOnNormalizedPath(uv)) * (speed > 0 ? 1.0F : -1.0F)));
    SetEnabled(uv <= 1);
}

} // namespace vessimor
