#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class Character;
class HumanoidAimIK;
class HumanoidIK;
class Rigidbody;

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
    /// Off, the clips pose the body and its bones ride along as kinematic bodies outside the
    /// physics world; on, they fall as a ragdoll of jointed bodies, flying on with the momentum
    /// that the character carried.
    void EnableRagdoll(bool on);
    bool RagdollEnabled() const { return _ragdoll; }
    /// Sets that velocity on every bone of the ragdoll.
    void ShootRagdoll(Vector3 velocity);
    /// Collects the bodies at or below the pelvis, and puts them on the ragdoll's layer.
    void FindRagdollRigidBodies();
    Ref<Rigidbody> PelvisRigidbody() const { return _pelvisRigidbody; }
    /// The pelvis's object, which cameras and props follow; null without a ragdoll rig.
    Ref<SceneObject> Pelvis() const;
    const std::vector<Ref<Rigidbody>>& RagdollRigidbodies() const { return _ragdollRigidbodies; }
    Ref<SceneObject> LeftHand() const { return _leftHand; }
    Ref<SceneObject> RightHand() const { return _rightHand; }
    Ref<class HumanoidIK> HumanoidFullIK() const { return _humanoidFullIK; }
    bool HasFullIKSupport() const { return bool(_humanoidFullIK); }
    Ref<class HumanoidAimIK> HumanoidAimIK() const { return _humanoidAimIK; }
    bool HasAimIKSupport() const { return bool(_humanoidAimIK); }
    /// The clip playing on the full-body layer, for tests and the debug panel.
    const std::string& CurrentClip() const { return _currentClip; }
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsCarrying() const { return _carrying; }

    /// Chooses the clips for a character moving at `speed`.
    void Locomote(float speed);

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// A bone's pose under its parent, as the model stands at rest.
    struct RestPose {
        Ref<SceneObject> bone;
        Ref<SceneObject> parent;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void Play(const std::string& own, const std::string& fallback, float fade, float speed);
    Routine BackToIdleRoutine(float seconds);

    std::string _idleClip, _walkClip, _runClip, _celebrateClip, _equipedClip;
    std::string _upperCarryClip, _upperWorkClip;
    Ref<SceneObject> _animator;
    Ref<SceneObject> _headPosition;
    Ref<Rigidbody> _pelvisRigidbody;
    Ref<SceneObject> _leftHand, _rightHand;
    Ref<class HumanoidIK> _humanoidFullIK;
    Ref<class HumanoidAimIK> _humanoidAimIK;
    std::vector<std::string> _upperBodyMask;
    std::vector<Ref<Rigidbody>> _ragdollRigidbodies;
    std::vector<RestPose> _restPoses;

    std::string _currentClip;
    float _currentSpeed = 0;
    bool _carrying = false;
    bool _ragdoll = false;
    RoutineHandle _oneShot;
};

} // namespace Vorlan
