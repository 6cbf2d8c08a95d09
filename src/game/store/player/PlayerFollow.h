#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Keeps its object at the offset from the followed object that the scene gave it, closing a
/// share of the gap each frame, and, when asked, looking at it.
class PlayerFollow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void LateUpdate() override;

private:
    Ref<SceneObject> _playerTransform;
    Vector3 _cameraOffset;
    float _smoothFactor = 0.5f;
    bool _lookAtPlayer = false;
};

} // namespace Vorlan
