/*
 * Ties a store's managers together through one object. On start the store registers itself and
 * hands itself to each manager, which can then reach the others through it. Load and Save pass the
 * same four parts of the record to and from the factory, workers, food stacks and self-service
 * area; the remaining managers take no part in the record.
 */
#include "game/store/Store.h"

#include "game/core/Service.h"
#include "game/store/agents/AIController.h"
#include "game/store/agents/CustomerAI.h"
#include "game/store/agents/SelfServiceKiosk.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/hiring/ViewCVSpot.h"
#include "game/store/pallets/Pallet.h"
#include "game/world/tutorial/TutorialManager.h"
#include "shared/StoreData.h"

namespace Vorlan {

VORLAN_COMPONENT(Store);

void Store::Describe(Fields& fields) {
    fields("customerManager", _customerManager);
    fields("workerManager", _workerManager);
    fields("factoryManager", _factoryManager);
    fields("foodStackManager", _foodStackManager);
    fields("pathfindingManager", _pathfindingManager);
    fields("tutorialManager", _tutorialManager);
    fields("viewCVSpot", _viewCVSpot);
    fields("selfServiceArea", _selfServiceArea);
}

Store* Store::Active() { return Service<Store>::Get(); }

void Store::OnStart() {
    // Registered before the Init calls below, so a manager that asks for the active store during
    // its Init already finds this one. The second registration offers the same object under its
    // saving interface.
    Service<Store>::Register(this, true);
    Service<SavedStore>::Register(this, true);
    if (_selfServiceArea)
        _selfServiceArea->Init(*this);
    if (_factoryManager)
        _factoryManager->Init(*this);
    if (_foodStackManager)
        _foodStackManager->Init(*this);
    if (_customerManager)
        _customerManager->Init(*this);
    if (_workerManager)
        _workerManager->Init(*this);
    if (_tutorialManager)
        _tutorialManager->Init(*this);
    if (_viewCVSpot)
        _viewCVSpot->Init(*this);
    if (_pathfindingManager)
        _pathfindingManager->Init(*this);
    // Set only after the Init calls have been made, so Started() does not report true while
    // managers are still being set up.
    _started = true;
}

void Store::OnDestroy() {
    Service<Store>::Unregister(this);
    Service<SavedStore>::Unregister(this);
}

// A part is restored only if both the record and this map have it; otherwise the manager keeps its
// initial state.
void Store::Load(const ClientServerShared::StoreData& data) {
    if (data.FactoryManagerData && _factoryManager)
        _factoryManager->Load(*data.FactoryManagerData);
    if (data.WorkerManagerData && _workerManager)
        _workerManager->Load(*data.WorkerManagerData);
    if (data.FoodStackManagerData && _foodStackManager)
        _foodStackManager->Load(*data.FoodStackManagerData);
    if (data.SelfServiceAreaData && _selfServiceArea)
        _selfServiceArea->Load(*data.SelfServiceAreaData);
    // Runs even for an empty record, and after the parts are restored, so that the scan takes in
    // the stations they bring back.
    if (_pathfindingManager)
        _pathfindingManager->RefreshPathfinding();
}

// A missing manager leaves its part unset, which Load later skips.
ClientServerShared::StoreData Store::Save() const {
    ClientServerShared::StoreData data;
    if (_factoryManager)
        data.FactoryManagerData = _factoryManager->Save();
    if (_foodStackManager)
        data.FoodStackManagerData = _foodStackManager->Save();
    if (_selfServiceArea)
        data.SelfServiceAreaData = _selfServiceArea->Save();
    if (_workerManager)
        data.WorkerManagerData = _workerManager->Save();
    return data;
}

} // namespace Vorlan
