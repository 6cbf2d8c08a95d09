#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class CameraConfig;

/// A box in the level that gives the camera another framing while the player stands in it, or
/// while its object is switched on by a spot or the tutorial.
class CameraConfigVolume : public Component {
public:
    void Describe(Fields& fields) override;

    bool UseOnMainMenu() const { return _useOnMainMenu; }
    Ref<SceneObject> TargetTransform() const { return _targetTransform; }
    const CameraConfig* GetCameraConfig() const { return _cameraConfig; }
    void SetTargetTransform(SceneObject* target) { _targetTransform = target; }
    bool IsPlayerInsideVolume() const;

protected:
    void OnDisable() override;
    void Update() override;

private:
    bool _useOnMainMenu = false;
    Ref<SceneObject> _targetTransform;
    Asset<CameraConfig> _cameraConfig;
    /// Without a box the volume holds the camera for as long as its object is on.
    bool _whileActive = false;
    bool _resetFlag = false;
};

} // namespace Vorlan
