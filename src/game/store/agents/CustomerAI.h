#pragma once

#include "game/store/agents/AIController.h"

namespace Vorlan {

class CustomerManager;
class SelfServiceKiosk;

/// A customer: waits for a kiosk, orders, waits for its product, takes it, pays with one cash
/// note thrown onto the cash pile, and leaves.
class CustomerAI : public AIController {
public:
    void OrderFoodFromKiosk();
    void CollectFood(ItemStack& stack);
    void GiveMoney();

    enum class Stage { Arriving, LookingForKiosk, Ordering, WaitingForFood, Collecting, Leaving };
    Stage CurrentStage() const { return _stage; }

private:
    Routine WaitForKioskRoutine();
    Routine OrderFoodFromKioskRoutine();
    Routine CollectFoodRoutine(Ref<ItemStack> stack);
    Ref<CustomerManager> Manager() const;

    Stage _stage = Stage::Arriving;
};

/// Sends customers in at the pace of the factory's output once the tutorial has opened the store,
/// and serves the queue of those waiting for their product, one a frame.
class CustomerManager : public Component {
public:
    static constexpr int MaxCustomers = 20;
    /// Customers in the store for each built kiosk: two ordering at it, and the few who wait
    /// for it or for their product. More would only crowd a line that cannot serve them.
    static constexpr int CustomersPerKiosk = 5;

    void Describe(Fields& fields) override;
    Ref<ItemStack> CollectionStack() const { return _collectionStack; }
    Ref<ItemStack> CashStack() const { return _cashStack; }
    Ref<SceneObject> CustomerDespawnPoint() const { return _customerDespawnPoint; }
    float TimeSinceLastCustomerSpawned() const { return Time::Since(_timeOfLastCustomerSpawned); }
    const std::vector<Ref<CustomerAI>>& Customers() const { return _customers; }
    float CustomerCount() const { return float(_customers.size()); }
    float CustomerSpawnRate() const { return _customerSpawnRate; }
    bool IsQueueForCollection() const;
    /// How many customers the built kiosks serve at once, at most `MaxCustomers`.
    int CustomerCapacity() const;
    /// Customers on their way to a kiosk or to their product, not those already leaving.
    int CustomersInService() const;

    void Init(class Store& store);
    CustomerAI* SpawnNewCustomer();
    void DespawnCustomer(CustomerAI& customer);
    void QueueForCollection(CustomerAI& customer) { _collectionQueue.push_back(&customer); }
    Vector3 GetRandomPointInKioskWaitingArea() const;
    Vector3 GetRandomPointInWaitingArea() const;
    /// One frame of spawning and serving.
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    static Vector3 RandomPointIn(const Ref<SceneObject>& box);

    Ref<ItemStack> _collectionStack;
    Ref<ItemStack> _cashStack;
    Ref<SceneObject> _customerSpawnPoint;
    Ref<SceneObject> _customerDespawnPoint;
    Ref<SceneObject> _customerKioskWaitingArea;
    Ref<SceneObject> _customerCollectionWaitingArea;
    Ref<SceneObject> _customerCollectionWaitingArea2;
    double _timeOfLastCustomerSpawned = 0;
    std::vector<Ref<CustomerAI>> _customers;
    float _customerSpawnRate = 0;
    std::deque<Ref<CustomerAI>> _collectionQueue;
    Ref<class Store> _store;
};

} // namespace Vorlan
