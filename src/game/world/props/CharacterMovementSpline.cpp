/*
 * Steers a character along a level spline. Trigger contact supplies the path's forward and right
 * vectors, joystick input supplies a sideways target, and the physics step eases toward that
 * target and combines all three into a velocity and a facing. The vectors persist between
 * contacts, so the character keeps its last known course where no trigger box reports.
 */
#include "game/world/props/CharacterMovementSpline.h"

#include "engine/navigation/Spline.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/store/characters/Character.h"
#include "game/store/config/PlayerConfig.h"
#include "game/store/core/Bodies.h"
#include "game/store/core/GameHooks.h"
#include "game/world/props/LevelSpline.h"

namespace Vorlan {

VORLAN_COMPONENT(CharacterMovementSpline);

void CharacterMovementSpline::Describe(Fields& fields) {
    fields("activeLevelSpline", _activeLevelSpline);
}

void CharacterMovementSpline::MoveInDirection(Vector2 direction) {
    // Without a living character the target is 0, so input held at the moment of death does not
    // linger as a sideways pull.
    const bool alive = _character && _character->Alive();
    _leftRightMovementTarget = alive ? direction.x * PlayerConfig::Get().SplineLeftRightSpeed : 0;
}

void CharacterMovementSpline::OnTriggerStay(Collider& other) {
    if (other.Object().Tag() != "LevelSpline")
        return;
    // The `SplineTrigger` sits on the body that the box is attached to, not on the box itself,
    // hence the detour through the rigidbody.
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    const Ref<SplineTrigger> trigger = body ? body->Get<SplineTrigger>() : nullptr;
    const Ref<LevelSpline> levelSpline = trigger ? trigger->LevelSpline() : nullptr;
    const Ref<Spline> spline = levelSpline ? levelSpline->SplineComputer() : nullptr;
    if (!spline)
        return;
    const SplineSample sample = spline->Sample(spline->Project(Object().Position()));
    // Each contact closes a fifth of the gap, which smooths bends: a component going from 0 to 1
    // passes 0.2, 0.36 and 0.488. `_right` is taken over at once.
    _forward += (sample.forward - _forward) / 5;
    _right = sample.right;
    _activeLevelSpline = levelSpline;
}

void CharacterMovementSpline::PhysicsUpdate() {
    if (!GameHooks::IsGameInProgress() || !_character || !_character->Alive() ||
        _character->LevelComplete()) {
        PositionDamping({0.1f, 0.1f, 0.1f});
        return;
    }
    const PlayerConfig& config = PlayerConfig::Get();
    const float dt = Time::PhysicsStep;
    // The share of the gap closed is one over easing times step. An easing of 250 at a 0.02 s step
    // gives a divisor of 5, so a fifth closes each time; a product of 1 jumps straight to the
    // target and a smaller one overshoots it. Facing and movement ease separately, so the body can
    // turn sooner or later than it drifts.
    _leftRightMovementFacing +=
        (_leftRightMovementTarget - _leftRightMovementFacing) / (config.TurningEasing * dt);
    _leftRightMovement +=
        (_leftRightMovementTarget - _leftRightMovement) / (config.LeftRightEasing * dt);
    const float turn = _leftRightMovementFacing * config.TurningAmount;
    _desiredForward = {_forward.x + turn * _right.x, 0, _forward.z + turn * _right.z};
    const float run = config.PlayerSpeed * dt;
    const float side = _leftRightMovement * (dt / 0.02f);
    // The vertical speed is passed through unchanged, so steering does not cancel a fall.
    const Vector3 velocity = Bodies::Velocity(Object());
    Bodies::SetVelocity(Object(), {_forward.x * run + _right.x * side, velocity.y,
                                   _forward.z * run + _right.z * side});
    PositionDamping(config.PositionDamping);
}

} // namespace Vorlan
