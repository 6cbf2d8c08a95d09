// vorlan-plan-store [--seed N] [--crew N] [--minutes N] [--until-upgrade] [--title TEXT] OUT.play
//
// Plays a new bakery once as a brisk player would, with the runner's own touches, and writes
// the touches that it made as a playtest script. Replayed with the same seed, the script plays
// the same game: the planner reads the store to choose where to go, but only touches play it.
//
// The player collects the cash when some has piled up, hires the next applicant while the crew
// is smaller than asked and the hire costs less than the cheapest station, buys the cheapest
// station that the balance covers, and otherwise carries: a finished product to the counter, or
// raw goods from a pallet to the line input that has the fewest; once the rest is bought it
// watches the ad that unlocks the last kiosk. It stops once every station is bought and the crew
// is hired, walks to the front wall, and the script ends with a dump of the store.

#include "../Runner.h"
#include "../Script.h"
#include "StoreChores.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/navigation/GridGraph.h"
#include "engine/platform/Launch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/agents/CustomerAI.h"
#include "game/store/agents/SelfServiceKiosk.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/buildables/StandSpot.h"
#include "game/store/buildables/UpgradeSpot.h"
#include "game/store/characters/Character.h"
#include "game/store/config/AIConfig.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/hiring/ViewCVSpot.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/pallets/Pallet.h"
#include "game/store/player/PlayerController.h"
#include "game/world/tutorial/TutorialManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace Vorlan::Playtest {
namespace {

constexpr const char* Usage =
    "usage: vorlan-plan-store [--seed N] [--crew N] [--minutes N] [--until-upgrade] [--title TEXT] "
    "OUT.play";

/// Waits are written in quarter seconds, so that a run of them adds up to one line that runs the
/// same frames.
constexpr float WaitStep = 0.25f;

struct PlanOptions {
    uint64_t seed = 1;
    int crew = 1;       ///< Workers to hire.
    float minutes = 45; ///< Gives up after this much play.
    std::string title;  ///< The script's first comment line.
    /// Stops once the crew is hired and one station upgraded, rather than with the whole store.
    bool untilUpgrade = false;
    std::string out;
};

/// The script being written, and the game that it plays as it is written.
class Planner {
public:
    explicit Planner(const PlanOptions& options)
        : _options(options), _runner(Options{.seed = options.seed}) {}

    bool Plan();
    std::string Script() const;
    float Minutes() const { return float(Time::Now() - _start) / 60; }

private:
    /// Runs one line as the script will, and keeps it.
    void Do(const std::string& line);
    /// Stands still for quarter seconds until `done` holds or `seconds` have passed.
    template <class Done> void StandUntil(Done done, float seconds);
    void FlushWait();
    /// A picture of each tutorial stage as it begins, and of the store once it is over.
    void PictureNewStage();

    Character& Me() { return *Service<PlayerController>::Get()->Character(); }
    Store& Shop() { return *Service<Store>::Get(); }
    int Coins() { return Service<CurrencyService>::Get()->SoftCurrency(); }
    int Hired() { return StoreChores::HiredWorkers(Shop()); }

    /// Walks the aisles to a point: along the turns of a roomy path, then straight to it.
    void GoTo(Vector3 point, float near);
    /// Whether a player stands there with room to spare: the agents' graph keeps only their
    /// radius from obstacles, and a player steering round a corner swings wider.
    bool Roomy(Vector3 point, float room = 0.4f) const;
    bool RoomyLine(Vector3 from, Vector3 to, float room) const;
    /// The turns from one point to another through roomy places, or the graph's own path
    /// where there is none.
    /// `steppedOff` tells whether the first turn steps off an obstacle that the player touches.
    std::vector<Vector3> FindRoomyPath(Vector3 from, Vector3 to, bool& steppedOff) const;
    Vector3 StandPoint(const ItemStack& stack);
    void StandBy(const ItemStack& stack);
    /// Stands on a station that an ad unlocks, watches the ad to its end and closes it.
    void WatchAdFor(Buildable& station);
    /// Carries the next goods that the store wants moved; false when there are none.
    bool Carry();
    /// Puts down what the hand still holds: products on the counter, the rest on the truck's dock.
    void EmptyHand();
    void CollectCash();
    /// Upgrades the first upgradable station that the balance covers, on its screen. False when
    /// none is covered.
    bool Upgrade();

    PlanOptions _options;
    Runner _runner;
    std::vector<std::string> _lines;
    float _pendingWait = 0;
    double _start = 0;
    float _tutorialDone = 0;
    bool _upgraded = false;
    float _doneMinute = 0;
    std::optional<int> _stage; ///< The tutorial stage last pictured, once the store shows.
};

void Planner::Do(const std::string& line) {
    FlushWait();
    const std::vector<Command> commands = ParseScript(line, "plan");
    _lines.push_back(line);
    try {
        _runner.Run(commands.at(0));
    } catch (const Failure& failure) {
        const Vector3 at = Me().Object().Position();
        _runner.Run(ParseScript("dump plan-failed.json", "plan").at(0));
        throw Failure(fmt::format("line {}: {}: {} (the player stands at {:.2f} {:.2f})",
                                  _lines.size() + 3, line, failure.what(), at.x, at.z));
    }
    if (!line.starts_with("screenshot"))
        PictureNewStage();
}

void Planner::FlushWait() {
    if (_pendingWait <= 0)
        return;
    _lines.push_back(fmt::format("wait {}", _pendingWait));
    _pendingWait = 0;
}

template <class Done> void Planner::StandUntil(Done done, float seconds) {
    for (float stood = 0; stood < seconds && !done(); stood += WaitStep) {
        _runner.Run(ParseScript(fmt::format("wait {}", WaitStep), "plan").at(0));
        _pendingWait += WaitStep;
        PictureNewStage();
    }
}

void Planner::PictureNewStage() {
    const Ref<TutorialManager> tutorial = _stage ? Shop().TutorialManager() : nullptr;
    if (!tutorial || tutorial->CurrentStage() == *_stage)
        return;
    _stage = tutorial->CurrentStage();
    Do(*_stage ? fmt::format("screenshot store-stage-{}.png", *_stage)
               : std::string("screenshot store-tutorial-done.png"));
}

bool Planner::Roomy(Vector3 point, float room) const {
    const Ref<GridGraph> graph = GridGraph::First();
    if (!graph)
        return true;
    const float Room = room, Diagonal = room * 0.7071f;
    for (const Vector3 offset :
         {Vector3(0, 0, 0), Vector3(Room, 0, 0), Vector3(-Room, 0, 0), Vector3(0, 0, Room),
          Vector3(0, 0, -Room), Vector3(Diagonal, 0, Diagonal), Vector3(-Diagonal, 0, Diagonal),
          Vector3(Diagonal, 0, -Diagonal), Vector3(-Diagonal, 0, -Diagonal)})
        if (!graph->IsWalkable(point + offset))
            return false;
    return true;
}

bool Planner::RoomyLine(Vector3 from, Vector3 to, float room) const {
    const int steps = std::max(1, int(Distance(from, to) / 0.1f));
    for (int i = 0; i <= steps; ++i)
        if (!Roomy(Lerp(from, to, float(i) / float(steps)), room))
            return false;
    return true;
}

std::vector<Vector3> Planner::FindRoomyPath(Vector3 from, Vector3 to, bool& steppedOff) const {
    steppedOff = false;
    const Ref<GridGraph> graph = GridGraph::First();
    if (!graph)
        return {to};
    // A search over a fine lattice of the graph's floor, from the lattice point nearest to the
    // player to the roomy one nearest to the goal.
    constexpr float Step = 0.2f;
    const Vector3 centre = graph->Object().Position();
    const Vector2 size = graph->size;
    const int width = int(size.x / Step), depth = int(size.y / Step);
    const auto pointOf = [&](int index) {
        return Vector3(centre.x - size.x / 2 + (float(index % width) + 0.5f) * Step, 0,
                       centre.z - size.y / 2 + (float(index / width) + 0.5f) * Step);
    };
    const auto indexOf = [&](Vector3 point) {
        const int x = std::clamp(int((point.x - centre.x + size.x / 2) / Step), 0, width - 1);
        const int z = std::clamp(int((point.z - centre.z + size.y / 2) / Step), 0, depth - 1);
        return z * width + x;
    };
    std::vector<char> roomy(size_t(width * depth)), walkable(size_t(width * depth));
    for (int i = 0; i < width * depth; ++i) {
        roomy[i] = Roomy(pointOf(i));
        walkable[i] = graph->IsWalkable(pointOf(i));
    }
    // A player pressed against an obstacle first steps off it, to the nearest walkable cell.
    int start = indexOf(from);
    std::optional<Vector3> stepOff;
    if (!walkable[start]) {
        float nearest = 1e9f;
        for (int i = 0; i < width * depth; ++i)
            if (walkable[i] && Distance(pointOf(i), from.WithY(0)) < nearest) {
                nearest = Distance(pointOf(i), from.WithY(0));
                start = i;
            }
        stepOff = pointOf(start);
    }
    int goal = -1;
    float goalDistance = 1e9f;
    for (int i = 0; i < width * depth; ++i)
        if (roomy[i] && Distance(pointOf(i), to.WithY(0)) < goalDistance) {
            goalDistance = Distance(pointOf(i), to.WithY(0));
            goal = i;
        }
    if (goal < 0)
        return graph->FindPath(from, to);
    std::vector<float> cost(size_t(width * depth), 1e9f);
    std::vector<int> cameFrom(size_t(width * depth), -1);
    using Entry = std::pair<float, int>;
    std::vector<Entry> open;
    const auto push = [&](float estimate, int index) {
        open.emplace_back(estimate, index);
        std::push_heap(open.begin(), open.end(), std::greater<>());
    };
    cost[start] = 0;
    push(0, start);
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        const int at = open.back().second;
        open.pop_back();
        if (at == goal)
            break;
        const int x = at % width, z = at / width;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, nz = z + dz;
                if ((!dx && !dz) || nx < 0 || nz < 0 || nx >= width || nz >= depth)
                    continue;
                const int next = nz * width + nx;
                // Tight places are walked through only where there is no roomy way round.
                if (!walkable[next])
                    continue;
                const float through =
                    cost[at] + Step * ((dx && dz) ? 1.4142f : 1.f) * (roomy[next] ? 1.f : 4.f);
                if (through < cost[next]) {
                    cost[next] = through;
                    cameFrom[next] = at;
                    push(through + Distance(pointOf(next), pointOf(goal)), next);
                }
            }
    }
    if (cameFrom[goal] < 0 && goal != start)
        return graph->FindPath(from, to);
    std::vector<Vector3> cells;
    for (int at = goal; at >= 0; at = cameFrom[at])
        cells.push_back(pointOf(at));
    std::reverse(cells.begin(), cells.end());
    // Keeps only the turns: the farthest cell in roomy sight of the last turn, each time.
    std::vector<Vector3> turns;
    if (stepOff) {
        turns.push_back(*stepOff);
        steppedOff = true;
    }
    Vector3 last = stepOff.value_or(from.WithY(0));
    size_t i = 0;
    while (i + 1 < cells.size()) {
        size_t farthest = i + 1;
        // The roomiest straight line that reaches farthest: in tight places the player keeps to
        // the middle of the cells.
        for (const float room : {0.4f, 0.3f, 0.2f}) {
            for (size_t j = cells.size() - 1; j > farthest; --j)
                if (RoomyLine(last, cells[j], room)) {
                    farthest = j;
                    break;
                }
            if (farthest > i + 1)
                break;
        }
        turns.push_back(cells[farthest]);
        last = cells[farthest];
        i = farthest;
    }
    turns.push_back(to);
    return turns;
}

void Planner::GoTo(Vector3 point, float near) {
    // A station built under the player's feet can push them onto its upgrade spot.
    if (Service<PlayerController>::Get()->MovementLocked()) {
        Do("tap Close");
        StandUntil([] { return !Service<PlayerController>::Get()->MovementLocked(); }, 2);
    }
    const Vector3 from = Me().Object().Position();
    bool steppedOff = false;
    std::vector<Vector3> turns = FindRoomyPath(from, point, steppedOff);
    // The last turn is the point itself, which follows.
    if (!turns.empty())
        turns.pop_back();
    for (size_t i = 0; i < turns.size(); ++i) {
        const Vector3 turn = turns[i];
        const float away = Distance(turn.WithY(0), Me().Object().Position().WithY(0));
        if (i == 0 && steppedOff && away > 0.15f)
            Do(fmt::format("walk-to {:.2f} {:.2f} 0.15", turn.x, turn.z));
        else if (away > 0.5f)
            Do(fmt::format("walk-to {:.2f} {:.2f} 0.45", turn.x, turn.z));
    }
    if (Distance(point.WithY(0), Me().Object().Position().WithY(0)) > near)
        Do(fmt::format("walk-to {:.2f} {:.2f} {}", point.x, point.z, near));
}

/// Beside the stack, on the side away from the other stacks that the magnet would reach too,
/// and where a player can stand.
Vector3 Planner::StandPoint(const ItemStack& stack) {
    std::vector<Vector3> others, spots;
    for (SceneObject* object : Scenes::AllObjects()) {
        if (const Ref<ItemStack> other = object->Get<ItemStack>();
            other && other.Get() != &stack && object->IsActive() && !other->IsCharacterStack() &&
            !object->GetInParents<Character>())
            others.push_back(object->Position().WithY(0));
        // Standing still on an upgrade or hiring spot opens its screen, and customers crowd
        // where they wait for their food.
        if ((object->Get<StandSpot>() && object->IsActive()) ||
            object->Name().starts_with("FoodWaiting"))
            spots.push_back(object->Position().WithY(0));
    }
    const Vector3 at = stack.Object().Position().WithY(0);
    // The roomiest tier of places that has one, then the one farthest from the other stacks.
    for (const float room : {0.4f, 0.3f, 0.2f}) {
        std::optional<Vector3> best;
        float clearest = -1;
        for (const float reach : {1.3f, 1.1f, 1.5f})
            for (int i = 0; i < 16; ++i) {
                const float angle = float(i) * 0.3927f;
                const Vector3 point = at + Vector3(std::sin(angle), 0, std::cos(angle)) * reach;
                if (!Roomy(point, room) || std::ranges::any_of(spots, [&](Vector3 spot) {
                        return Distance(point, spot) < 1.4f;
                    }))
                    continue;
                float nearest = 1e9f;
                for (const Vector3& other : others)
                    nearest = std::min(nearest, Distance(point, other));
                if (nearest > clearest) {
                    clearest = nearest;
                    best = point;
                }
            }
        if (best)
            return *best;
    }
    return at;
}

void Planner::StandBy(const ItemStack& stack) {
    GoTo(StandPoint(stack), 0.6f);
    ItemStack& hand = *Me().HeldItemStack();
    StandUntil(
        [&] {
            return std::min(hand.TimeSinceLastAddToStack(), hand.TimeSinceLastRemoveFromStack()) >
                       0.8f &&
                   Me().TimeSpentNotMoving() > 1.2f;
        },
        6);
}

void Planner::WatchAdFor(Buildable& station) {
    const auto cardOpen = [] {
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Path() == "AdScreens/Card")
                return object->IsActive();
        return false;
    };
    GoTo(station.BuildTriggerCollider()->Position(), 0.3f);
    StandUntil(cardOpen, 4);
    if (!cardOpen())
        throw Failure(fmt::format("no ad shows on {}", station.Object().Name()));
    // A rewarded ad pays once its countdown has run out.
    StandUntil([] { return false; }, 6);
    Do("screenshot store-rewarded-ad.png");
    Do("tap Card/Holder/Close");
    StandUntil([&] { return station.IsBuilt(); }, 2);
    fmt::print("{:5.1f} min: {} for an ad\n", Minutes(), station.Object().Name());
}

bool Planner::Carry() {
    return StoreChores::CarryNext(Shop(), [this](const ItemStack& stack) { StandBy(stack); });
}

void Planner::EmptyHand() {
    const ItemStack& hand = *Me().HeldItemStack();
    if (!hand.HasItems())
        return;
    const ItemStack& counter = *Shop().SelfServiceArea()->FoodDropOffStack();
    if (!counter.IsStackFull() && counter.CanAccept(*hand.GetHighestItem()))
        StandBy(counter);
    if (!hand.HasItems())
        return;
    for (SceneObject* object : Scenes::AllObjects())
        if (object->Name() == "DockStack" && object->IsActive())
            if (const Ref<ItemStack> dock = object->Get<ItemStack>()) {
                StandBy(*dock);
                return;
            }
}

void Planner::CollectCash() {
    const ItemStack& cash = *Shop().CustomerManager()->CashStack();
    GoTo(StandPoint(cash), 0.6f);
    StandUntil([&] { return !cash.HasItems(); }, 10);
}

bool Planner::Upgrade() {
    Ref<UpgradeSpot> spot;
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<UpgradeSpot> each = object->Get<UpgradeSpot>();
            !spot && each && object->IsActive() && each->Buildable() &&
            each->Buildable()->IsBuilt() && each->Buildable()->GetUpgradeCost() <= Coins())
            spot = each;
    if (!spot)
        return false;
    const Ref<Buildable> station = spot->Buildable();
    const int level = station->UpgradeLevel();
    const auto locked = [] { return Service<PlayerController>::Get()->MovementLocked(); };
    GoTo(spot->Object().Position(), 0.3f);
    StandUntil(locked, 4);
    if (!locked())
        throw Failure(
            fmt::format("the upgrade screen of {} does not open", station->Object().Name()));
    StandUntil([] { return false; }, 1);
    Do("screenshot store-upgrade-screen.png");
    Do("tap UpgradeButton");
    StandUntil([&] { return station->UpgradeLevel() > level; }, 2);
    StandUntil([] { return false; }, 1);
    Do("tap Close");
    StandUntil([&] { return !locked(); }, 2);
    fmt::print("{:5.1f} min: {} upgraded to level {}\n", Minutes(), station->Object().Name(),
               station->UpgradeLevel() + 1);
    _upgraded = station->UpgradeLevel() > level;
    return true;
}

bool Planner::Plan() {
    Do("wait 1");
    Do("screenshot store-first-frame.png");
    _start = Time::Now();
    _stage = Shop().TutorialManager()->CurrentStage();
    const ItemStack& cash = *Shop().CustomerManager()->CashStack();
    const auto done = [&] {
        return Hired() >= _options.crew &&
               (_options.untilUpgrade ? _upgraded : StoreChores::AllStationsBuilt(true));
    };
    while (!done()) {
        if (Minutes() > _options.minutes)
            return false;
        if (!_tutorialDone && Shop().TutorialManager()->CurrentStage() == 0)
            _tutorialDone = Minutes();
        EmptyHand();
        if (cash.ItemsInStack() >= 4) {
            CollectCash();
            continue;
        }
        Buildable* station = nullptr;
        for (Buildable* each : StoreChores::ForSale())
            if (each->CashRemaining() <= Coins() &&
                (!station || each->CashRemaining() < station->CashRemaining()))
                station = each;
        WorkerAI* applicant = Shop().WorkerManager()->GetFirstInHireQueue();
        const int hireCost = applicant && applicant->GetAIConfig()
                                 ? applicant->GetAIConfig()->CostToHire
                                 : std::numeric_limits<int>::max();
        if (applicant && hireCost <= Coins() && _tutorialDone && Hired() < _options.crew &&
            (!station || hireCost < station->CashRemaining())) {
            const int before = Hired();
            GoTo(Shop().ViewCVSpot()->Object().Position(), 0.3f);
            StandUntil([&] { return Shop().ViewCVSpot()->ShowingCV(); }, 4);
            if (Shop().ViewCVSpot()->ShowingCV()) {
                StandUntil([] { return false; }, 1);
                if (Hired() == 0)
                    Do("screenshot store-cv-screen.png");
                Do("tap HireButton");
                StandUntil([&] { return Hired() > before; }, 2);
                StandUntil([&] { return !Shop().ViewCVSpot()->ShowingCV(); }, 5);
                if (Shop().ViewCVSpot()->ShowingCV())
                    Do("tap Close");
                fmt::print("{:5.1f} min: hired worker {} for {}\n", Minutes(), Hired(), hireCost);
            }
            continue;
        }
        if (_options.untilUpgrade && Hired() >= _options.crew && Upgrade())
            continue;
        // Short of the whole store, only the tutorial's stations are bought.
        if (station && (!_options.untilUpgrade || !_tutorialDone)) {
            const int before = Coins();
            GoTo(station->BuildTriggerCollider()->Position(), 0.3f);
            StandUntil([&] { return station->IsBuilt() || Coins() == 0; }, 30);
            fmt::print("{:5.1f} min: {} for {}\n", Minutes(), station->Object().Name(),
                       before - Coins());
            continue;
        }
        if (StoreChores::AllStationsBuilt() && !StoreChores::AllStationsBuilt(true)) {
            std::vector<Ref<Buildable>> forAds;
            for (SceneObject* object : Scenes::AllObjects())
                if (const Ref<Buildable> each = object->Get<Buildable>();
                    each && each->UnlockWithRewardedAd() && !each->IsBuilt() && !each->IsLocked())
                    forAds.push_back(each);
            for (const Ref<Buildable>& each : forAds)
                if (each)
                    WatchAdFor(*each);
            continue;
        }
        if (!Carry())
            StandUntil([] { return false; }, 2);
    }
    _doneMinute = Minutes();
    EmptyHand();
    if (!_options.untilUpgrade) {
        // The finished store from its middle aisle.
        GoTo({1.0f, 0, -1.0f}, 0.5f);
        Do("wait 1");
        Do("screenshot store-full.png");
    }
    // Out of the way by the front wall, where the store can be left to itself.
    GoTo({-1.0f, 0, -9.6f}, 0.4f);
    Do("wait 2");
    FlushWait();
    fmt::print("tutorial done at {:.1f} min; done with {} workers at {:.1f} min\n", _tutorialDone,
               Hired(), _doneMinute);
    return true;
}

std::string Planner::Script() const {
    const std::string goal =
        _options.untilUpgrade
            ? fmt::format("{} workers hired and a station upgraded", _options.crew)
            : fmt::format("every station bought and {} workers hired", _options.crew);
    std::string text = fmt::format(
        "# {}\n"
        "# Written by vorlan-plan-store --seed {} --crew {}{}: touches only, the same game again\n"
        "# with the same seed. Tutorial done at minute {:.1f}; {} at minute {:.1f}.\n",
        _options.title, _options.seed, _options.crew,
        _options.untilUpgrade ? " --until-upgrade" : "", _tutorialDone, goal, _doneMinute);
    for (const std::string& line : _lines)
        text += line + "\n";
    if (!_options.untilUpgrade)
        text += "dump whole-store.json\n";
    return text + "dump leaving.json\n";
}

std::optional<PlanOptions> Parse(int count, char** values) {
    PlanOptions options;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = values[i];
        const bool hasValue = i + 1 < count;
        if ((argument == "--seed" || argument == "--crew" || argument == "--minutes") && hasValue) {
            const std::optional<int> value = Strings::ParseInt(values[++i]);
            if (!value || *value < 0)
                return std::nullopt;
            if (argument == "--seed")
                options.seed = uint64_t(*value);
            else if (argument == "--crew")
                options.crew = *value;
            else
                options.minutes = float(*value);
        } else if (argument == "--until-upgrade") {
            options.untilUpgrade = true;
        } else if (argument == "--title" && hasValue) {
            options.title = values[++i];
        } else if (options.out.empty() && !argument.starts_with("-")) {
            options.out = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.out.empty())
        return std::nullopt;
    if (options.title.empty())
        options.title = "A new player buys the whole store by touch.";
    return options;
}

} // namespace
} // namespace Vorlan::Playtest

int main(int count, char** values) {
    using namespace Vorlan;
    const std::optional<Playtest::PlanOptions> options = Playtest::Parse(count, values);
    if (!options) {
        std::fprintf(stderr, "%s\n", Playtest::Usage);
        return 2;
    }
    Launch::TuneHeap();
    Log::SetEcho(Log::Echo::Errors);
    std::unique_ptr<Playtest::Planner> planner;
    bool done = false;
    try {
        planner = std::make_unique<Playtest::Planner>(*options);
        done = planner->Plan();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlan-plan-store: %s\n", error.what());
    }
    // What was planned is written also when it failed, to see where.
    if (planner && !Files::Write(options->out, planner->Script())) {
        std::fprintf(stderr, "vorlan-plan-store: cannot write %s\n", options->out.c_str());
        return 1;
    }
    if (!done) {
        if (planner && planner->Minutes() > options->minutes)
            std::fprintf(stderr, "vorlan-plan-store: the store was not bought within %.0f min\n",
                         double(options->minutes));
        return 1;
    }
    return 0;
}
