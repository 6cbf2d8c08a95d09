/*
 * Runs two store fixtures as routines that wait between steps. The table moves one good at a time
 * from the input stack over a middle stack, where it is swapped for the output good, to the output
 * stack. The truck watches its own stack each frame and, when a load is due, drives out, empties
 * the stack out of sight of the loading place and drives back. Both keep their goods in item
 * stacks, and the truck's driving flag keeps a second trip from starting during the first.
 */
#include "game/store/pallets/TransformationTable.h"

#include "engine/navigation/SplineFollower.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/config/GameConfig.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"

namespace Vorlan {

VORLAN_COMPONENT(TransformationTable);
VORLAN_COMPONENT(DeliveryTruck);

void TransformationTable::Describe(Fields& fields) {
    fields("character", _character);
    fields("outfit", _outfit);
    fields("inputStack", _inputStack);
    fields("transformationStack", _transformationStack);
    fields("outputStack", _outputStack);
    fields("inputItem", _inputItem);
    fields("outputItem", _outputItem);
}

void TransformationTable::OnStart() { Init(); }

void TransformationTable::Init() {
    // The flag is set before the work, so a call from outside and the later one from OnStart set
    // the worker up once between them.
    if (std::exchange(_initiated, true))
        return;
    if (_character) {
        _character->Init(false, "AI");
        _character->Reset(_character->Object().Position(), _character->Object().Rotation());
        _character->SetAsStationary();
        _character->SetCanUseOwnStack(false);
        // The table's own outfit wins; without one the worker wears the shared one from the game
        // config.
        const CatalogCharacterConfig* outfit =
            _outfit ? _outfit.Get() : GameConfig::Get().WorkerOutfit.Get();
        if (_character->CharacterOutfit())
            _character->CharacterOutfit()->SetOutfit(outfit);
    }
    if (_inputStack && _inputItem)
        _inputStack->SetAllowedItem(_inputItem);
    if (_outputStack && _outputItem)
        _outputStack->SetAllowedItem(_outputItem);
}

void TransformationTable::OnEnable() {
    if (_inputStack && _outputStack && _transformationStack)
        StartRoutine(JobRoutine());
}

Routine TransformationTable::JobRoutine() {
    while (true) {
        // A full output waits for room, so that nothing made is left outside a holder.
        if (!_inputStack->HasItems() || _outputStack->IsStackFull() || !_outputItem) {
            co_await WaitSeconds(1);
            continue;
        }
        // One good takes about 1.2 seconds: 0.1 as input on the middle stack, 0.1 as output there,
        // then the pause of 1 at the end of the loop.
        const Ref<WorldItem> input = _inputStack->GetAndRemoveHighestItem();
        _transformationStack->AddItem(*input, true);
        co_await WaitSeconds(0.1f);
        // The middle stack is asked again after each wait, and an empty answer is skipped, since
        // its content may have changed meanwhile.
        if (const Ref<WorldItem> consumed = _transformationStack->GetAndRemoveHighestItem())
            consumed->Despawn();
        // No wait lies between removing the input and adding the output, so the swap happens in
        // one go.
        const Ref<WorldItem> output =
            Pool::Spawn(_outputItem, _transformationStack->Object().Position());
        output->Init();
        _transformationStack->AddItem(*output, false);
        co_await WaitSeconds(0.1f);
        if (const Ref<WorldItem> made = _transformationStack->GetAndRemoveHighestItem())
            _outputStack->AddItem(*made, true);
        co_await WaitSeconds(1);
    }
}

void DeliveryTruck::Describe(Fields& fields) {
    fields("itemStack", _itemStack);
    fields("splineFollower", _splineFollower);
    fields("driveAwaySpline", _driveAwaySpline);
    fields("driveBackSpline", _driveBackSpline);
    fields("reverseSpline", _reverseSpline);
}

void DeliveryTruck::OnCreate() {
    // The follower stays off until the first trip turns it on.
    if (_splineFollower)
        _splineFollower->SetEnabled(false);
}

void DeliveryTruck::Update() {
    if (_isDriving || !_itemStack)
        return;
    const bool full = _itemStack->IsStackFull();
    // Unless the config asks for full loads, a part load leaves too, once more than 1 second has
    // passed since the last good was added.
    const bool idle = !GameConfig::Get().OnlyDeliverOnFull && _itemStack->HasItems() &&
                      _itemStack->TimeSinceLastAddToStack() > 1;
    if (full || idle)
        StartRoutine(DriveAwayRoutine());
}

Routine DeliveryTruck::DriveLeg(Ref<Spline> spline, float from, float to, float seconds,
                                Ease ease) {
    // The follower is put at the start of the leg before the tween begins to move it from there.
    _splineFollower->SetSpline(spline, from);
    bool done = false;
    const Ref<SplineFollower> follower = _splineFollower;
    Tween::Value(*this, from, to, seconds,
                 [follower](float t) {
                     if (follower)
                         follower->SetPercent(t);
                 })
        .SetEase(ease)
        .OnComplete({this, [&done] { done = true; }});
    co_await WaitUntil([&done] { return done; });
}

Routine DeliveryTruck::DriveAwayRoutine() {
    _isDriving = true;
    _itemStack->SetLocked(true);
    if (_splineFollower) {
        _splineFollower->SetEnabled(true);
        // The floor of 0.01 keeps the divisions below finite. A multiplier of 1 gives legs of 5, 5
        // and 3 seconds, and 2 halves them to 2.5, 2.5 and 1.5.
        const float m = std::max(0.01f, GameConfig::Get().DeliverySpeedMultiplier);
        Routine away = DriveLeg(_driveAwaySpline, 0, 1, 5 / m, Ease::InQuad);
        co_await away;
        _itemStack->RemoveAllItems();
        Routine back = DriveLeg(_driveBackSpline, 0, 1, 5 / m, Ease::OutQuad);
        co_await back;
        // Running from 1 to 0 takes this spline from its end to its start.
        Routine reverse = DriveLeg(_reverseSpline, 1, 0, 3 / m, Ease::InOutQuad);
        co_await reverse;
    } else {
        // Without a follower there is no trip, and the load just vanishes.
        _itemStack->RemoveAllItems();
    }
    _isDriving = false;
    _itemStack->SetLocked(false);
}

} // namespace Vorlan
