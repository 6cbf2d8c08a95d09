#pragma once

#include "engine/scene/Component.h"
#include "game/world/camera/CameraConfig.h"

namespace Vorlan {

class Camera;
class CameraConfigVolume;

/// Orbits the camera on its object around a target point, easing toward a framing.
class CameraController : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<class Camera> Camera() const;
    void SetTargetPosition(Vector3 target) { _targetPositionOrigin = target; }
    Vector3 GetTargetPosition(const CameraConfigData& data) const {
        return _targetPositionOrigin + data.TargetOffset;
    }
    /// Direct placement, which reads the angles in radians.
    Vector3 GetFinalPosition(const CameraConfig& config) const;
    void MoveToFinalPosition(const CameraConfig& config);
    void SetCameraParameters(const CameraConfigData& data);
    /// One easing step toward the framing.
    void UpdateCamera(const CameraConfigData& data);
    void UseCameraConfigVolume(CameraConfigVolume* volume);
    /// Backs the camera away along its own forward until the box fits its view: m / 2 +
    /// m / tan(fov / 2) from the box's centre, m being the box's largest half extent.
    void FitCameraToBounds(const Bounds& bounds);
    Ref<CameraConfigVolume> ActiveVolume() const { return _cameraConfigVolume; }
    float Polar() const { return _polar; }
    float Elevation() const { return _elevation; }
    float Radius() const { return _radius; }

protected:
    Vector3 _targetPositionOrigin;
    Vector3 _targetPositionFinal;
    float _polar = 0, _elevation = 0, _radius = 0;
    Ref<CameraConfigVolume> _cameraConfigVolume;
    /// The direction the player moves in, for framings that turn with the player.
    Vector3 _playerForward = Vector3::Forward;
};

/// The game camera: picks a framing each physics step from the state of play or from the camera
/// volume that the player stands in.
class MainCameraController : public CameraController {
public:
    void Describe(Fields& fields) override;
    /// Jumps to the current framing, with no easing.
    void Snap();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    const CameraConfig* ChooseConfig();

    Asset<CameraConfig> _inGameCameraConfig;
    Asset<CameraConfig> _cameraMainMenuConfig;
    Asset<CameraConfig> _levelCompleteConfig;
    Asset<CameraConfig> _levelFailedConfig;
    CameraConfigData _configData;
};

} // namespace Vorlan
