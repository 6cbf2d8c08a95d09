#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;
class HandIK;

/// Reaches an outfit's hands for the grips of a held prop, over whatever the clips pose: one
/// hand reach a side, each with its own target.
class HumanoidIK : public Component {
public:
    void Describe(Fields& fields) override;

    /// Remembers the wearer and switches the reach off until a prop asks for it.
    void Init(Character& character);
    void EnableIK();
    void DisableIK();
    bool IsEnabled() const { return _ikEnabled; }
    void SetLeftHandTarget(Ref<SceneObject> target);
    void SetRightHandTarget(Ref<SceneObject> target);
    void DisableLeftHand();
    void DisableRightHand();
    Ref<HandIK> LeftHand() const { return _leftHand; }
    Ref<HandIK> RightHand() const { return _rightHand; }

private:
    Ref<HandIK> _leftHand;
    Ref<HandIK> _rightHand;
    Ref<Character> _character;
    bool _ikEnabled = false;
};

/// Turns an outfit's head toward a target. Outfits carry one, switched off, for props that want
/// their wearer to look at something.
class HumanoidAimIK : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Character& character);
    void EnableIK() { SetEnabled(true); }
    void DisableIK() { SetEnabled(false); }
    void SetAimTarget(Ref<SceneObject> target) { _target = target; }

protected:
    void LateUpdate() override;

private:
    Ref<SceneObject> _head;
    Ref<SceneObject> _target;
    /// 0 leaves the head as the clips turn it, 1 faces the target squarely.
    float _weight = 0.6f;
    Ref<Character> _character;
};

} // namespace Vorlan
