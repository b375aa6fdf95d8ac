// A smooth curve through points in a node's space, and a follower that travels it at constant speed.
// A path parameter takes equal steps from point to point; a distance fraction is in proportion to the way travelled.
#pragma once

#include "scene/animation/ease.h"
#include "scene/node.h"

#include <array>

namespace vessimor {

class MotionPath : public Component {
public:
    // A path whose first and last points are equal is closed.
    explicit MotionPath(std::vector<Vec3> points, int samplesPerSegment = 10);

    float length() const { return m_Main.length; }
    Vec3 centerPoint() const;
    bool looping() const { return m_Main.points.front() == m_Main.points.back(); }

    float NormalizedUV(float uv) const { return m_Main.uvLUT.At(uv); }
    float GetNormalizedUV(int index) const { return m_Main.FractionAt(index); }

    // In world space.
    Vec3 PointOnPath(float uv) const;
    Vec3 PointOnNormalizedPath(float uv) const { return PointOnPath(NormalizedUV(uv)); }
    Vec3 NormalOnPath(float uv) const;
    Vec3 NormalOnNormalizedPath(float uv) const { return NormalOnPath(NormalizedUV(uv)); }

    // The truck path runs beside the main one, on the side towards the middle.
    Vec3 PointOnNormalizedPathTruck(float uv) const;
    float GetNormalizedUVTruck(int index) const { return m_Truck.FractionAt(index); }

private:
    struct Track {
        void Rebuild(int samples);
        float FractionAt(int index) const;

        std::vector<Vec3> points;
        float length = 0;
        Curve uvLUT;                    // distance fraction to path parameter
        std::array<Curve, 3> normalLUT; // path parameter to each axis of the direction of travel
    };

    void Init(int samples);
    Vec3 ToWorld(Vec3 point) const;

    Track m_Main;
    Track m_Truck;
};

// Points its node's x axis along the way.
class FollowMotionPath : public Component {
public:
    Ref<MotionPath> motionPath;
    float startPosition = 0; // a distance fraction
    float speed = 0;         // the path's units a second; negative runs backwards
    bool loop = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    float uv = 0;
};

} // namespace vessimor
