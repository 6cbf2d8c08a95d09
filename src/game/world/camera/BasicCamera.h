#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class Camera;
class CameraConfig;

/// A plain orbit camera for the small 3D stages that draw into textures: every frame it stands
/// on its config's sphere round a target point and looks at the target, with no easing.
class BasicCamera : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<class Camera> Camera() const { return _camera; }
    /// Stores the target and looks at it at once.
    void SetTarget(Vector3 target);
    /// Takes the framing, and its field of view when it gives one.
    void SetConfig(const CameraConfig* config);
    const CameraConfig* Config() const { return _cameraConfig; }

protected:
    void LateUpdate() override;

private:
    void Place();

    Ref<class Camera> _camera;
    Asset<CameraConfig> _cameraConfig;
    Vector3 _targetPostion;
};

} // namespace Vorlan
