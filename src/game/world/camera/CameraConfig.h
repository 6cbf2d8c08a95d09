#pragma once

#include "engine/content/ConfigAsset.h"

namespace Vorlan {

/// One framing of the camera: a distance and two angles around a target point, with how fast the
/// camera eases into it.
class CameraConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    Vector3 TargetOffset;
    Vector3 PositionOffet;
    Vector3 RotationOffset;
    float Radius = 10;
    /// Degrees for the game camera; radians for direct placement.
    float Polar = -1.58f;
    float Elevation = 0.6f;
    /// Divisors of each step's easing; 0.01 or less snaps.
    float RadiusEasing = 1, PolarEasing = 1, ElevationEasing = 1;
    bool RotateToCharacterDirection = false;
    float FOV = 75;
    bool Orthographic = false;
    float OrthSize = 10;
    bool CartesianEasing = false;
    float EasingDampner = 0.1f;
    bool EasingRotate = false;
};

/// The main camera's working copy of the framing it uses.
struct CameraConfigData {
    void UpdateData(const CameraConfig& config);

    float Radius = 10, Polar = -1.58f, Elevation = 0.6f;
    float RadiusEasing = 0, PolarEasing = 0, ElevationEasing = 0;
    bool RotateToCharacterDirection = false;
    Vector3 TargetOffset, PositionOffet, RotationOffset;
    float FOV = 0;
    bool Orthographic = false;
    float OrthSize = 10;
    bool Easing = false;
    Vector3 EasingDampner = Vector3::One;
    bool LookAtEasing = false;
};

/// A point given by its distance and two angles, in radians.
struct SphericalCoordinates {
    float radius = 0, polar = 0, elevation = 0;

    static Vector3 SphericalToCartesian(float radius, float polar, float elevation);
    static SphericalCoordinates CartesianToSpherical(Vector3 point);
    Vector3 ToCartesian() const { return SphericalToCartesian(radius, polar, elevation); }
};

/// One easing step toward `goal`: a divisor of 0.01 or less snaps.
float EaseToward(float current, float goal, float easing);

} // namespace Vorlan
