/*
 * Implements the turning and blending of directions, rotations and boxes. Vector turns are built
 * from quaternions: FromToRotation finds the turn, and Slerp takes a part of it. Rotations are
 * expected to have unit length, which the builders here restore by normalizing their results.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace Vorlan {
namespace {

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Expects a unit vector. Crossing with an axis close to it would give almost nothing, so a vector
// near x is crossed with Up instead.
Vector3 AnyPerpendicular(Vector3 v) {
    return Cross(v, std::abs(v.x) < 0.9f ? Vector3::Right : Vector3::Up).Normalized();
}

} // namespace

// Needs no unit vectors, and unlike acos it stays exact for tiny angles. A zero vector gives 0.
float Angle(Vector3 a, Vector3 b) { return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b))); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // Arrives at exactly `to` instead of stepping past it. From 0 to 10 metres with a step of 2,
    // the blend is 0.2.
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    // A zero vector has no direction to turn, so only a straight blend is left.
    if (from.Normalized() == Vector3::Zero || to.Normalized() == Vector3::Zero)
        return Lerp(from, to, t);
    // Halfway from (0, 0, 2) to (4, 0, 0) is a turn of 45 degrees and a length of 3.
    const Quaternion turn = Slerp(Quaternion(), Quaternion::FromToRotation(from, to), t);
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float half = Radians(degrees) / 2;
    const Vector3 v = axis.Normalized() * std::sin(half);
    return Quaternion(v.x, v.y, v.z, std::cos(half)).Normalized();
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Converts to radians and halves in one step: 90 degrees becomes Pi / 4.
    const Vector3 half = degrees * (Pi / 360);
    return Quaternion(0, std::sin(half.y), 0, std::cos(half.y)) *
           Quaternion(std::sin(half.x), 0, 0, std::cos(half.x)) *
           Quaternion(0, 0, std::sin(half.z), std::cos(half.z));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    if (forward.Normalized() == Vector3::Zero)
        return {};
    // Negated because a positive turn about x tips +z downwards: looking straight down is a pitch
    // of 90.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const Quaternion aim = Euler({Degrees(pitch), Degrees(std::atan2(forward.x, forward.z)), 0});
    // Seen from the aimed frame, `up` shows how much roll is missing. If it lies along `forward`,
    // its x and y vanish and no roll can be chosen.
    const Vector3 localUp = aim.Inverse() * up;
    if (localUp.XY().SquaredLength() < 1e-10f)
        return aim;
    return aim * AngleAxis(Degrees(std::atan2(-localUp.x, localUp.y)), Vector3::Forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    // Parallel and opposite directions have no cross product. For opposite ones any perpendicular
    // axis gives the half turn; for parallel ones the angle is 0 and the axis does not matter.
    const Vector3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    return AngleAxis(Angle(from, to),
                     axis == Vector3::Zero ? AnyPerpendicular(from.Normalized()) : axis);
}

Vector3 Quaternion::EulerAngles() const {
    const float sinPitch = 2 * (w * x - y * z);
    Vector3 angles;
    // Values that rounding has pushed past 1 land here too, so asin below never gets one.
    if (std::abs(sinPitch) > 0.999999f) {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        angles = {std::copysign(Pi / 2, sinPitch),
                  std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)), 0};
    } else {
        angles = {std::asin(sinPitch), std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)),
                  std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z))};
    }
    // Rounding must not turn "no turn" into 360 degrees.
    const auto wrap = [](float radians) {
        // A pitch of -90, straight up, comes out as 270.
        return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length < 1e-6f ? Quaternion()
                          : Quaternion(x / length, y / length, z / length, w / length);
}

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence abs. The dot product is the
    // cosine of half the angle, and min keeps rounding from making acos return NaN.
    return Degrees(2 * std::acos(std::min(std::abs(Dot(a, b)), 1.f)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    const float cosine = Dot(from, to);
    float a = 1 - t;
    float b = t;
    // For nearly equal rotations both sines would shrink towards 0, so the plain weights stay. The
    // usual division by the sine of the angle is left to Normalized.
    if (std::abs(cosine) < 0.9995f) {
        const float angle = std::acos(std::abs(cosine));
        a = std::sin(a * angle);
        b = std::sin(b * angle);
    }
    // Flipping one side keeps its rotation but takes the shorter arc.
    if (cosine < 0)
        b = -b;
    return Quaternion(from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b,
                      from.w * a + to.w * b)
        .Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// A default Bounds is a point at the origin and would keep the origin inside. To wrap a set of
// points, start with both corners at the first one.
void Bounds::Encapsulate(Vector3 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

} // namespace Vorlan
