/*
 * Keeps two lists of what is inside the trigger, the player's outfit and loose rigidbodies, and
 * applies the configured effects to them every physics step. Trigger stay adds to the lists, while
 * trigger exit and a game reset take away. The player's ragdoll is tracked as a whole through its
 * pelvis, then pushed bone by bone. Gravity is handled differently for the two kinds, which is why
 * only the ragdoll needs something undone on exit.
 */
#include "game/world/props/PhysicsVolume.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Service.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/characters/Outfit.h"
#include "game/store/config/PlayerConfig.h"
#include "game/store/player/PlayerController.h"
#include "game/world/GameController.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(PhysicsVolume);

namespace {

// Stay events repeat for as long as a body is inside, and a second entry would get it pushed twice
// in one step.
template <class T> void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (std::find(list.begin(), list.end(), Ref<T>(item)) == list.end())
        list.push_back(item);
}

template <class T> void DropDestroyed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
}

} // namespace

// An outfit without a pelvis gives an empty list, so callers can loop over the result unchecked.
std::vector<Ref<Rigidbody>> RagdollBodies(const HumanoidOutfit& outfit) {
    const Ref<SceneObject> pelvis = outfit.Pelvis();
    return pelvis ? pelvis->GetAllInChildren<Rigidbody>() : std::vector<Ref<Rigidbody>>();
}

void PhysicsVolume::Describe(Fields& fields) {
    fields("spaceMode", _spaceMode);
    fields("physicsMode", _physicsMode);
    fields("forceDirection", _forceDirection);
    fields("radialCentre", _radialCentre);
    fields("forceSpeed", _forceSpeed);
    fields("turnOffGravity", _turnOffGravity);
    fields("addDamping", _addDamping);
    fields("positionDamping", _positionDamping);
    fields("isWater", _isWater);
    fields("useMaxExitSpeed", _useMaxExitSpeed);
    fields("maxExitSpeed", _maxExitSpeed);
}

void PhysicsVolume::OnCreate() {
    _playerController = Service<PlayerController>::Get();
    _gameController = Service<GameController>::Get();
    _playerConfig = &PlayerConfig::Get();
    if (_gameController)
        _gameController->OnResetGame.Subscribe(this, &PhysicsVolume::OnReset);
}

// Whatever is still inside after the reset is tracked again by its next stay event.
void PhysicsVolume::OnReset() {
    _trackedCharacters.clear();
    _trackedRigidbodies.clear();
}

bool PhysicsVolume::IsInCharacterLayerMask(const SceneObject& object) const {
    return _playerConfig && _playerConfig->CharacterLayers.Contains(object.GetLayer());
}

Ref<HumanoidOutfit> PhysicsVolume::PlayerOutfitWithPelvis(const Rigidbody& body) const {
    if (!_playerController || !_playerController->Character())
        return nullptr;
    const Ref<CharacterOutfit> wearer = _playerController->Character()->CharacterOutfit();
    const Ref<HumanoidOutfit> outfit = wearer ? wearer->Outfit() : nullptr;
    // Comparing with the pelvis object singles out one bone of one character: a hand of the
    // player, or the pelvis of somebody else, gives null.
    if (!outfit || outfit->Pelvis().Get() != &body.Object())
        return nullptr;
    return outfit;
}

void PhysicsVolume::OnTriggerStay(Collider& other) {
    // Colliders without a rigidbody, such as fixed scenery, cannot be pushed and are passed over.
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    if (!body)
        return;
    if (IsInCharacterLayerMask(body->Object())) {
        // Only the player's ragdoll is pushed about, and only by its pelvis.
        if (const Ref<HumanoidOutfit> outfit = PlayerOutfitWithPelvis(*body))
            AddOnce(_trackedCharacters, outfit.Get());
        return;
    }
    AddOnce(_trackedRigidbodies, body.Get());
}

void PhysicsVolume::OnTriggerExit(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    if (!body)
        return;
    if (IsInCharacterLayerMask(body->Object())) {
        const Ref<HumanoidOutfit> outfit = PlayerOutfitWithPelvis(*body);
        if (!outfit)
            return;
        // The pelvis alone decides, so the whole ragdoll is released when it leaves, even if an
        // arm or leg is still inside. Gravity is switched back on for all the bones, because
        // `Push` may have switched it off.
        std::erase(_trackedCharacters, outfit);
        for (const Ref<Rigidbody>& bone : RagdollBodies(*outfit))
            bone->useGravity = true;
        return;
    }
    std::erase(_trackedRigidbodies, body);
}

void PhysicsVolume::PhysicsUpdate() {
    // The loops below dereference every entry, so empty references have to go first.
    DropDestroyed(_trackedCharacters);
    DropDestroyed(_trackedRigidbodies);
    // Looping over a copy keeps the iteration valid should the tracked list change while bodies
    // are being pushed.
    for (const Ref<HumanoidOutfit>& outfit : std::vector(_trackedCharacters))
        for (const Ref<Rigidbody>& bone : RagdollBodies(*outfit))
            Push(*bone, true);
    for (const Ref<Rigidbody>& body : std::vector(_trackedRigidbodies))
        Push(*body, false);
}

void PhysicsVolume::Push(Rigidbody& body, bool ragdoll) const {
    // A ragdoll bone has its gravity flag cleared, which lasts until `OnTriggerExit` sets it
    // again. A loose body instead gets an acceleration equal and opposite to gravity, which counts
    // for this step only, so its own flag is left alone and nothing has to be restored.
    if (_turnOffGravity) {
        if (ragdoll)
            body.useGravity = false;
        else
            body.AddForce(-Physics::Gravity(), ForceMode::Acceleration);
    }
    if (_physicsMode == PhysicsMode::LinearForce) {
        // In world mode the direction is used as it is. In local mode it is laid along the
        // volume's own axes, so turning the object turns the push with it.
        if (_spaceMode == SpaceMode::World) {
            body.AddForce(_forceDirection);
        } else {
            body.AddForce(Object().Right() * _forceDirection.x);
            body.AddForce(Object().Up() * _forceDirection.y);
            body.AddForce(Object().Forward() * _forceDirection.z);
        }
    } else if (_physicsMode == PhysicsMode::RadialForce && _radialCentre) {
        // Only the direction from the centre counts, not the distance: with the centre at the
        // origin and a speed of 5, a body at (0, 3, 0) gets (0, 5, 0), and so does one at (0, 30,
        // 0). A negative speed pulls inward.
        body.AddForce((body.Position() - _radialCentre->Position()).Normalized() * _forceSpeed);
    }
    // Each axis loses its fraction once per physics step: at 0.1 a speed of 10 becomes 9, then
    // 8.1. A value of 0 leaves the axis alone and 1 stops it.
    if (_addDamping) {
        const Vector3 v = body.Velocity();
        body.SetVelocity({v.x * (1 - _positionDamping.x), v.y * (1 - _positionDamping.y),
                          v.z * (1 - _positionDamping.z)});
    }
    // The cap comes after the damping and holds on every step inside, not just at the exit. It
    // keeps the direction: with a maximum of 5, a velocity of (6, 8, 0) has length 10 and becomes
    // (3, 4, 0).
    if (_useMaxExitSpeed && body.Velocity().Length() > _maxExitSpeed)
        body.SetVelocity(body.Velocity().Normalized() * _maxExitSpeed);
}

} // namespace Vorlan
