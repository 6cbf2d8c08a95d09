#pragma once

#include "game/store/agents/AIController.h"

namespace ClientServerShared {
struct WorkerAIData;
struct WorkerManagerData;
} // namespace ClientServerShared

namespace Vorlan {

class AIConfig;

/// Where a worker takes goods and where it brings them.
struct WorkerJob {
    Ref<ItemStack> CollectionStack;
    Ref<ItemStack> DeliveryStack;
};

/// A hired worker, or an applicant in the hire queue. Hired, it loops for ever: ask for a job,
/// walk to the goods, take them, walk to where they are needed, put them down.
class WorkerAI : public AIController {
public:
    bool IsHired() const { return _isHired; }
    bool IsInHireQueue() const { return _isInHireQueue; }

    void Init(Store& store, const AIConfig* aiConfig) override;
    void Load(const ClientServerShared::WorkerAIData& data);
    ClientServerShared::WorkerAIData GetSaveData() const;
    void QueueForJob();
    void Hire();
    void RejectForJob();

private:
    Routine QueueForJobRoutine();
    Routine HireRoutine();
    Routine RejectedForJobRoutine();
    Routine WorkRoutine();
    /// Walks to a stack and trades with it by the character's own rules until the trading stops.
    Routine VisitStackRoutine(Ref<ItemStack> stack, bool collecting);

    bool _isHired = false;
    bool _isInHireQueue = false;
};

/// Spawns applicants into the hire queue, and hands out jobs: finished goods to the customers
/// first, then raw goods to the emptiest station input.
class WorkerManager : public Component {
public:
    static constexpr int MaxWorkers = 20;

    void Describe(Fields& fields) override;
    Ref<SceneObject> PotentialHireDespawnPoint() const { return _potentialHireDespawnPoint; }
    Ref<SceneObject> JustHiredPoint() const { return _justHiredPoint; }
    Ref<AIQueue> JobQueue() const { return _jobQueue; }
    const std::vector<Ref<WorkerAI>>& Workers() const { return _workers; }
    float WorkerCount() const { return float(_workers.size()); }
    float TimeSinceLastWorkerSpawned() const { return Time::Since(_timeOfLastWorkerSpawned); }

    void Init(class Store& store);
    WorkerAI* SpawnNewPotentialHire(const AIConfig* aiConfig);
    WorkerAI* GetFirstInHireQueue() const;
    void DespawnWorker(WorkerAI& worker);
    std::optional<WorkerJob> GetJob(const WorkerAI& worker);
    /// A stack with room that takes goods of this kind: the customers' counter for products, a
    /// station's input, a pallet of that kind, or else the loading dock. Null when none has room.
    Ref<ItemStack> GetDropStack(const WorldItem& item) const;
    void Load(const ClientServerShared::WorkerManagerData& data);
    ClientServerShared::WorkerManagerData Save() const;
    int GetStacksThatNeedItemsCount() const;
    /// One frame of applicant spawning.
    void Tick();

protected:
    void Update() override { Tick(); }

private:
    std::optional<WorkerJob> GetTakeFoodToCustomerJob(int strength);
    std::optional<WorkerJob> GetFoodStackJob();
    Ref<ItemStack> GetStackThatHasItem(const std::string& kind) const;
    WorkerAI* SpawnWorker(const AIConfig* aiConfig, Vector3 at);

    Ref<SceneObject> _potentialHireSpawnPoint;
    Ref<SceneObject> _potentialHireDespawnPoint;
    Ref<SceneObject> _justHiredPoint;
    /// Where surplus goods go out with the delivery van.
    Ref<ItemStack> _surplusStack;
    Ref<AIQueue> _jobQueue;
    std::vector<Ref<WorkerAI>> _workers;
    double _timeOfLastWorkerSpawned = 0;
    Ref<class Store> _store;
};

} // namespace Vorlan
