/*
 * Tracks whether an item is free, held or in flight, and keeps its physics body in step with that.
 * Init readies a copy for use, AddedToHolder and RemovedFromHolder are the calls a holder makes as
 * the item comes and goes, and Despawn returns it to the pool. Thrown items reach a holder through
 * a delayed routine, while collected cash flies to the character and pays out on arrival.
 */
#include "game/store/items/WorldItem.h"

#include "engine/base/Random.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "game/core/Service.h"
#include "game/store/characters/Character.h"
#include "game/store/core/Bodies.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/items/ItemHolder.h"

namespace Vorlan {

VORLAN_COMPONENT(WorldItem);

void WorldItem::Describe(Fields& fields) {
    fields("id", _id);
    fields("iconTex", _iconTex);
    fields("isCash", _isCash);
    fields("height", _height);
    fields("modelContainer", _modelContainer);
    fields("stackTransform", _stackTransform);
}

void WorldItem::Init() {
    _isInHolder = false;
    _holder = nullptr;
    _canCollect = true;
    Bodies::SetKinematic(Object(), true);
    Bodies::SetCollisions(Object(), true);
    KillTweens();
}

void WorldItem::Despawn() {
    // A tween left running would go on moving an object that the pool may hand out again.
    KillTweens();
    _isInHolder = false;
    _holder = nullptr;
    Pool::Despawn(Object());
}

void WorldItem::KillTweens() {
    _isAnimating = false;
    Tween::KillAll(Object());
}

void WorldItem::AddedToHolder(ItemHolder& holder, bool canCollect) {
    Bodies::SetKinematic(Object(), true);
    // Held goods stay out of the physics world: hundreds of them would slow every step.
    Bodies::SetCollisions(Object(), false);
    _canCollect = canCollect;
    _isInHolder = true;
    _holder = &holder;
    _timeOfLastAddedToHolder = Time::Now();
}

void WorldItem::AddedToCombinedItem(CombinedWorldItem&) {
    Bodies::SetKinematic(Object(), true);
    Bodies::SetCollisions(Object(), false);
    // A combined item is no ItemHolder, so `_holder` is not set here and IsInHolder alone shows
    // that the part is taken.
    _isInHolder = true;
    _canCollect = false;
}

void WorldItem::RemovedFromHolder() {
    // A hop into the holder that it leaves must not land it there afterwards.
    KillTweens();
    _isInHolder = false;
    _holder = nullptr;
}

void WorldItem::MakeDynamic(Vector3 force, float angularForce) {
    // A kinematic body does not respond to forces, so this has to precede the throw.
    Bodies::SetKinematic(Object(), false);
    Bodies::SetCollisions(Object(), true);
    Bodies::Throw(Object(), force, Random::InsideUnitSphere() * angularForce);
}

void WorldItem::AddToHolderAfterDelay(ItemHolder& holder, float delay) {
    StartRoutine(AddToHolderAfterDelayRoutine(&holder, delay));
}

// The wait for room also ends when the holder is gone or something else has taken the item in the
// meantime.
Routine WorldItem::AddToHolderAfterDelayRoutine(Ref<ItemHolder> holder, float delay) {
    co_await WaitSeconds(delay);
    // A full holder is tried again until it has room, so that thrown cash is never lost.
    while (holder && !_isInHolder) {
        // Asking first spares the log an error from ItemStack::AddItem on every failed try.
        if (holder->CanAccept(*this)) {
            holder->AddItem(*this, true);
            break;
        }
        co_await WaitSeconds(1);
    }
}

void WorldItem::CollectAsCash(Character& character) {
    // Cleared before the flight starts, so that CanCollect already reports the note as taken.
    _canCollect = false;
    Bodies::SetCollisions(Object(), false);
    KillTweens();
    // Set after KillTweens, which clears it.
    _isAnimating = true;
    const Vector3 start = Object().Position();
    const Ref<Character> collector = &character;
    Tween::Progress(Object(), 0.25f,
                    [this, start, collector](float t) {
                        if (collector)
                            Object().SetPosition(
                                Lerp(start, collector->Object().Position(), Clamp01(t)));
                    })
        .SetEase(Ease::InSine)
        .OnComplete({this, [this, collector] {
                         // If the collector disappears in flight, the note stops where it is and
                         // the award is still made, at that place.
                         const Vector3 where =
                             collector ? collector->Object().Position() : Object().Position();
                         if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get())
                             currency->AwardCurrency(ClientServerShared::CurrencyType::SC,
                                                     CashValue, where);
                         Despawn();
                     }});
}

} // namespace Vorlan
