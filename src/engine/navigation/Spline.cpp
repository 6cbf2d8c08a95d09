/*
 * Measures the curve as a dense polyline of world points with running distances, and answers
 * queries from that table. `CurvePoint` works in the object's space; `Measured` turns its points
 * into world ones and rebuilds the table when the pose, the points or the closed flag has changed.
 * Looking places up by distance, not by curve parameter, is what makes equal fractions cover equal
 * lengths. The rebuild happens inside const methods, so queries of one spline from several threads
 * need a lock around them.
 */
#include "engine/navigation/Spline.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(Spline);

namespace {

/// Polyline points measured for each stretch between two control points.
constexpr int samplesPerSegment = 24;

/// Knot spacing of the centripetal form.
float Knot(Vector3 a, Vector3 b) { return std::max(std::sqrt(Distance(a, b)), 1e-4f); }

} // namespace

void Spline::Describe(Fields& fields) {
    fields("points", points);
    fields("closed", closed);
}

void Spline::SetPoints(std::vector<Vector3> newPoints) { points = std::move(newPoints); }

// Evaluates the stretch from point `segment` to the next one at `u` in 0..1, shaped also by the
// neighbour on either side. The points must not be empty; `Measured` calls it only with two or
// more.
Vector3 Spline::CurvePoint(size_t segment, float u) const {
    const size_t count = points.size();
    const auto at = [&](long index) -> Vector3 {
        // The remainder of a negative number is negative in C++, hence the second one: of 4
        // points, index -1 gives 3 and 5 gives 1.
        if (closed)
            return points[size_t((index % long(count) + long(count)) % long(count))];
        // An open end has no neighbour, so the next point is mirrored through it: ends at x = 0
        // and 2 put the extra one at -2.
        if (index < 0)
            return points[0] * 2 - points[std::min<size_t>(1, count - 1)];
        if (size_t(index) >= count)
            return points[count - 1] * 2 - points[count >= 2 ? count - 2 : 0];
        return points[size_t(index)];
    };
    const long i = long(segment);
    const Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Barry and Goldman's pyramid for a Catmull-Rom curve with centripetal knots.
    const float t0 = 0, t1 = t0 + Knot(p0, p1), t2 = t1 + Knot(p1, p2), t3 = t2 + Knot(p2, p3);
    // Only the middle knot span is walked, so `u` = 0 lands on `p1` and 1 on `p2`. The least
    // spacing in `Knot` keeps the divisors below from being zero when points coincide.
    const float t = Lerp(t1, t2, u);
    const Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

const Spline::Table& Spline::Measured() const {
    const uint32_t version = Object().PoseVersion();
    // `points` is a public field that can change without `SetPoints`, so it is compared by value
    // with the copy from the last build.
    if (_table.poseVersion == version && _table.closed == closed && _measuredPoints == points)
        return _table;
    _table.poseVersion = version;
    _table.closed = closed;
    _table.pointCount = points.size();
    _measuredPoints = points;
    _table.positions.clear();
    _table.distances.clear();
    const SceneObject& object = Object();
    // A single entry at distance 0 keeps `front()` and `back()` valid for the callers; without
    // points it is the object's origin.
    if (points.size() < 2) {
        _table.positions.push_back(object.TransformPoint(points.empty() ? Vector3() : points[0]));
        _table.distances.push_back(0);
        return _table;
    }
    // Closing adds the stretch from the last point to the first. Each stretch leaves out its own
    // end, which the next one starts with, and the final end is added after the loop: 4 open
    // points give 3 * 24 + 1 = 73 entries.
    const size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t segment = 0; segment < segments; ++segment)
        for (int step = 0; step < samplesPerSegment; ++step)
            _table.positions.push_back(
                object.TransformPoint(CurvePoint(segment, float(step) / samplesPerSegment)));
    _table.positions.push_back(object.TransformPoint(closed ? points[0] : points.back()));
    float distance = 0;
    _table.distances.push_back(0);
    for (size_t i = 1; i < _table.positions.size(); ++i) {
        distance += Distance(_table.positions[i - 1], _table.positions[i]);
        _table.distances.push_back(distance);
    }
    return _table;
}

float Spline::Length() const { return Measured().distances.back(); }

SplineSample Spline::Sample(float t) const {
    const Table& table = Measured();
    const float length = table.distances.back();
    t = closed ? Repeat(t, 1) : Clamp01(t);
    SplineSample sample;
    sample.percent = t;
    // Without a length there is no direction to take, so the axes keep their defaults.
    if (length <= 0) {
        sample.position = table.positions.front();
        return sample;
    }
    const auto pointAt = [&](float distance) {
        distance = Clamp(distance, 0, length);
        const size_t upper =
            size_t(std::upper_bound(table.distances.begin(), table.distances.end(), distance) -
                   table.distances.begin());
        // `upper` is the first entry past the distance. The clamp keeps `i - 1` valid and lets the
        // very end fall in the last stretch. With distances 0, 2, 5 and 9, a distance of 3 gives
        // `i` = 2 and `u` = 1/3.
        const size_t i = std::clamp<size_t>(upper, 1, table.positions.size() - 1);
        const float span = table.distances[i] - table.distances[i - 1];
        const float u = span > 0 ? (distance - table.distances[i - 1]) / span : 0;
        return Lerp(table.positions[i - 1], table.positions[i], u);
    };
    const float distance = t * length;
    sample.position = pointAt(distance);
    // The direction over a short stretch around the point, so that it turns smoothly.
    const float reach = std::min(0.05f, length / 4);
    Vector3 forward = pointAt(distance + reach) - pointAt(distance - reach);
    // Near the seam `pointAt` would clamp one side and skew the direction, so both sides wrap: on
    // a length of 10, 0.02 - 0.05 becomes 9.97.
    if (closed && (distance < reach || distance > length - reach))
        forward =
            pointAt(Repeat(distance + reach, length)) - pointAt(Repeat(distance - reach, length));
    sample.forward = forward.Normalized();
    if (sample.forward == Vector3::Zero)
        sample.forward = Object().Forward();
    sample.right = Cross(Vector3::Up, sample.forward).Normalized();
    // A vertical direction has no level right, as its cross product with up is zero.
    if (sample.right == Vector3::Zero)
        sample.right = Object().Right();
    sample.up = Cross(sample.forward, sample.right).Normalized();
    return sample;
}

SplineSample Spline::SampleAtDistance(float metres) const {
    const float length = Length();
    // Distances past the ends follow the rule in `Sample`: 12 m on a length of 10 stops at the end
    // when open and wraps to 0.2 when closed.
    return Sample(length > 0 ? metres / length : 0);
}

float Spline::Project(Vector3 point) const {
    const Table& table = Measured();
    const float length = table.distances.back();
    if (length <= 0)
        return 0;
    float best = 0, bestSquared = 1e30f;
    for (size_t i = 1; i < table.positions.size(); ++i) {
        const Vector3 a = table.positions[i - 1], stretch = table.positions[i] - a;
        const float squaredLength = stretch.SquaredLength();
        // The clamp keeps the nearest point within this stretch, not on the endless line through
        // it.
        const float u = squaredLength > 0 ? Clamp01(Dot(point - a, stretch) / squaredLength) : 0;
        const float squared = (a + stretch * u - point).SquaredLength();
        // Where two stretches are equally near, the earlier one wins.
        if (squared < bestSquared) {
            bestSquared = squared;
            best = Lerp(table.distances[i - 1], table.distances[i], u);
        }
    }
    return best / length;
}

} // namespace Vorlan
