#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Reaches one arm for a target after the clips have posed it, such as a hand on a tray. The arm
/// is a chain of `upper` (the shoulder's node), an optional `lower` (the elbow's) and `hand`. With
/// two bones the elbow bends towards `bendHint`; with one the arm turns to point at the target.
class HandIK : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> upper;
    Ref<SceneObject> lower;
    Ref<SceneObject> hand;
    Ref<SceneObject> target;
    /// 0 leaves the clip's pose, 1 reaches the target's position.
    float positionWeight = 1;
    /// 0 leaves the hand turned as the clip has it, 1 takes the target's rotation.
    float rotationWeight = 0.3f;
    /// The direction, in the object's space, that the elbow bends towards.
    Vector3 bendHint{0, 0, -1};

    void SetTarget(Ref<SceneObject> newTarget, float position = 1, float rotation = 0.3f);
    /// Weights 0: the clip's pose.
    void ClearTarget();

protected:
    void LateUpdate() override;
};

} // namespace Vorlan
