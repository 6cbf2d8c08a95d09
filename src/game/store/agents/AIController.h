#pragma once

#include "game/store/characters/Character.h"

#include <deque>

namespace ClientServerShared {
struct AIControllerData;
}

namespace Vorlan {

class AIConfig;
class ItemStack;
class PathAgent;
class Store;

/// The character of an AI agent, which walks by its path agent.
class AICharacter : public Character {
public:
    Ref<PathAgent> AI() const;
    void SetCollideWithOtherObjects(bool collide) override;
};

/// The base of the agents' behaviour: customers and workers. It offers the walks that their
/// routines chain.
class AIController : public Component {
public:
    Ref<AICharacter> Character() const { return _character; }
    const AIConfig* GetAIConfig() const { return _aiConfig; }
    bool Saveable() const { return _savable; }
    int QueueIndex() const { return _queueIndex; }
    void SetQueueIndex(int index) { _queueIndex = index; }

    virtual void Init(Store& store, const AIConfig* aiConfig);
    void Load(const ClientServerShared::AIControllerData& data);
    /// Moves up to another place in a queue.
    void MoveToNewPointInQueue(Vector3 point, int index);
    void MoveToPosition(Vector3 worldPosition);
    void AllowRepathing(bool allow);
    Vector3 GetRandomPointOnGraph() const;

    Routine MoveToPositionRoutine(Vector3 worldPosition);
    Routine MoveToStackRoutine(Ref<ItemStack> itemStack);
    Routine MoveToNewPointInQueueRoutine(Vector3 point);

protected:
    void OnCreate() override;
    /// Walks to `destination` until the agent is within `reach` of the end of its path.
    Routine WalkRoutine(Vector3 destination, float reach);

    Ref<AICharacter> _character;
    const AIConfig* _aiConfig = nullptr;
    bool _savable = true;
    int _queueIndex = 0;
    Ref<Store> _store;

private:
    RoutineHandle _queueWalk;
};

/// A single file of agents at evenly spaced places along the queue object's z axis; only the
/// head may leave, and the others then move up.
class AIQueue : public Component {
public:
    struct QueuePosition {
        int Index;
        Vector3 Position;
    };

    void Describe(Fields& fields) override;
    bool HasFreeSpots() const { return int(_aiInQueue.size()) < _totalRows; }
    int Count() const { return int(_aiInQueue.size()); }
    AIController* GetFirstInQueue() const;
    /// Callers test `HasFreeSpots` first.
    QueuePosition JoinQueue(AIController& ai);
    void RemoveFromQueue(AIController& ai);
    Vector3 GetWorldSpotInQueue(int index) const;
    QueuePosition GetFreePositionInQueue(int index) const {
        return {index, GetWorldSpotInQueue(index)};
    }

private:
    int _totalRows = 10;
    std::deque<Ref<AIController>> _aiInQueue;
};

/// Rescans the navigation graph when the store loads and whenever a station is built, so that
/// agents walk around new stations.
class PathfindingManager : public Component {
public:
    void Init(Store& store);
    void RefreshPathfinding();
    void RefreshPathfinding(class Buildable*) { RefreshPathfinding(); }

private:
    Routine ScanRoutine();

    Ref<Store> _store;
    bool _scanPending = false;
};

} // namespace Vorlan
