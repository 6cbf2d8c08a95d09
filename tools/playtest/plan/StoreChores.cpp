/*
 * Picks the next purchase or haul from the current state of the scene and the store's managers.
 * Nothing is kept between calls, so a result holds only until the store changes and should be
 * asked for again after each action. The pointers handed out are non-owning.
 */
#include "StoreChores.h"

#include "engine/scene/Scene.h"
#include "game/store/Store.h"
#include "game/store/agents/SelfServiceKiosk.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/pallets/Pallet.h"

#include <algorithm>

namespace Vorlan::StoreChores {

std::vector<Buildable*> ForSale() {
    std::vector<Buildable*> stations;
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>();
            station && object->IsActive() && !station->IsBuilt() &&
            !station->UnlockWithRewardedAd() && !station->IsLocked() &&
            station->BuildTriggerCollider() && station->BuildTriggerCollider()->IsActive())
            stations.push_back(station.Get());
    return stations;
}

// Counts hidden and locked stations too, which ForSale skips, so an empty ForSale does not mean
// this is true.
bool AllStationsBuilt(bool withAds) {
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>();
            station && !station->IsBuilt() && (withAds || !station->UnlockWithRewardedAd()))
            return false;
    return true;
}

int HiredWorkers(const Store& store) {
    return int(std::ranges::count_if(store.WorkerManager()->Workers(),
                                     [](const Ref<WorkerAI>& w) { return w->IsHired(); }));
}

// The store must have a self-service area with a drop-off stack, as both are dereferenced
// unchecked. A full counter rules out every conveyor end, and the search falls through to feeding
// the line.
std::optional<Carry> NextCarry(const Store& store) {
    const ItemStack& counter = *store.SelfServiceArea()->FoodDropOffStack();
    for (const Ref<ItemStack>& end : store.FactoryManager()->GetConveyorEndStacks())
        if (end && end->HasItems() && !counter.IsStackFull())
            return Carry{end.Get(), &counter};
    std::optional<Carry> fewest;
    for (const Ref<ConveyorWorker>& station : store.FactoryManager()->ConveyorWorkers()) {
        const Ref<ItemStack> in = station ? station->InputStack() : nullptr;
        if (!station || !station->IsBuilt() || !in || in->IsStackFull())
            continue;
        // Only a pallet's highest item is matched against the input's first allowed ID. The strict
        // comparison keeps the earlier find on ties: suppliable inputs holding 3, 1 and 1 yield
        // the second.
        for (const Ref<Pallet>& pallet : store.FoodStackManager()->Pallets())
            if (pallet && pallet->IsBuilt() && pallet->ItemStack() &&
                pallet->ItemStack()->HasItems() &&
                pallet->ItemStack()->GetHighestItem()->ID() == in->FirstAllowedId() &&
                (!fewest || in->ItemsInStack() < fewest->to->ItemsInStack()))
                fewest = Carry{pallet->ItemStack().Get(), in.Get()};
    }
    return fewest;
}

} // namespace Vorlan::StoreChores
