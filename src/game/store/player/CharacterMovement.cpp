/*
 * Turns a direction into the velocity of a physics body and lets that velocity fade again.
 * MoveInDirection sets the ground speed when there is input, and PhysicsUpdate damps it on each
 * step, so a character without input slows down instead of stopping dead.
 */
#include "game/store/player/CharacterMovement.h"

#include "game/store/characters/Character.h"
#include "game/store/config/PlayerConfig.h"
#include "game/store/core/Bodies.h"
#include "game/store/core/GameHooks.h"

namespace Vorlan {

VORLAN_COMPONENT(CharacterMovementDirectional);

void CharacterMovement::OnCreate() { _character = Get<Character>(); }

void CharacterMovement::PositionDamping(Vector3 damping) {
    const Vector3 velocity = Bodies::Velocity(Object());
    Bodies::SetVelocity(Object(), velocity * (Vector3::One - damping));
}

void CharacterMovementDirectional::MoveInDirection(Vector2 direction) {
    // Input near zero leaves the velocity to the damping and keeps the last desired facing, as a
    // zero vector has no direction to normalize.
    if (direction.SquaredLength() < 1e-10f)
        return;
    _desiredForward = Vector3(direction.x, 0, direction.y).Normalized();
    const float speed = PlayerConfig::Get().PlayerSpeed * Time::PhysicsStep;
    const Vector3 velocity = Bodies::Velocity(Object());
    // The length of the direction counts, so half a stick gives half the speed. The vertical
    // velocity is kept, so steering does not cancel a fall.
    Bodies::SetVelocity(Object(), {direction.x * speed, velocity.y, direction.y * speed});
}

void CharacterMovementDirectional::PhysicsUpdate() {
    if (GameHooks::IsGameInProgress() && _character && _character->Alive() &&
        !_character->LevelComplete()) {
        const Vector3 velocity = Bodies::Velocity(Object());
        // A body at rest keeps its last forward direction.
        if (velocity.SquaredLength() > 1e-8f)
            _forward = velocity.Normalized();
        CharacterMovement::PositionDamping(PlayerConfig::Get().PositionDamping);
    } else {
        // Each step leaves 90 percent of the velocity: 10 becomes 9, then 8.1.
        CharacterMovement::PositionDamping({0.1f, 0.1f, 0.1f});
    }
}

} // namespace Vorlan
