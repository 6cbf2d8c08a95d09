/*
 * Places its object on a sphere around a target and turns the camera toward it, again each frame
 * and after each change of target or config.
 */
#include "game/world/camera/BasicCamera.h"

#include "engine/render/Camera.h"
#include "game/world/camera/CameraConfig.h"

namespace Vorlan {

VORLAN_COMPONENT(BasicCamera);

void BasicCamera::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("cameraConfig", _cameraConfig);
    fields("targetPostion", _targetPostion);
}

void BasicCamera::SetTarget(Vector3 target) {
    _targetPostion = target;
    Place();
}

void BasicCamera::SetConfig(const CameraConfig* config) {
    _cameraConfig = const_cast<CameraConfig*>(config);
    // A field of view of zero or less keeps the camera's current one.
    if (_camera && config && config->FOV > 0)
        _camera->fieldOfView = config->FOV;
    Place();
}

void BasicCamera::LateUpdate() { Place(); }

void BasicCamera::Place() {
    if (!_cameraConfig)
        return;
    const CameraConfig& config = *_cameraConfig;
    // The angles are read as degrees here. TargetOffset shifts only the point looked at, not the
    // position.
    Object().SetPosition(_targetPostion +
                         SphericalCoordinates::SphericalToCartesian(
                             config.Radius, Radians(config.Polar), Radians(config.Elevation)));
    SceneObject& eye = _camera ? _camera->Object() : Object();
    eye.LookAt(_targetPostion + config.TargetOffset);
}

} // namespace Vorlan
