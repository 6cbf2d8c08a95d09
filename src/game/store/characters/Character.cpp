/*
 * Runs a character's body, life state and carried items, for the player and for others alike.
 * Update measures how long the body has stood still, and that time gates the item transfers here
 * as well as paying and stand spots elsewhere. Trigger and contact callbacks lead to winning,
 * dying, pickups or TransferWith, which moves items between the hand and the stack or loose item
 * being touched. Init must run before Celebrate has an effect, and Reset puts the character back
 * to alive at a new pose.
 */
#include "game/store/characters/Character.h"

#include "engine/base/Log.h"
#include "engine/physics/Contact.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Tween.h"
#include "game/core/Service.h"
#include "game/store/characters/CharacterDetails.h"
#include "game/store/characters/CharacterMagnet.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/characters/Outfit.h"
#include "game/store/config/GameConfig.h"
#include "game/store/core/Bodies.h"
#include "game/store/core/GameHooks.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/player/CharacterMovement.h"
#include "game/store/screens/IncentiveTextManager.h"
#include "game/world/props/Collectable.h"

namespace Vorlan {

VORLAN_COMPONENT(Character);

namespace {
/// Below this a body counts as standing still.
constexpr float StillSpeed = 1;
} // namespace

void Character::Describe(Fields& fields) {
    fields("rotator", _rotator);
    fields("characterProps", _characterProps);
    fields("characterMagnet", _characterMagnet);
    fields("heldItemStack", _heldItemStack);
    fields("characterDetails", _characterDetails);
    fields("runningDustVFX", _runningDustVFX);
    fields("basket", _basket);
    fields("isPlayer", _isPlayer);
    fields("name", _name);
}

void Character::OnCreate() {
    // A character never tips over: its body turns only where code turns it.
    Bodies::FreezeHeight(Object(), false);
    // Equal positions make the first measured speed 0.
    _positionThisFrame = _positionLastFrame = Object().Position();
    _characterOutfit = Get<class CharacterOutfit>();
    _characterMovement = Get<class CharacterMovement>();
}

Vector3 Character::Velocity() const { return Bodies::Velocity(Object()); }

float Character::Speed() const {
    // This is the distance between the last two positions that Update recorded, not the physics
    // velocity: 0.01 units in a 0.02 second frame is 0.5, which counts as still. It needs a frame
    // time above zero.
    return Distance(_positionThisFrame, _positionLastFrame) / Time::Delta;
}

void Character::Init(bool isPlayer, std::string name) {
    _isPlayer = isPlayer;
    _name = std::move(name);
    _characterOutfit = Get<class CharacterOutfit>();
    if (_characterOutfit)
        _characterOutfit->Init(*this);
    _characterMovement = Get<class CharacterMovement>();
    // A missing movement component is logged but not fatal; the methods that use it check for
    // null.
    if (!_characterMovement)
        Log::Error("No character movement script attached to character!");
    if (_characterDetails)
        _characterDetails->Init(*this, _name);
    if (_characterProps)
        _characterProps->Init(*this);
    if (_characterMagnet)
        _characterMagnet->Init(*this);
    SetCollideWithOtherObjects(true);
    if (_heldItemStack) {
        // The hand starts empty, which matches the hidden basket and _basketShown set below.
        _heldItemStack->RemoveAllItems();
        _heldItemStack->DisableCollisionSphere();
        _heldItemStack->SetAsCharacterStack();
    }
    if (_basket)
        _basket->SetActive(false);
    _basketShown = false;
    _initiated = true;
}

void Character::SetCollideWithOtherObjects(bool collide) {
    // The body and the layer change together here, whereas SetAsStationary and SetAsMoveable
    // switch only the body and leave the layer alone.
    Bodies::SetKinematic(Object(), !collide);
    Object().SetLayer(Layer::Named(collide ? "Character" : "CharacterNoCollide"));
}

void Character::Reset(Vector3 position, Quaternion rotation) {
    Object().SetPose(position, rotation);
    if (_rotator)
        _rotator->SetRotation(rotation);
    if (_characterMovement)
        _characterMovement->SetDirection(rotation * Vector3::Forward);
    Bodies::SetVelocity(Object(), {});
    Bodies::SetAngularVelocity(Object(), {});
    // Both positions take the new place, so the jump is not measured as a burst of speed.
    _positionThisFrame = _positionLastFrame = position;
    _alive = true;
    _levelComplete = false;
    if (_basket)
        _basket->SetActive(false);
    _basketShown = false;
    Celebrate(false);
    if (_characterOutfit)
        _characterOutfit->Reset();
    _collected = 0;
}

void Character::SetAsStationary() { Bodies::SetKinematic(Object(), true); }
void Character::SetAsMoveable() { Bodies::SetKinematic(Object(), false); }

void Character::MoveInDirection(Vector2 direction) {
    if (_characterMovement)
        _characterMovement->MoveInDirection(direction);
}

void Character::FaceDirection(Vector3 direction) {
    Object().SetForward(direction);
    // The movement component keeps its own direction, so it is told of the turn as well.
    if (_characterMovement)
        _characterMovement->SetDirection(direction);
}

void Character::Celebrate(bool celebrate) {
    if (_initiated && _characterOutfit && _characterOutfit->Outfit())
        _characterOutfit->Outfit()->Celebrate(celebrate);
}

void Character::EquipItem(const CatalogCharacterConfig& character) {
    if (_characterOutfit)
        _characterOutfit->SetOutfit(&character);
    if (_characterProps)
        _characterProps->ActivateProp();
}

void Character::Kill() {
    if (_characterOutfit && _characterOutfit->Outfit())
        _characterOutfit->Outfit()->EnableRagdoll(true);
    CameraShake::ShakeAll();
    // From here PhysicsUpdate leaves _momentum alone and OnContact ignores further hits until
    // Reset.
    _alive = false;
}

void Character::WonLevel() {
    // The finish can be reported by a trigger and by a contact; both check this flag, so the win
    // counts once.
    _levelComplete = true;
    if (_isPlayer)
        GameHooks::LevelComplete();
    Celebrate(true);
}

void Character::PhysicsUpdate() {
    // _momentum keeps the last velocity from before death, because a dead body no longer updates
    // it.
    if (_alive)
        _momentum = Velocity();
}

void Character::Update() {
    _onGround = true;
    if (_runningDustVFX && !_runningDustVFX->IsEmitting())
        _runningDustVFX->Play();
    // Speed still uses the positions from the two previous updates, since they are shifted only
    // below. One frame at StillSpeed or faster sets the timer back to 0.
    if (Speed() < StillSpeed)
        _timeSpentNotMoving += Time::Delta;
    else
        _timeSpentNotMoving = 0;
    _positionLastFrame = _positionThisFrame;
    _positionThisFrame = Object().Position();
    if (!_isPlayer && _characterMovement)
        _characterMovement->SetDirection(Object().Forward());
    // A player at height 0.4 or lower is lifted to 0.5, just above this limit. The flag keeps a
    // second correction from starting while one is running.
    if (_isPlayer && Object().Position().y <= 0.4f && !_correctingPosition)
        StartRoutine(ForcePositionRoutine());
}

Routine Character::ForcePositionRoutine() {
    _correctingPosition = true;
    Log::Error("Forcing character to position");
    // The height is held for a second after the lift, then released to the state that OnCreate
    // set.
    Bodies::FreezeHeight(Object(), true);
    Object().SetPosition(Object().Position().WithY(0.5f));
    co_await WaitSeconds(1);
    Bodies::FreezeHeight(Object(), false);
    _correctingPosition = false;
}

void Character::OnTriggerEnter(Collider& other) {
    SceneObject& object = Bodies::ObjectOf(other);
    if (object.Tag() == "LevelWin" && GameHooks::IsGameInProgress() && !_levelComplete)
        WonLevel();
    else if (object.Tag() == "Collectable")
        TakeCollectable(object);
}

void Character::TakeCollectable(SceneObject& object) {
    const Ref<Collectable> pickup = object.Get<Collectable>();
    // A pickup already collected is skipped, so touching it with more than one collider counts it
    // once.
    if (!pickup || pickup->Collected())
        return;
    pickup->Collect();
    ++_collected;
    if (const Ref<IncentiveTextManager> praise = Service<IncentiveTextManager>::Get())
        praise->ShowIncentive();
}

void Character::OnContact(const Contact& contact) {
    if (!contact.other || !GameHooks::IsGameInProgress() || !_alive)
        return;
    SceneObject& object = Bodies::ObjectOf(*contact.other);
    if (object.Tag() == "LevelWin" && !_levelComplete) {
        WonLevel();
    } else if (object.Tag() == "LevelFail") {
        // Any living character dies on such an object, but only the player's death fails the
        // level.
        Kill();
        if (_isPlayer)
            GameHooks::FailedLevel();
    }
}

void Character::OnTriggerStay(Collider& other) { TransferWith(Bodies::ObjectOf(other)); }

void Character::TransferWith(SceneObject& other) {
    if (!_canUseOwnStack || !_heldItemStack)
        return;
    // Items move only after the character has stood still for longer than the threshold, so
    // walking past a stack takes nothing.
    if (_timeSpentNotMoving <= GameConfig::Get().TimeNotMovingToAction)
        return;
    if (other.Tag() == "ItemStack") {
        // The character's own hand is also a stack and must not trade with itself.
        if (const Ref<ItemStack> stack = other.Get<ItemStack>(); stack && stack != _heldItemStack)
            TransferWithStack(*stack);
    } else if (other.Tag() == "WorldItem") {
        if (const Ref<WorldItem> item = other.GetInParents<WorldItem>())
            TakeLooseItem(*item);
    }
}

void Character::TransferWithStack(ItemStack& stack) {
    const GameConfig& config = GameConfig::Get();
    ItemStack& hand = *_heldItemStack;
    if (_isPlayer)
        hand.SetStackLimit(config.PlayerStackLimit);

    // Taking comes first, then giving, and one call can do both. These checks cover cash too, so a
    // full hand collects none.
    if (stack.IsCollectable() && !hand.IsStackFull() && !stack.IsLocked() && stack.HasItems() &&
        hand.TimeSinceLastAddToStack() > config.AddToStackDelay) {
        WorldItem& top = *stack.GetHighestItem();
        if (top.IsCash()) {
            // Cash never enters the hand, so AddToStackDelay does not pace it. This check does,
            // with one piece a physics step however many colliders touch the stack; it is skipped
            // while the step count is 0. The return also skips the giving half below.
            if (std::exchange(_lastCashStep, Bodies::StepCount()) == Bodies::StepCount() &&
                Bodies::StepCount() > 0)
                return;
            stack.GetAndRemoveHighestItem();
            top.CollectAsCash(*this);
            GameHooks::Vibrate(GameHooks::Vibration::Medium);
        } else if ((!hand.HasItems() || hand.GetHighestItem()->ID() == top.ID()) &&
                   hand.CanAccept(top)) {
            // The hand holds one kind of item at a time, matched by the ID of its top item. The
            // item leaves the stack only after the hand is known to accept it, so a refused item
            // stays where it was.
            stack.GetAndRemoveHighestItem();
            // The sound is played before the item is added, so the first item plays at the base
            // pitch.
            if (_isPlayer)
                PlayStackSound(hand.ItemsInStack(), false);
            hand.AddItem(top, true);
            ShowBasket();
        }
    }

    // An item must have been held for longer than MoveAgainDelay, which keeps a stack that both
    // gives and takes from getting an item straight back.
    if (stack.IsDropable() && !stack.IsStackFull() && hand.HasItems() && !stack.IsLocked() &&
        hand.GetHighestItem()->TimeSinceLastAddedToHolder() > config.MoveAgainDelay &&
        hand.TimeSinceLastRemoveFromStack() > config.RemoveFromStackDelay &&
        stack.CanAccept(*hand.GetHighestItem())) {
        const Ref<WorldItem> item = hand.GetAndRemoveHighestItem();
        // The count is read after the removal, so giving away the last item sounds at the same
        // pitch as taking the first.
        if (_isPlayer)
            PlayStackSound(hand.ItemsInStack(), true);
        stack.AddItem(*item, true);
        HideBasketIfEmpty();
    }
}

void Character::TakeLooseItem(WorldItem& item) {
    const GameConfig& config = GameConfig::Get();
    ItemStack& hand = *_heldItemStack;
    // Items already in a holder are left to the stack rules, and loose cash is not carried in the
    // hand.
    if (item.IsInHolder() || !item.CanCollect() || item.IsCash() || hand.IsStackFull() ||
        hand.TimeSinceLastAddToStack() <= config.AddToStackDelay || !hand.CanAccept(item))
        return;
    hand.AddItem(item, true);
    ShowBasket();
}

void Character::PlayStackSound(int itemsHeld, bool medium) {
    // The pitch rises with the items held and stays between 1 and 5: an increase of 0.1 with 3
    // items would give 1.3.
    const float pitch = Clamp(1 + GameConfig::Get().StackPitchIncrease * float(itemsHeld), 1, 5);
    GameHooks::PlaySound("Stack", pitch);
    GameHooks::Vibrate(medium ? GameHooks::Vibration::Medium : GameHooks::Vibration::Small);
}

void Character::ShowBasket() {
    if (!_basket || _basketShown)
        return;
    _basketShown = true;
    // A shrink still running from HideBasketIfEmpty is stopped, so it does not work against the
    // pop-in.
    Tween::KillAll(*_basket);
    _basket->SetActive(true);
    _basket->SetLocalScale(0.75f);
    Tween::Scale(*_basket, 1, 0.5f).SetEase(Ease::OutBounce);
}

void Character::HideBasketIfEmpty() {
    // Callers remove the item first, so the basket goes away only when the last one has left the
    // hand.
    if (!_basket || !_basketShown || _heldItemStack->HasItems())
        return;
    _basketShown = false;
    Tween::KillAll(*_basket);
    const Ref<SceneObject> basket = _basket;
    // The basket stays active while it shrinks for a quarter of a second and is switched off at
    // the end. The callback holds its own reference and checks it, since the object may be gone by
    // then.
    Tween::Scale(*_basket, 0.5f, 0.25f).SetEase(Ease::InBack).OnComplete({this, [basket] {
                                                                              if (basket)
                                                                                  basket->SetActive(
                                                                                      false);
                                                                          }});
}

} // namespace Vorlan
