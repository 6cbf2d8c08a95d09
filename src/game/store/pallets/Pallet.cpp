/*
 * A pallet's stack is switched off on creation and on again once the pallet is built, whether that
 * is found in Init, restored by Load or done by Build. The accumulating routine runs all the while
 * and only adds items to an enabled stack with room. The manager passes Init, Load and Save on to
 * its pallets and matches saved records to them by ID.
 */
#include "game/store/pallets/Pallet.h"

#include "engine/base/Log.h"
#include "engine/scene/Pool.h"
#include "game/store/Store.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/pallets/AccumulateOnStack.h"
#include "shared/StoreData.h"

namespace Vorlan {

VORLAN_COMPONENT(AccumulateOnStack);
VORLAN_COMPONENT(Pallet);
VORLAN_COMPONENT(FoodStackManager);

void AccumulateOnStack::Describe(Fields& fields) {
    fields("itemPrefab", _itemPrefab);
    fields("delay", _delay);
}

void AccumulateOnStack::OnCreate() { _itemStack = Get<ItemStack>(); }

Routine AccumulateOnStack::AccumulateRoutine() {
    while (true) {
        // The wait comes first, so with a delay of 3 the items are due about 3, 6 and 9 seconds
        // after enabling; a turn that finds the stack full is skipped, not made up later.
        co_await WaitSeconds(_delay);
        if (_itemPrefab && _itemStack && _itemStack->IsEnabled() && !_itemStack->IsStackFull()) {
            const Ref<WorldItem> item = Pool::Spawn(_itemPrefab, Object().Position());
            // Init has to precede AddItem, because it clears the holder and turns collisions back
            // on, which would undo what AddItem sets.
            item->Init();
            _itemStack->AddItem(*item, false);
        }
    }
}

void Pallet::Describe(Fields& fields) {
    Buildable::Describe(fields);
    fields("itemStack", _itemStack);
}

void Pallet::OnCreate() {
    if (_itemStack)
        _itemStack->SetEnabled(false);
}

void Pallet::Init(class Store& store) {
    Buildable::Init(store);
    if (IsBuilt() && _itemStack)
        _itemStack->SetEnabled(true);
}

void Pallet::Load(const ClientServerShared::PalletData& data) {
    Buildable::Load(data);
    if (IsBuilt() && _itemStack)
        _itemStack->SetEnabled(true);
}

void Pallet::Build() {
    if (_itemStack)
        _itemStack->SetEnabled(true);
    Buildable::Build();
}

ClientServerShared::PalletData Pallet::Save() const {
    ClientServerShared::PalletData data;
    Buildable::Save(data);
    return data;
}

void FoodStackManager::Describe(Fields& fields) { fields("pallets", _pallets); }

void FoodStackManager::Init(class Store& store) {
    _store = &store;
    for (const Ref<Pallet>& pallet : _pallets)
        if (pallet)
            pallet->Init(store);
}

void FoodStackManager::Load(const ClientServerShared::FoodStackManagerData& data) {
    // A pallet with no saved record keeps the state that Init gave it.
    for (const Ref<Pallet>& pallet : _pallets)
        if (pallet)
            if (const auto record = data.AllPalletsData.find(pallet->ID());
                record != data.AllPalletsData.end())
                pallet->Load(record->second);
}

ClientServerShared::FoodStackManagerData FoodStackManager::Save() const {
    ClientServerShared::FoodStackManagerData data;
    for (const Ref<Pallet>& pallet : _pallets) {
        if (!pallet)
            continue;
        // Load looks records up by ID, and pallets with an empty one would overwrite each other
        // under a single key, so they are logged and left out.
        if (pallet->ID().empty())
            Log::Error("Pallet has null ID {}", pallet->Object().Name());
        else
            data.AllPalletsData[pallet->ID()] = pallet->Save();
    }
    return data;
}

} // namespace Vorlan
