#include "game/store/characters/HumanoidIK.h"

#include "engine/animation/HandIK.h"
#include "game/store/characters/Character.h"

namespace Vorlan {

VORLAN_COMPONENT(HumanoidIK);
VORLAN_COMPONENT(HumanoidAimIK);

namespace {
/// A grip pulls the hand all the way there, but turns it only a little, so that wrists stay
/// natural on a prop held at an angle.
constexpr float GripPosition = 1, GripRotation = 0.3f;
} // namespace

void HumanoidIK::Describe(Fields& fields) {
    fields("leftHand", _leftHand);
    fields("rightHand", _rightHand);
}

void HumanoidIK::Init(Character& character) {
    _character = &character;
    DisableIK();
}

void HumanoidIK::EnableIK() {
    _ikEnabled = true;
    for (const Ref<HandIK>& hand : {_leftHand, _rightHand})
        if (hand)
            hand->SetEnabled(true);
}

void HumanoidIK::DisableIK() {
    _ikEnabled = false;
    for (const Ref<HandIK>& hand : {_leftHand, _rightHand})
        if (hand)
            hand->SetEnabled(false);
}

void HumanoidIK::SetLeftHandTarget(Ref<SceneObject> target) {
    if (_leftHand)
        _leftHand->SetTarget(target, GripPosition, GripRotation);
}

void HumanoidIK::SetRightHandTarget(Ref<SceneObject> target) {
    if (_rightHand)
        _rightHand->SetTarget(target, GripPosition, GripRotation);
}

void HumanoidIK::DisableLeftHand() {
    if (_leftHand)
        _leftHand->ClearTarget();
}

void HumanoidIK::DisableRightHand() {
    if (_rightHand)
        _rightHand->ClearTarget();
}

void HumanoidAimIK::Describe(Fields& fields) {
    fields("head", _head);
    fields("target", _target);
    fields("weight", _weight);
}

void HumanoidAimIK::Init(Character& character) {
    _character = &character;
    DisableIK();
}

void HumanoidAimIK::LateUpdate() {
    // After the clips have posed the head for this frame.
    if (!_head || !_target)
        return;
    const Vector3 toTarget = _target->Position() - _head->Position();
    if (toTarget.SquaredLength() < 1e-6f)
        return;
    const Quaternion facing = Quaternion::FromToRotation(_head->Forward(), toTarget.Normalized());
    _head->SetRotation(
        (Slerp(Quaternion(), facing, Clamp01(_weight)) * _head->Rotation()).Normalized());
}

} // namespace Vorlan
