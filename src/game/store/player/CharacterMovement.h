#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;

/// How a character moves: the input it is given becomes the velocity of its body.
class CharacterMovement : public Component {
public:
    Vector3 DesiredForward() const { return _desiredForward; }
    Vector3 Forward() const { return _forward; }
    Vector3 Right() const { return _right; }

    void SetDirection(Vector3 direction) { _desiredForward = direction; }
    /// Scales the body's velocity on each axis by 1 - damping.
    void PositionDamping(Vector3 damping);
    virtual void MoveInDirection(Vector2) {}

protected:
    void OnCreate() override;

    Vector3 _desiredForward = Vector3::Forward;
    Vector3 _forward = Vector3::Forward;
    Vector3 _right = Vector3::Right;
    Ref<Character> _character;
};

/// Movement on the ground plane from a joystick: x goes to world x, y to world z.
class CharacterMovementDirectional : public CharacterMovement {
public:
    void MoveInDirection(Vector2 direction) override;

protected:
    void PhysicsUpdate() override;
};

} // namespace Vorlan
