#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;

/// The base of an outfit model, which a character wears under its rotator.
class Outfit : public Component {
public:
    virtual void Reset() {}
    virtual void SetCharacter(Character& character) { _character = &character; }
    /// Where the head is, for name tags and portraits.
    virtual Ref<SceneObject> GetHeadTransform() { return &Object(); }
    virtual void Celebrate(bool /*celebrating*/) {}
    virtual void JustEquiped() {}

protected:
    Ref<Character> _character;
};

/// The outfit of every character model: locomotion clips chosen from the character's speed, a
/// carry pose on the upper body while it holds goods, and a ragdoll when it dies.
class HumanoidOutfit : public Outfit {
public:
    /// The speed above which the player runs, and the cap of the walk's speed factor.
    static constexpr float cWalkTransitionSpeed = 4;

    void Describe(Fields& fields) override;

    void Reset() override;
    void SetCharacter(Character& character) override;
    Ref<SceneObject> GetHeadTransform() override;
    void Celebrate(bool celebrating) override;
    void JustEquiped() override;

    void PlayIdle();
    void PlayWalk();
    void PlayRun();
    void PlayUpperHalfCarry();
    void StopUpperHalfCarry();
    void PlayUpperWork();
    void EnableRagdoll(bool on);
    Ref<SceneObject> Pelvis() const { return _pelvis; }
    /// The clip playing on the full-body layer, for tests and the debug panel.
    const std::string& CurrentClip() const { return _currentClip; }
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsCarrying() const { return _carrying; }

    /// Chooses the clips for a character moving at `speed`.
    void Locomote(float speed);

protected:
    void Update() override;

private:
    void Play(const std::string& own, const std::string& fallback, float fade, float speed);
    Routine BackToIdleRoutine(float seconds);

    std::string _idleClip, _walkClip, _runClip, _celebrateClip, _equipedClip;
    std::string _upperCarryClip, _upperWorkClip;
    Ref<SceneObject> _animator;
    Ref<SceneObject> _headPosition;
    Ref<SceneObject> _pelvis;
    Ref<SceneObject> _leftHand, _rightHand;

    std::string _currentClip;
    float _currentSpeed = 0;
    bool _carrying = false;
    bool _ragdoll = false;
    RoutineHandle _oneShot;
};

} // namespace Vorlan
