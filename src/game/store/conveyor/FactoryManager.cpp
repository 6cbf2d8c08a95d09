/*
 * Gathers the active stations below its object in Init, and every later method walks that same
 * list, so Init has to come before Load, Save or a useful output figure. Load and Save match
 * stations to records by station ID.
 */
#include "game/store/conveyor/FactoryManager.h"

#include "game/store/Store.h"
#include "game/store/conveyor/ConveyorBelt.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/items/ItemStack.h"
#include "shared/StoreData.h"

namespace Vorlan {

VORLAN_COMPONENT(FactoryManager);

void FactoryManager::Init(Store& store) {
    _store = &store;
    // Clearing first lets a second Init rebuild the list without duplicates. A station that is
    // inactive now stays out until Init runs again.
    _conveyorWorkers.clear();
    for (const Ref<ConveyorWorker>& station : Object().GetAllInChildren<ConveyorWorker>())
        if (station->Object().IsActive())
            _conveyorWorkers.push_back(station);
    for (const Ref<ConveyorWorker>& station : _conveyorWorkers)
        station->Init(store);
}

void FactoryManager::Load(const ClientServerShared::FactoryManagerData& data) {
    // A station without a record keeps its present state, and a record without a station is passed
    // over.
    for (const Ref<ConveyorWorker>& station : _conveyorWorkers)
        if (const auto record = data.AllConveyorWorkerData.find(station->ID());
            record != data.AllConveyorWorkerData.end())
            station->Load(record->second);
}

ClientServerShared::FactoryManagerData FactoryManager::Save() const {
    ClientServerShared::FactoryManagerData data;
    for (const Ref<ConveyorWorker>& station : _conveyorWorkers)
        if (station)
            data.AllConveyorWorkerData[station->ID()] = station->Save();
    return data;
}

void FactoryManager::CalculateOutput() {
    // Line heads with delays of 0.5 and 2 seconds give 2 + 0.5 = 2.5 a second.
    float output = 0;
    for (const Ref<ConveyorWorker>& station : _conveyorWorkers)
        if (station && station->IsBuilt() && station->IsFirstInConveyorLine())
            output += 1 / station->CalculateConveyorAddDelay();
    _outputPotentialPerSecond = output;
}

std::vector<Ref<ItemStack>> FactoryManager::GetConveyorEndStacks() const {
    std::vector<Ref<ItemStack>> stacks;
    for (const Ref<ConveyorWorker>& station : _conveyorWorkers)
        if (station && !station->NextConveyorWorker() && station->ConveyorBelt())
            if (auto* stack = dynamic_cast<ItemStack*>(station->ConveyorBelt()->NextHolder().Get()))
                stacks.push_back(stack);
    return stacks;
}

} // namespace Vorlan
