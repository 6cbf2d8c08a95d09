/*
 * Runs customers from spawn to despawn. The manager's Tick spawns them at the pace of the
 * factory's output and sends the first in the collection queue to the counter. Each customer runs
 * a chain of routines: wait near the kiosks, reserve a place and order, queue for food, collect
 * it, pay and leave. The stage set along the way feeds back into the manager, which leaves
 * departing customers out when it decides whether there is room for another.
 */
#include "game/store/agents/CustomerAI.h"

#include "engine/base/Random.h"
#include "engine/scene/Pool.h"
#include "game/store/Store.h"
#include "game/store/agents/SelfServiceKiosk.h"
#include "game/store/config/AIConfig.h"
#include "game/store/config/GameConfig.h"
#include "game/store/config/PrefabsConfig.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/core/GameHooks.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/world/tutorial/TutorialManager.h"

namespace Vorlan {

VORLAN_COMPONENT(CustomerAI);
VORLAN_COMPONENT(CustomerManager);

// Null until Init has set the store, so callers test it.
Ref<CustomerManager> CustomerAI::Manager() const {
    return _store ? _store->CustomerManager() : nullptr;
}

void CustomerAI::OrderFoodFromKiosk() { StartRoutine(WaitForKioskRoutine()); }

// The routine keeps a reference of its own to the stack, which lets it notice after a wait that
// the stack is gone.
void CustomerAI::CollectFood(ItemStack& stack) { StartRoutine(CollectFoodRoutine(&stack)); }

Routine CustomerAI::WaitForKioskRoutine() {
    _stage = Stage::Arriving;
    if (const Ref<CustomerManager> manager = Manager()) {
        const Vector3 point = manager->GetRandomPointInKioskWaitingArea();
        Routine walk = MoveToPositionRoutine(point);
        co_await walk;
    }
    StartRoutine(OrderFoodFromKioskRoutine());
}

Routine CustomerAI::OrderFoodFromKioskRoutine() {
    _stage = Stage::LookingForKiosk;
    Ref<SelfServiceKiosk> kiosk;
    Ref<SceneObject> place;
    bool front = false;
    // Polls once a second until a place is reserved, the front being tried before the back. There
    // is no limit on the tries, so the customer stays in this stage while the kiosks are full.
    while (!place) {
        kiosk = _store && _store->SelfServiceArea() ? _store->SelfServiceArea()->GetFreeKiosk()
                                                    : nullptr;
        if (kiosk) {
            place = kiosk->GetAndReserveFrontPosition();
            // Remembered because the place must later be released by the matching call, and only
            // the customer in front changes the kiosk's screen.
            front = place != nullptr;
            if (!place)
                place = kiosk->GetAndReserveBackPosition();
        }
        if (!place)
            co_await WaitSeconds(1);
    }
    _stage = Stage::Ordering;
    // Read before the walk, as the place may be gone by its end; that is why it is tested again
    // before the customer turns.
    const Vector3 spot = place->Position();
    Routine walk = MoveToPositionRoutine(spot);
    co_await walk;
    if (place)
        _character->FaceDirection(place->Forward());
    co_await WaitSeconds(1);
    if (front && kiosk)
        kiosk->ShowScreen(SelfServiceKiosk::KioskScreenType::Ordering);
    co_await WaitSeconds(5);
    // The reservation is given back once the order is finished, before the customer walks off, so
    // the next one can use the place.
    if (kiosk) {
        if (front) {
            kiosk->ShowScreen(SelfServiceKiosk::KioskScreenType::Confirmed);
            kiosk->FinishedWithFront();
        } else {
            kiosk->FinishedWithBack();
        }
    }
    _stage = Stage::WaitingForFood;
    const Ref<CustomerManager> manager = Manager();
    if (!manager)
        co_return;
    // If food is ready and nobody is queued, the detour through the waiting area is skipped.
    // Otherwise the customer joins the queue only after that walk, so the order of arrival there
    // counts, not the order of ordering.
    if (manager->IsQueueForCollection()) {
        const Vector3 wait = manager->GetRandomPointInWaitingArea();
        Routine toWaitingArea = MoveToPositionRoutine(wait);
        co_await toWaitingArea;
        if (manager->CollectionStack())
            _character->FaceDirection(
                (manager->CollectionStack()->Object().Position() - _character->Object().Position())
                    .WithY(0)
                    .Normalized());
    }
    manager->QueueForCollection(*this);
    co_await NextFrame();
}

Routine CustomerAI::CollectFoodRoutine(Ref<ItemStack> stack) {
    _stage = Stage::Collecting;
    // The manager saw items when it sent the customer, but they may have been taken since, so this
    // waits for the next one.
    co_await WaitUntil([&stack] { return !stack || stack->HasItems(); });
    if (!stack)
        co_return;
    // Taken off the stack before the walk, so nobody else can be given the same product meanwhile.
    const Ref<WorldItem> item = stack->GetAndRemoveHighestItem();
    const Vector3 pickUp = item->Object().Position() + Vector3(0, 0, 0.5f);
    // The product is this customer's from now on, so it must get there: pushing through the
    // crowd that waits at the counter can jam for good and leave the product lying loose.
    _character->SetCollideWithOtherObjects(false);
    Routine walk = MoveToPositionRoutine(pickUp);
    co_await walk;
    // Tested again because the item could have disappeared during the walk.
    if (item && _character->HeldItemStack())
        _character->HeldItemStack()->AddItem(*item, true);
    co_await WaitSeconds(0.35f);
    GameHooks::Track(&Analytics::AnalyticsService::TrackSoldItem, item);
    GiveMoney();
    // From here on the customer no longer counts as in service, so a new one may spawn while this
    // one is still walking out.
    _stage = Stage::Leaving;
    // Without a despawn point the walk is skipped and the customer is removed where it stands.
    if (const Ref<CustomerManager> manager = Manager();
        manager && manager->CustomerDespawnPoint()) {
        const Vector3 exit = manager->CustomerDespawnPoint()->Position();
        Routine leave = MoveToPositionRoutine(exit);
        co_await leave;
    }
    if (const Ref<CustomerManager> manager = Manager())
        manager->DespawnCustomer(*this);
}

void CustomerAI::GiveMoney() {
    const Ref<CustomerManager> manager = Manager();
    const PrefabsConfig& prefabs = PrefabsConfig::Get();
    if (!manager || !manager->CashStack() || !prefabs.CashWorldItemPrefab)
        return;
    const Vector3 at = _character->Object().Position() + Vector3::Up;
    const Ref<WorldItem> cash = Pool::Spawn(prefabs.CashWorldItemPrefab, at);
    cash->Init();
    GameHooks::PlaySoundAt("GiveCash", _character->Object().Position());
    const Vector3 toStack = (manager->CashStack()->Object().Position() - at).Normalized();
    // Thrown mostly upwards: with the cash stack straight along x, the sum (1, 3, 0) times 2.5
    // gives (2.5, 7.5, 0).
    cash->MakeDynamic((Vector3::Up * 3 + toStack) * 2.5f, 5);
    // This delayed add is what puts the cash on the stack, so the throw need not land there.
    cash->AddToHolderAfterDelay(*manager->CashStack(), 1.5f);
}

void CustomerManager::Describe(Fields& fields) {
    fields("collectionStack", _collectionStack);
    fields("cashStack", _cashStack);
    fields("customerSpawnPoint", _customerSpawnPoint);
    fields("customerDespawnPoint", _customerDespawnPoint);
    fields("customerKioskWaitingArea", _customerKioskWaitingArea);
    fields("customerCollectionWaitingArea", _customerCollectionWaitingArea);
    fields("customerCollectionWaitingArea2", _customerCollectionWaitingArea2);
}

void CustomerManager::Init(class Store& store) { _store = &store; }

// True when a customer has to wait: there is no stack, no food on it, or somebody is ahead.
bool CustomerManager::IsQueueForCollection() const {
    return !_collectionStack || !_collectionStack->HasItems() || !_collectionQueue.empty();
}

void CustomerManager::Tick() {
    if (!_store || !_store->TutorialManager() ||
        !_store->TutorialManager()->AllTutorialBuildablesBuilt())
        return;
    _customerSpawnRate = GameConfig::Get().CustomerSpawnRate;
    // The rate is used as the seconds between spawns, hence the inverse: an output of 0.25 per
    // second gives a customer every 4 seconds. With no output the configured value stays, which
    // also avoids dividing by zero.
    if (_store->FactoryManager() && _store->FactoryManager()->OutputPotentialPerSecond() > 0)
        _customerSpawnRate = 1 / _store->FactoryManager()->OutputPotentialPerSecond();
    // Destroyed customers are removed first, so they do not use up places in the size test below.
    std::erase_if(_customers, [](const Ref<CustomerAI>& customer) { return !customer; });
    if (TimeSinceLastCustomerSpawned() > _customerSpawnRate &&
        int(_customers.size()) < MaxCustomers && CustomersInService() < CustomerCapacity())
        SpawnNewCustomer();
    std::erase_if(_collectionQueue, [](const Ref<CustomerAI>& customer) { return !customer; });
    // Food is handed out only when the stack has been left alone for a moment, 0.5 seconds after
    // an addition and 1 second after a removal, which spaces the customers out.
    if (!_collectionQueue.empty() && _collectionStack && _collectionStack->HasItems() &&
        _collectionStack->TimeSinceLastAddToStack() > 0.5f &&
        _collectionStack->TimeSinceLastRemoveFromStack() > 1) {
        const Ref<CustomerAI> customer = _collectionQueue.front();
        // Removed from the queue before being sent, so the next Tick cannot send the same customer
        // twice.
        _collectionQueue.pop_front();
        customer->CollectFood(*_collectionStack);
    }
}

int CustomerManager::CustomerCapacity() const {
    const Ref<SelfServiceArea> area = _store ? _store->SelfServiceArea() : nullptr;
    const int kiosks = area ? area->KiosksBuiltCount() : 0;
    // No built kiosks gives a capacity of 0, so nobody spawns; more kiosks raise it up to
    // MaxCustomers.
    return std::min(MaxCustomers, kiosks * CustomersPerKiosk);
}

int CustomerManager::CustomersInService() const {
    return int(std::count_if(_customers.begin(), _customers.end(), [](const Ref<CustomerAI>& c) {
        return c && c->CurrentStage() != CustomerAI::Stage::Leaving;
    }));
}

CustomerAI* CustomerManager::SpawnNewCustomer() {
    const PrefabsConfig& prefabs = PrefabsConfig::Get();
    if (!prefabs.CustomerAIPrefab || !_store)
        return nullptr;
    const Vector3 at = _customerSpawnPoint ? _customerSpawnPoint->Position() : Object().Position();
    const Ref<CustomerAI> customer = Pool::Spawn(prefabs.CustomerAIPrefab, at, {}, &Object());
    // Init must come before the order, whose routines reach the manager and the kiosks through the
    // store it sets.
    customer->Init(*_store, AllAIConfig::Get().AICustomerConfig);
    customer->OrderFoodFromKiosk();
    _customers.push_back(customer);
    _timeOfLastCustomerSpawned = Time::Now();
    return customer;
}

void CustomerManager::DespawnCustomer(CustomerAI& customer) {
    // The object goes back to the pool, so its hand is emptied first; a reused customer would
    // otherwise appear still holding the old product.
    if (customer.Character() && customer.Character()->HeldItemStack())
        customer.Character()->HeldItemStack()->RemoveAllItems();
    std::erase_if(_customers,
                  [&](const Ref<CustomerAI>& known) { return !known || known == &customer; });
    Pool::Despawn(customer.Object());
}

Vector3 CustomerManager::RandomPointIn(const Ref<SceneObject>& box) {
    if (!box)
        return {};
    // The box's local space runs from -0.5 to 0.5, so its transform scales the point to the real
    // area. A missing box gives the origin.
    return box->TransformPoint({Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)});
}

Vector3 CustomerManager::GetRandomPointInKioskWaitingArea() const {
    return RandomPointIn(_customerKioskWaitingArea);
}

Vector3 CustomerManager::GetRandomPointInWaitingArea() const {
    // A draw of 0.8 picks the second area and 0.5 the first, so about three in ten go to the
    // second; without a second area, everyone goes to the first.
    return RandomPointIn(Random::Value() > 0.7f && _customerCollectionWaitingArea2
                             ? _customerCollectionWaitingArea2
                             : _customerCollectionWaitingArea);
}

} // namespace Vorlan
