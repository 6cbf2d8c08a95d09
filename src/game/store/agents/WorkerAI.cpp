/*
 * Takes workers from application to daily work. Tick sends applicants into the hire queue at
 * intervals; Hire takes one out of it and ends in an endless work loop, while RejectForJob walks
 * one out and despawns it. In the loop a worker asks the manager for a job, which is a pair of
 * stacks, and visits the first and then the second. The goods themselves move by the character's
 * own trading, which the routines here switch on at a stop and off for the walk. The manager's
 * Init must run before anything is spawned, since workers are given its store.
 */
#include "game/store/agents/WorkerAI.h"

#include "engine/base/Log.h"

#include "engine/scene/Pool.h"
#include "game/store/Store.h"
#include "game/store/agents/SelfServiceKiosk.h"
#include "game/store/config/AIConfig.h"
#include "game/store/config/GameConfig.h"
#include "game/store/config/PrefabsConfig.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/items/CombinedWorldItem.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/pallets/Pallet.h"
#include "shared/StoreData.h"
#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(WorkerAI);
VORLAN_COMPONENT(WorkerManager);

namespace {
/// An end stack is not handed out again for this long, an input stack for the second.
constexpr float EndStackMark = 4, InputStackMark = 2;
/// A worker leaves a stop this long after its last trade there.
constexpr float LeaveAfter = 0.5f;
} // namespace

// Both flags are cleared after the base set-up, so a worker taken from the pool starts as neither
// hired nor queued. Load and the hiring calls set them later, so Init has to come first.
void WorkerAI::Init(Store& store, const AIConfig* aiConfig) {
    AIController::Init(store, aiConfig);
    _isHired = false;
    _isInHireQueue = false;
}

void WorkerAI::Load(const ClientServerShared::WorkerAIData& data) {
    AIController::Load(data);
    _isHired = data.IsHired;
    _isInHireQueue = data.IsInHireQueue;
    // A hired worker goes straight back to work, without the walk to the hire point. An applicant
    // only gets its flags here; WorkerManager::Load makes it join the queue afterwards.
    if (_isHired)
        StartRoutine(WorkRoutine());
}

ClientServerShared::WorkerAIData WorkerAI::GetSaveData() const {
    ClientServerShared::WorkerAIData data;
    if (_aiConfig)
        data.ConfigID = _aiConfig->ID;
    // The character's position is preferred over that of this object. WorkerManager::Load passes
    // the saved value to SpawnWorker as the starting point.
    data.Position = _character ? _character->Object().Position() : Object().Position();
    data.IsHired = _isHired;
    data.IsInHireQueue = _isInHireQueue;
    if (_isInHireQueue)
        data.QueueIndex = _queueIndex;
    return data;
}

void WorkerAI::QueueForJob() { StartRoutine(QueueForJobRoutine()); }

void WorkerAI::Hire() {
    if (_isHired)
        Log::Error("Trying to hire a worker that is already hired");
    // The flags change at once, before the walk in HireRoutine. A save made during that walk
    // therefore records a hired worker, and loading it starts the work loop.
    _isHired = true;
    _isInHireQueue = false;
    StartRoutine(HireRoutine());
}

void WorkerAI::RejectForJob() {
    _isInHireQueue = false;
    // Keeps someone who is already walking out from being saved as part of the staff.
    _savable = false;
    StartRoutine(RejectedForJobRoutine());
}

Routine WorkerAI::QueueForJobRoutine() {
    _isInHireQueue = true;
    const Ref<WorkerManager> manager = _store ? _store->WorkerManager() : nullptr;
    if (!manager || !manager->JobQueue())
        co_return;
    // The queue returns both a standing point and an index; the index is kept because GetSaveData
    // writes it for applicants.
    const AIQueue::QueuePosition place = manager->JobQueue()->JoinQueue(*this);
    _queueIndex = place.Index;
    MoveToNewPointInQueue(place.Position, place.Index);
}

Routine WorkerAI::HireRoutine() {
    _character->SetCollideWithOtherObjects(false);
    const Ref<WorkerManager> manager = _store ? _store->WorkerManager() : nullptr;
    // Leaving the queue before the walk opens the place for the next applicant while this worker
    // is still on its way.
    if (manager && manager->JobQueue())
        manager->JobQueue()->RemoveFromQueue(*this);
    if (manager && manager->JustHiredPoint()) {
        const Vector3 point = manager->JustHiredPoint()->Position();
        Routine walk = MoveToPositionRoutine(point);
        co_await walk;
    }
    StartRoutine(WorkRoutine());
}

Routine WorkerAI::RejectedForJobRoutine() {
    const Ref<WorkerManager> manager = _store ? _store->WorkerManager() : nullptr;
    if (manager && manager->JobQueue())
        manager->JobQueue()->RemoveFromQueue(*this);
    if (manager && manager->PotentialHireDespawnPoint()) {
        const Vector3 point = manager->PotentialHireDespawnPoint()->Position();
        Routine walk = MoveToPositionRoutine(point);
        co_await walk;
    }
    // Despawning has to be the last step, since the routine belongs to the worker that it gives
    // back to the pool.
    if (manager)
        manager->DespawnWorker(*this);
}

Routine WorkerAI::VisitStackRoutine(Ref<ItemStack> stack, bool collecting) {
    // Trading stays off on the way, so the hand neither gains nor loses goods at stacks the worker
    // passes.
    _character->SetCanUseOwnStack(false);
    Routine walk = MoveToStackRoutine(stack);
    co_await walk;
    co_await WaitSeconds(0.5f);
    // Standing at its stop, the worker trades by the character's own rule, through its magnet's
    // trigger, until its hand has been quiet for a while.
    _character->SetCanUseOwnStack(true);
    const Ref<ItemStack> hand = _character->HeldItemStack();
    // The quiet time runs from the hand's last trade, which may lie long before this visit.
    // Arrival is timed separately so that the worker stays at least half a second and gives the
    // first trade a chance. For example, if the last item moves 1.2 seconds after arrival, the
    // worker leaves just after 1.7; if nothing moves, just after 0.5.
    const double arrived = Time::Now();
    while (stack && hand) {
        const float quiet =
            collecting ? hand->TimeSinceLastAddToStack() : hand->TimeSinceLastRemoveFromStack();
        if (Time::Since(arrived) > 0.5f && quiet > LeaveAfter)
            break;
        co_await NextFrame();
    }
    _character->SetCanUseOwnStack(false);
}

Routine WorkerAI::WorkRoutine() {
    _character->SetCollideWithOtherObjects(false);
    const Ref<ItemStack> hand = _character->HeldItemStack();
    while (true) {
        const Ref<WorkerManager> manager = _store ? _store->WorkerManager() : nullptr;
        // Goods that the last stop refused are taken first to a stack that takes them, so that a
        // worker's hand never stays stuck; the job order is otherwise kept.
        if (const WorldItem* held = hand->GetHighestItem()) {
            // The item on top decides where the hand goes, and no new job is asked for until the
            // hand is empty. If the goods are of several kinds, each pass may lead to a different
            // stack.
            const Ref<ItemStack> drop = manager ? manager->GetDropStack(*held) : nullptr;
            // No stack takes the item now, so the worker keeps it and asks again in a second, when
            // room may have opened.
            if (!drop) {
                co_await WaitSeconds(1);
                continue;
            }
            Routine visit = VisitStackRoutine(drop, false);
            co_await visit;
            continue;
        }
        const std::optional<WorkerJob> job = manager ? manager->GetJob(*this) : std::nullopt;
        if (!job) {
            co_await WaitSeconds(1);
            continue;
        }
        if (const WorldItem* offered = job->CollectionStack->GetHighestItem()) {
            // Restricts the hand to the kind on offer before the worker arrives, so that it picks
            // up what the delivery stack is meant to get.
            hand->SetAllowedItem(*offered);
            Routine visit = VisitStackRoutine(job->CollectionStack, true);
            co_await visit;
        }
        // Others may have emptied the stack during the walk. With nothing to deliver, the worker
        // asks for a new job instead of walking on.
        if (!hand->HasItems())
            continue;
        Routine visit = VisitStackRoutine(job->DeliveryStack, false);
        co_await visit;
        // The delivery stack did not take everything. After a pause, the next pass sends the rest
        // wherever GetDropStack finds room.
        if (hand->HasItems())
            co_await WaitSeconds(1);
    }
}

void WorkerManager::Describe(Fields& fields) {
    fields("potentialHireSpawnPoint", _potentialHireSpawnPoint);
    fields("potentialHireDespawnPoint", _potentialHireDespawnPoint);
    fields("justHiredPoint", _justHiredPoint);
    fields("jobQueue", _jobQueue);
    fields("surplusStack", _surplusStack);
}

Ref<ItemStack> WorkerManager::GetDropStack(const WorldItem& item) const {
    if (!_store)
        return nullptr;
    // The order of the candidates is the order of preference: the first that is unlocked and
    // accepts the item wins. Pallets are listed just when they already hold this item, and the
    // surplus stack comes last so that goods go there when nothing else takes them. Null entries
    // are allowed, as the final loop skips them.
    std::vector<Ref<ItemStack>> candidates;
    if (_store->SelfServiceArea())
        candidates.push_back(_store->SelfServiceArea()->FoodDropOffStack());
    if (_store->FactoryManager())
        for (const Ref<ConveyorWorker>& station : _store->FactoryManager()->ConveyorWorkers())
            if (station && station->IsBuilt())
                candidates.push_back(station->InputStack());
    if (_store->FoodStackManager())
        for (const Ref<Pallet>& pallet : _store->FoodStackManager()->Pallets())
            if (pallet && pallet->IsBuilt() && pallet->ItemStack() &&
                pallet->ItemStack()->HasItem(item))
                candidates.push_back(pallet->ItemStack());
    candidates.push_back(_surplusStack);
    for (const Ref<ItemStack>& stack : candidates)
        if (stack && !stack->IsLocked() && stack->CanAccept(item))
            return stack;
    return nullptr;
}

void WorkerManager::Init(class Store& store) { _store = &store; }

void WorkerManager::Tick() {
    std::erase_if(_workers, [](const Ref<WorkerAI>& worker) { return !worker; });
    // NewHireSpawnRate acts as the least time between two spawns, so a larger value means fewer
    // applicants. Hired workers and applicants share the limit: with 18 hired and 2 in the queue,
    // nobody new comes. The check for an empty config list guards the random pick below.
    if (TimeSinceLastWorkerSpawned() > GameConfig::Get().NewHireSpawnRate &&
        _workers.size() < MaxWorkers && _jobQueue && _jobQueue->HasFreeSpots() &&
        !AllAIConfig::Get().GenericWorkers.empty())
        SpawnNewPotentialHire(AllAIConfig::Get().GetRandomGenericWorker());
}

WorkerAI* WorkerManager::SpawnWorker(const AIConfig* aiConfig, Vector3 at) {
    const PrefabsConfig& prefabs = PrefabsConfig::Get();
    if (!prefabs.WorkerAIPrefab || !_store)
        return nullptr;
    // The worker is initialised before it joins the list, so code that walks _workers finds it
    // with its store and config set.
    const Ref<WorkerAI> worker = Pool::Spawn(prefabs.WorkerAIPrefab, at, {}, &Object());
    worker->Init(*_store, aiConfig);
    _workers.push_back(worker);
    return worker;
}

WorkerAI* WorkerManager::SpawnNewPotentialHire(const AIConfig* aiConfig) {
    const Vector3 at =
        _potentialHireSpawnPoint ? _potentialHireSpawnPoint->Position() : Object().Position();
    WorkerAI* worker = SpawnWorker(aiConfig, at);
    if (worker)
        worker->QueueForJob();
    // The time is set even when nothing was spawned, so a failed attempt is repeated after the
    // full interval and not on the next frame.
    _timeOfLastWorkerSpawned = Time::Now();
    return worker;
}

WorkerAI* WorkerManager::GetFirstInHireQueue() const {
    AIController* head = _jobQueue ? _jobQueue->GetFirstInQueue() : nullptr;
    if (!head)
        return nullptr;
    // The queue holds plain AIControllers, hence the cast. The result is null both for an empty
    // queue and for a head that is not a worker.
    auto* worker = dynamic_cast<WorkerAI*>(head);
    if (!worker)
        Log::Error("AI in hire queue is not a worker!");
    return worker;
}

void WorkerManager::DespawnWorker(WorkerAI& worker) {
    // The hand is emptied first so that its goods do not stay with an object that goes back to the
    // pool. The list entry goes next, before the object itself is given up.
    if (worker.Character() && worker.Character()->HeldItemStack())
        worker.Character()->HeldItemStack()->RemoveAllItems();
    std::erase_if(_workers, [&](const Ref<WorkerAI>& known) { return !known || known == &worker; });
    Pool::Despawn(worker.Object());
}

std::optional<WorkerJob> WorkerManager::GetJob(const WorkerAI& worker) {
    // A worker without a config counts as strength 1, so a single finished item is enough to send
    // it.
    const int strength = worker.GetAIConfig() ? worker.GetAIConfig()->Strength : 1;
    if (std::optional<WorkerJob> job = GetTakeFoodToCustomerJob(strength))
        return job;
    return GetFoodStackJob();
}

std::optional<WorkerJob> WorkerManager::GetTakeFoodToCustomerJob(int strength) {
    if (!_store || !_store->FactoryManager() || !_store->SelfServiceArea() ||
        !_store->SelfServiceArea()->FoodDropOffStack())
        return std::nullopt;
    // Strength is the least number of items worth a trip. The loop does not stop at a match, so
    // the last stack that qualifies is taken: at strength 3, with stacks of 5, 2 and 4, the one
    // with 4 is chosen.
    Ref<ItemStack> chosen;
    for (const Ref<ItemStack>& stack : _store->FactoryManager()->GetConveyorEndStacks())
        if (stack->ItemsInStack() >= strength &&
            stack->TimeSinceLastMarkedByWorker() > EndStackMark)
            chosen = stack;
    if (!chosen)
        return std::nullopt;
    // The mark hides this stack from further jobs for EndStackMark seconds, so workers asking at
    // nearly the same time are sent to different stacks.
    chosen->MarkByWorker();
    return WorkerJob{chosen, _store->SelfServiceArea()->FoodDropOffStack()};
}

std::optional<WorkerJob> WorkerManager::GetFoodStackJob() {
    if (!_store || !_store->FactoryManager())
        return std::nullopt;
    Ref<ItemStack> delivery;
    std::string kind;
    for (const Ref<ConveyorWorker>& station : _store->FactoryManager()->ConveyorWorkers()) {
        const Ref<ItemStack> input = station ? station->InputStack() : nullptr;
        if (!station->IsBuilt() || !input)
            continue;
        // A station is judged by the first kind its input allows. It is passed over if no built
        // pallet holds that kind, as the trip would bring nothing.
        const std::string wanted = input->FirstAllowedId();
        if (wanted.empty() || !GetStackThatHasItem(wanted) ||
            input->TimeSinceLastMarkedByWorker() <= InputStackMark)
            continue;
        // Finds the input with the fewest items. The strict comparison keeps the earlier station
        // on a tie: with 4, 1 and 1 items, the second is chosen.
        if (!delivery || input->ItemsInStack() < delivery->ItemsInStack()) {
            delivery = input;
            kind = wanted;
        }
    }
    if (!delivery) {
        Log::Error("Could not find a delivery stack for job");
        return std::nullopt;
    }
    const Ref<ItemStack> collection = GetStackThatHasItem(kind);
    if (!collection) {
        Log::Error("Could not find a collection stack for item '{}'", kind);
        return std::nullopt;
    }
    // Marked only now that both ends of the job are known, so a failed search does not block the
    // input. The pallet is left unmarked, and several workers may fetch from it at once.
    delivery->MarkByWorker();
    return WorkerJob{collection, delivery};
}

Ref<ItemStack> WorkerManager::GetStackThatHasItem(const std::string& kind) const {
    if (!_store || !_store->FoodStackManager())
        return nullptr;
    for (const Ref<Pallet>& pallet : _store->FoodStackManager()->Pallets()) {
        if (!pallet || !pallet->IsBuilt() || !pallet->ItemStack())
            continue;
        // Looks through the whole pallet and not just its top item. The first built pallet with a
        // match is returned, in list order, however few items it has.
        for (const Ref<WorldItem>& item : pallet->ItemStack()->Items())
            if (item && item->ID() == kind)
                return pallet->ItemStack();
    }
    return nullptr;
}

int WorkerManager::GetStacksThatNeedItemsCount() const {
    if (!_store || !_store->FactoryManager())
        return 0;
    // Counts the built stations, whatever their inputs hold at the moment.
    return int(std::ranges::count_if(
        _store->FactoryManager()->ConveyorWorkers(),
        [](const Ref<ConveyorWorker>& station) { return station && station->IsBuilt(); }));
}

void WorkerManager::Load(const ClientServerShared::WorkerManagerData& data) {
    // Applicants are gathered here and join the queue after every record has been read, in the
    // order of the records.
    std::vector<Ref<WorkerAI>> applicants;
    for (const ClientServerShared::WorkerAIData& record : data.AllWorkersData) {
        const std::string id = record.ConfigID.value_or("");
        const AIConfig* preset = AllAIConfig::Get().GetConfigFromID(id);
        // A record whose preset is no longer known is logged and dropped, and the remaining
        // workers still load.
        if (!preset) {
            Log::Error("Could not find and AIConfig with the ID '{}'", id);
            continue;
        }
        // Someone neither hired nor waiting has no role to resume, so no worker is spawned for the
        // record.
        if (!record.IsHired && !record.IsInHireQueue)
            continue;
        WorkerAI* worker = SpawnWorker(preset, record.Position);
        if (!worker)
            continue;
        worker->Load(record);
        if (record.IsInHireQueue)
            applicants.push_back(worker);
    }
    for (const Ref<WorkerAI>& applicant : applicants)
        applicant->QueueForJob();
}

ClientServerShared::WorkerManagerData WorkerManager::Save() const {
    ClientServerShared::WorkerManagerData data;
    // Leaves out rejected applicants, who stay in the list until they reach the exit.
    for (const Ref<WorkerAI>& worker : _workers)
        if (worker && worker->Saveable())
            data.AllWorkersData.push_back(worker->GetSaveData());
    return data;
}

} // namespace Vorlan
