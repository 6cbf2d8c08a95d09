#pragma once

#include "game/world/FlowParticipants.h"

namespace ClientServerShared {
struct StoreData;
}

namespace Vorlan {

class CustomerManager;
class FactoryManager;
class FoodStackManager;
class PathfindingManager;
class SelfServiceArea;
class TutorialManager;
class ViewCVSpot;
class WorkerManager;

/// The root of a map's store: it knows the store's managers, starts them in a fixed order, and
/// writes and restores the store's save record.
class Store : public SavedStore {
public:
    void Describe(Fields& fields) override;

    Ref<class CustomerManager> CustomerManager() const { return _customerManager; }
    Ref<class WorkerManager> WorkerManager() const { return _workerManager; }
    Ref<class FactoryManager> FactoryManager() const { return _factoryManager; }
    Ref<class FoodStackManager> FoodStackManager() const { return _foodStackManager; }
    Ref<class PathfindingManager> PathfindingManager() const { return _pathfindingManager; }
    Ref<class TutorialManager> TutorialManager() const { return _tutorialManager; }
    Ref<class ViewCVSpot> ViewCVSpot() const { return _viewCVSpot; }
    Ref<class SelfServiceArea> SelfServiceArea() const { return _selfServiceArea; }
    bool Started() const { return _started; }

    /// Restores the parts of the record that are present; a new player's record has none.
    void Load(const ClientServerShared::StoreData& data) override;
    ClientServerShared::StoreData Save() const;
    /// The store of the running map, or null.
    static Store* Active();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<class CustomerManager> _customerManager;
    Ref<class WorkerManager> _workerManager;
    Ref<class FactoryManager> _factoryManager;
    Ref<class FoodStackManager> _foodStackManager;
    Ref<class PathfindingManager> _pathfindingManager;
    Ref<class TutorialManager> _tutorialManager;
    Ref<class ViewCVSpot> _viewCVSpot;
    Ref<class SelfServiceArea> _selfServiceArea;
    bool _started = false;
};

} // namespace Vorlan
