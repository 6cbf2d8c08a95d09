#pragma once

#include "game/store/player/CharacterMovement.h"

namespace Vorlan {

class LevelSpline;

/// Runner movement: the character runs on along the level spline it stands on, and the joystick's
/// sideways part eases it left and right across the path.
class CharacterMovementSpline : public CharacterMovement {
public:
    void Describe(Fields& fields) override;

    Ref<LevelSpline> ActiveLevelSpline() const { return _activeLevelSpline; }
    float LeftRightMovement() const { return _leftRightMovement; }
    void MoveInDirection(Vector2 direction) override;

protected:
    void PhysicsUpdate() override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<LevelSpline> _activeLevelSpline;
    float _leftRightMovement = 0;
    float _leftRightMovementFacing = 0;
    float _leftRightMovementTarget = 0;
};

} // namespace Vorlan
