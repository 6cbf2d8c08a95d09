/*
 * Describes the camera framing config, copies it into the camera's working data, and holds the
 * orbit maths and the easing step that the cameras share.
 */
#include "game/world/camera/CameraConfig.h"

#include <cmath>
#include <limits>

namespace Vorlan {

VORLAN_CONFIG(CameraConfig);

void CameraConfig::Describe(Fields& fields) {
    fields("TargetOffset", TargetOffset);
    fields("PositionOffet", PositionOffet);
    fields("RotationOffset", RotationOffset);
    fields("Radius", Radius);
    fields("Polar", Polar);
    fields("Elevation", Elevation);
    fields("RadiusEasing", RadiusEasing);
    fields("PolarEasing", PolarEasing);
    fields("ElevationEasing", ElevationEasing);
    fields("RotateToCharacterDirection", RotateToCharacterDirection);
    fields("FOV", FOV);
    fields("Orthographic", Orthographic);
    fields("OrthSize", OrthSize);
    fields("CartesianEasing", CartesianEasing);
    fields("EasingDampner", EasingDampner);
    fields("EasingRotate", EasingRotate);
}

void CameraConfigData::UpdateData(const CameraConfig& config) {
    Radius = config.Radius;
    Polar = config.Polar;
    Elevation = config.Elevation;
    RadiusEasing = config.RadiusEasing;
    PolarEasing = config.PolarEasing;
    ElevationEasing = config.ElevationEasing;
    RotateToCharacterDirection = config.RotateToCharacterDirection;
    TargetOffset = config.TargetOffset;
    PositionOffet = config.PositionOffet;
    RotationOffset = config.RotationOffset;
    FOV = config.FOV;
    Orthographic = config.Orthographic;
    OrthSize = config.OrthSize;
    Easing = config.CartesianEasing;
    // Spreads the single damping value over the three axes, since the camera damps each axis
    // separately.
    EasingDampner = Vector3::One * config.EasingDampner;
    LookAtEasing = config.EasingRotate;
}

// Elevation is measured up from the horizontal plane and y is up. Radius 10 with both angles 0
// gives (10, 0, 0); polar -Pi/2 gives about (0, 0, -10).
Vector3 SphericalCoordinates::SphericalToCartesian(float radius, float polar, float elevation) {
    const float a = std::cos(elevation) * radius;
    return {a * std::cos(polar), std::sin(elevation) * radius, a * std::sin(polar)};
}

SphericalCoordinates SphericalCoordinates::CartesianToSpherical(Vector3 point) {
    // On the vertical axis z / x would be 0 / 0; the tiny x makes the polar angle 0 instead.
    if (point.x == 0)
        point.x = std::numeric_limits<float>::min();
    SphericalCoordinates result;
    result.radius = point.Length();
    result.polar = std::atan(point.z / point.x);
    // atan covers only the half where x is positive. For (-1, 0, 1) it gives -Pi/4, and adding Pi
    // yields the right 3Pi/4.
    if (point.x < 0)
        result.polar += Pi;
    result.elevation = result.radius > 0 ? std::asin(point.y / result.radius) : 0;
    return result;
}

// Divisor 4 moves 0 toward 10 by a quarter of the gap: 2.5, then 4.375. Divisor 1 arrives in one
// step, and the threshold also keeps a zero divisor out of the division.
float EaseToward(float current, float goal, float easing) {
    return easing <= 0.01f ? goal : current + (goal - current) / easing;
}

} // namespace Vorlan
