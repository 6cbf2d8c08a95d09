#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class CatalogCharacterConfig;
class CharacterDetails;
class CharacterMagnet;
class CharacterMovement;
class CharacterOutfit;
class CharacterProps;
class ItemStack;
class ParticleEmitter;
class WorldItem;

/// The body of the player and of every AI agent: a rigid body with a basket of goods, an outfit,
/// a magnet and a name tag. A character that has stood still long enough beside a stack takes
/// goods from it or puts goods on it, one at a time; cash is collected instead of carried.
class Character : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> Rotator() const { return _rotator; }
    Ref<class CharacterMagnet> CharacterMagnet() const { return _characterMagnet; }
    Ref<ItemStack> HeldItemStack() const { return _heldItemStack; }
    bool IsPlayer() const { return _isPlayer; }
    const std::string& Name() const { return _name; }
    bool Alive() const { return _alive; }
    bool CanUseOwnStack() const { return _canUseOwnStack; }
    bool LevelComplete() const { return _levelComplete; }
    bool OnGround() const { return _onGround; }
    int Collected() const { return _collected; }
    float TimeSpentNotMoving() const { return _timeSpentNotMoving; }
    Ref<class CharacterOutfit> CharacterOutfit() const { return _characterOutfit; }
    Ref<class CharacterMovement> CharacterMovement() const { return _characterMovement; }
    Ref<class CharacterDetails> CharacterDetails() const { return _characterDetails; }
    bool Initiated() const { return _initiated; }
    Vector3 Velocity() const;
    /// Metres a second over the last frame.
    float Speed() const;
    /// The body's velocity as it went into the latest physics step: what the character carried
    /// before a blow in that step stopped it, and what its ragdoll flies on with.
    Vector3 Momentum() const { return _momentum; }

    virtual void Init(bool isPlayer, std::string name);
    virtual void SetCollideWithOtherObjects(bool collide);
    void Reset(Vector3 position, Quaternion rotation);
    void SetAsStationary();
    void SetAsMoveable();
    void SetCanUseOwnStack(bool canUse) { _canUseOwnStack = canUse; }
    void MoveInDirection(Vector2 direction);
    void FaceDirection(Vector3 direction);
    void Celebrate(bool celebrate);
    void EquipItem(const CatalogCharacterConfig& character);
    void Kill();
    void WonLevel();

    /// The stand-still transfer rule against one object in reach, run each physics step.
    void TransferWith(SceneObject& other);

protected:
    void OnCreate() override;
    void PhysicsUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    /// Touching a "LevelWin" object wins the level; a "LevelFail" object kills the character.
    void OnContact(const Contact& contact) override;

private:
    /// A pickup not yet collected is counted and praised.
    void TakeCollectable(SceneObject& object);
    void TransferWithStack(ItemStack& stack);
    void TakeLooseItem(WorldItem& item);
    void PlayStackSound(int itemsHeld, bool medium);
    void ShowBasket();
    void HideBasketIfEmpty();
    Routine ForcePositionRoutine();

    Ref<SceneObject> _rotator;
    Ref<CharacterProps> _characterProps;
    Ref<class CharacterMagnet> _characterMagnet;
    Ref<ItemStack> _heldItemStack;
    Ref<class CharacterDetails> _characterDetails;
    Ref<ParticleEmitter> _runningDustVFX; ///< Dust at the feet, raised by the distance run.
    Ref<SceneObject> _basket;
    bool _isPlayer = false;
    std::string _name = "None";

    bool _alive = false;
    bool _canUseOwnStack = true;
    bool _levelComplete = false;
    bool _onGround = false;
    int _collected = 0;
    float _timeSpentNotMoving = 0;
    Ref<class CharacterOutfit> _characterOutfit;
    Ref<class CharacterMovement> _characterMovement;
    bool _initiated = false;
    bool _basketShown = false;
    bool _correctingPosition = false;
    /// A stack in reach of both the body and the magnet gives up one note a step, not two.
    int64_t _lastCashStep = -1;
    Vector3 _positionLastFrame;
    Vector3 _positionThisFrame;
    Vector3 _momentum;
};

} // namespace Vorlan
