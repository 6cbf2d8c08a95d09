#pragma once

#include <cmath>

/// Space is left-handed: +x right, +y up, +z forward. Lengths are metres and angles are degrees.
namespace Vorlan {

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Does not clamp `t`, so that eases can overshoot.
template <class T> constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector2(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 Zero, One, Right, Up, Forward;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector3(); }
    constexpr Vector3 WithY(float height) const { return {x, height, z}; }
    constexpr Vector2 XY() const { return {x, y}; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

/// The unsigned angle between two directions.
float Angle(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// A rotation. `a * b` turns by `b` first.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    /// Turns +z to `forward`. No turn for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each angle in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

float Angle(Quaternion a, Quaternion b);
/// Takes the short way round.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vector2 min, max;

    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) / 2; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A box aligned with the axes.
struct Bounds {
    Vector3 min, max;

    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 Center() const { return (min + max) / 2; }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
};

struct Ray {
    Vector3 origin, direction;
};

} // namespace Vorlan
