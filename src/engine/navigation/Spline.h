#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// One place on a spline.
struct SplineSample {
    Vector3 position;
    /// Along the spline, of unit length.
    Vector3 forward = Vector3::Forward;
    /// Level and to the right of `forward`.
    Vector3 right = Vector3::Right;
    Vector3 up = Vector3::Up;
    /// The fraction of the length from the start, 0..1.
    float percent = 0;
};

/// A smooth path through its points (centripetal Catmull-Rom, which makes no loops or cusps at
/// sharp turns), in its object's space. Positions along it are fractions of its length, so equal
/// steps of `t` cover equal distances.
class Spline final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The world point at fraction `t` of the length, clamped to 0..1 (wrapped when closed).
    Vector3 Evaluate(float t) const { return Sample(t).position; }
    SplineSample Sample(float t) const;
    /// The same at `metres` from the start.
    SplineSample SampleAtDistance(float metres) const;
    /// In metres, in the world.
    float Length() const;
    /// The fraction of the length at which the spline passes nearest to `point`.
    float Project(Vector3 point) const;

    /// Replaces the points, in the object's space.
    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& Points() const { return points; }

    std::vector<Vector3> points;
    /// Joins the last point back to the first.
    bool closed = false;

private:
    struct Table {
        uint32_t poseVersion = ~0u;
        size_t pointCount = 0;
        bool closed = false;
        std::vector<Vector3> positions; ///< World points of the dense polyline.
        std::vector<float> distances;   ///< From the start, for each of them.
    };

    const Table& Measured() const;
    Vector3 CurvePoint(size_t segment, float u) const;

    mutable Table _table;
    mutable std::vector<Vector3> _measuredPoints;
};

} // namespace Vorlan
