/*
 * Provides the movement that customers and workers build their routines on, the queue they line up
 * in, and the rescan of the navigation graph. The walks all end in WalkRoutine, which gives the
 * path agent a goal and suspends until the path is finished or none exists. AIQueue hands out
 * places and calls back into its agents to move them up. Most walks quietly do nothing without a
 * character or path agent, so a routine must not take the end of a walk as proof of arrival.
 */
#include "game/store/agents/AIController.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathAgent.h"
#include "game/store/Store.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/config/AIConfig.h"
#include "game/store/items/ItemStack.h"
#include "shared/StoreData.h"

namespace Vorlan {

VORLAN_COMPONENT(AICharacter);
VORLAN_COMPONENT(AIQueue);
VORLAN_COMPONENT(PathfindingManager);

Ref<PathAgent> AICharacter::AI() const { return Get<PathAgent>(); }

void AICharacter::SetCollideWithOtherObjects(bool collide) {
    Character::SetCollideWithOtherObjects(collide);
    // Gravity goes along with collision, since an agent that collides with nothing may have no
    // floor to hold it up.
    if (const Ref<PathAgent> agent = AI())
        agent->useGravity = collide;
}

void AIController::OnCreate() { _character = Get<AICharacter>(); }

// A null config changes nothing. Otherwise the queue index and the character are reset, which
// matters because a pooled agent can come here again with values from its last use.
void AIController::Init(Store& store, const AIConfig* aiConfig) {
    if (!aiConfig) {
        Log::Error("AIConfig is null passed into AIController");
        return;
    }
    _aiConfig = aiConfig;
    _store = &store;
    _savable = true;
    _queueIndex = 0;
    if (!_character)
        return;
    _character->Init(false, aiConfig->Name);
    _character->Reset(_character->Object().Position(), _character->Object().Rotation());
    _character->SetAsMoveable();
    if (const Ref<PathAgent> agent = _character->AI()) {
        agent->speed = aiConfig->MaxSpeed;
        // The path agent is given the position as well, so that it starts from where the character
        // now stands.
        agent->Teleport(_character->Object().Position());
    }
    if (const Ref<ItemStack> hand = _character->HeldItemStack()) {
        hand->SetStackLimit(aiConfig->Strength);
        hand->ShowRequiredItemUI(false);
        hand->SetAllowAllItems(true);
    }
    _character->SetCanUseOwnStack(false);
    if (_character->CharacterOutfit() && !aiConfig->Outfits.empty())
        _character->CharacterOutfit()->SetOutfit(aiConfig->GetRandomOutfit());
}

// Only the position is taken from the record. The outfit is drawn at random again, and only if
// Init has already set the config, so Init has to run first.
void AIController::Load(const ClientServerShared::AIControllerData& data) {
    if (!_character)
        return;
    _character->Object().SetPosition(data.Position);
    if (const Ref<PathAgent> agent = _character->AI())
        agent->Teleport(data.Position);
    if (_aiConfig && _character->CharacterOutfit() && !_aiConfig->Outfits.empty())
        _character->CharacterOutfit()->SetOutfit(_aiConfig->GetRandomOutfit());
}

void AIController::MoveToPosition(Vector3 worldPosition) {
    if (const Ref<PathAgent> agent = _character ? _character->AI() : nullptr) {
        agent->SetDestination(worldPosition);
        agent->SearchPath();
    }
}

void AIController::AllowRepathing(bool allow) {
    // Repathing is not switched off but made very rare, by raising the interval from 5 to 999.
    if (const Ref<PathAgent> agent = _character ? _character->AI() : nullptr)
        agent->repathRate = allow ? 5.f : 999.f;
}

Vector3 AIController::GetRandomPointOnGraph() const {
    const Ref<GridGraph> graph = GridGraph::First();
    const std::optional<Vector3> cell = graph ? graph->WalkableCell(Random::Value()) : std::nullopt;
    if (!cell)
        return Object().Position();
    // The offset stays within half a cell each way, so the point remains in the chosen cell: a
    // cell size of 1 gives -0.5 to 0.5 on x and z. Without a graph or a walkable cell the agent's
    // own position is returned above.
    const float half = graph->CellSize() / 2;
    return *cell + Vector3(Random::Range(-half, half), 0, Random::Range(-half, half));
}

Routine AIController::WalkRoutine(Vector3 destination, float reach) {
    const Ref<PathAgent> agent = _character ? _character->AI() : nullptr;
    if (!agent)
        co_return;
    agent->endReachedDistance = reach;
    agent->SetDestination(destination);
    agent->SearchPath();
    // The pending test comes first because, right after a search is requested, the other two may
    // still describe the previous path. Having no path also ends the wait, or an unreachable goal
    // would hold the routine for good, and so does the loss of the agent.
    co_await WaitUntil([&agent] {
        return !agent ||
               (!agent->PathPending() && (agent->ReachedEndOfPath() || !agent->HasPath()));
    });
    co_await NextFrame();
}

Routine AIController::MoveToPositionRoutine(Vector3 worldPosition) {
    Routine walk = WalkRoutine(worldPosition, 0.5f);
    co_await walk;
}

Routine AIController::MoveToStackRoutine(Ref<ItemStack> itemStack) {
    if (!itemStack || !_character)
        co_return;
    const Vector3 stack = itemStack->Object().Position();
    const Vector3 toStack = (stack - _character->Object().Position()).Normalized();
    // The goal lies 0.5 short of the stack, on the agent's side. From x = 0 to a stack at x = 4
    // the goal is x = 3.5, and with a reach of 1 the walk may end at about x = 2.5.
    Routine walk = WalkRoutine(stack - toStack * 0.5f, 1);
    co_await walk;
}

Routine AIController::MoveToNewPointInQueueRoutine(Vector3 point) {
    Routine walk = MoveToPositionRoutine(point);
    co_await walk;
}

void AIController::MoveToNewPointInQueue(Vector3 point, int index) {
    _queueIndex = index;
    // The former walk is stopped first, since the queue can move up again before it ends. The
    // index changes at once, not on arrival.
    _queueWalk.Stop();
    _queueWalk = StartRoutine(MoveToNewPointInQueueRoutine(point));
}

void AIQueue::Describe(Fields& fields) { fields("totalRows", _totalRows); }

AIController* AIQueue::GetFirstInQueue() const {
    return _aiInQueue.empty() ? nullptr : _aiInQueue.front().Get();
}

AIQueue::QueuePosition AIQueue::JoinQueue(AIController& ai) {
    // The size before the push is the new agent's index: with three waiting, it gets index 3. The
    // agent is not moved here; the caller gets the position to walk to.
    const int index = int(_aiInQueue.size());
    _aiInQueue.push_back(&ai);
    return GetFreePositionInQueue(index);
}

void AIQueue::RemoveFromQueue(AIController& ai) {
    if (_aiInQueue.empty() || _aiInQueue.front() != &ai) {
        Log::Error("AI is not the first in queue so cant remove");
        return;
    }
    _aiInQueue.pop_front();
    // Agents destroyed while waiting are dropped before the loop, which dereferences each entry
    // and numbers the rest without gaps.
    std::erase_if(_aiInQueue, [](const Ref<AIController>& agent) { return !agent; });
    for (int i = 0; i < int(_aiInQueue.size()); ++i)
        _aiInQueue[size_t(i)]->MoveToNewPointInQueue(GetWorldSpotInQueue(i), i);
}

Vector3 AIQueue::GetWorldSpotInQueue(int index) const {
    // Places are the middles of equal slices of the object's local length from -0.5 to 0.5. With
    // 10 rows, index 0 lies at -0.45 and index 9 at 0.45; an index of 10 would fall outside, at
    // 0.55.
    return Object().TransformPoint({0, 0, (float(index) + 0.5f) / float(_totalRows) - 0.5f});
}

void PathfindingManager::Init(Store& store) { _store = &store; }

void PathfindingManager::RefreshPathfinding() {
    // The flag is set and tested in one step, so several requests before the scan start a single
    // routine.
    if (!std::exchange(_scanPending, true))
        StartRoutine(ScanRoutine());
}

Routine PathfindingManager::ScanRoutine() {
    // The new station's colliders join the physics world with the next step.
    co_await NextPhysicsStep();
    co_await NextFrame();
    // Cleared before the scan and even when there is no graph, so that later requests can start a
    // new one.
    _scanPending = false;
    if (const Ref<GridGraph> graph = GridGraph::First())
        graph->Rescan();
}

} // namespace Vorlan
