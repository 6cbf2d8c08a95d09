/*
 * Two rotators that turn their object every update, scaling the turn by the frame time so that the
 * speed does not hang on the frame rate.
 */
#include "game/world/camera/Rotators.h"

namespace Vorlan {

VORLAN_COMPONENT(CameraMovement);
VORLAN_COMPONENT(SimpleRotate);

void CameraMovement::Update() {
    const Quaternion turn = Quaternion::AngleAxis(DegreesPerSecond * Time::Delta, Vector3::Up);
    // Turning position and rotation together keeps the same side of the object toward the origin.
    Object().SetPose(turn * Object().Position(), turn * Object().Rotation());
}

void SimpleRotate::Describe(Fields& fields) {
    fields("rotateVector", _rotateVector);
    fields("rotateSpace", _rotateSpace);
}

void SimpleRotate::Update() {
    const Quaternion turn = Quaternion::Euler(_rotateVector * Time::Delta);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (_rotateSpace == spaceEnum::Local)
        Object().SetLocalRotation(Object().LocalRotation() * turn);
    else
        Object().SetRotation(turn * Object().Rotation());
}

} // namespace Vorlan
