#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class GameController;
class HumanoidOutfit;
class PlayerConfig;
class PlayerController;
class Rigidbody;

/// A trigger box that pushes, lifts, slows or caps the bodies inside it, the player's ragdoll
/// included: a fan, a jump pad, a pool of water. What it tracks is forgotten on every game reset.
class PhysicsVolume : public Component {
public:
    enum class SpaceMode { Local, World };
    enum class PhysicsMode { None, LinearForce, RadialForce };

    void Describe(Fields& fields) override;

    bool IsWater() const { return _isWater; }
    /// Whether the object is on one of the player config's character layers.
    bool IsInCharacterLayerMask(const SceneObject& object) const;
    void OnReset();

    const std::vector<Ref<HumanoidOutfit>>& TrackedCharacters() const { return _trackedCharacters; }
    const std::vector<Ref<Rigidbody>>& TrackedRigidbodies() const { return _trackedRigidbodies; }

protected:
    void OnCreate() override;
    void PhysicsUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The player's outfit when `body` is its pelvis, else null.
    Ref<HumanoidOutfit> PlayerOutfitWithPelvis(const Rigidbody& body) const;
    void Push(Rigidbody& body, bool ragdoll) const;

    SpaceMode _spaceMode = SpaceMode::Local;
    PhysicsMode _physicsMode = PhysicsMode::None;
    Vector3 _forceDirection;
    Ref<SceneObject> _radialCentre;
    float _forceSpeed = 5;
    bool _turnOffGravity = false;
    bool _addDamping = false;
    Vector3 _positionDamping = Vector3(0.1f, 0.1f, 0.1f);
    bool _isWater = false;
    bool _useMaxExitSpeed = false;
    float _maxExitSpeed = 200;

    std::vector<Ref<HumanoidOutfit>> _trackedCharacters;
    std::vector<Ref<Rigidbody>> _trackedRigidbodies;
    Ref<PlayerController> _playerController;
    Ref<GameController> _gameController;
    PlayerConfig* _playerConfig = nullptr;
};

/// The bodies of an outfit's ragdoll: its pelvis and every body below it.
std::vector<Ref<Rigidbody>> RagdollBodies(const HumanoidOutfit& outfit);

} // namespace Vorlan
