#include "Hitches.h"

#include "BenchWorld.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/core/GameHooks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include <time.h>

namespace Vorlan::Bench {
namespace {

/// What a frame may cost beyond the usual one before a player sees it stutter.
constexpr double VisibleMilliseconds = 1000.0 / 60;
/// Frames watched after each action: what it sets going, such as a station rising, shows there.
constexpr int FramesAfter = 20;

/// By the wall clock, or by the main thread's own time, which a busy machine does not stretch
/// but which misses what the frame waits for.
double Milliseconds(clockid_t clock, const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

/// The shown button `name` under an object named `parent`.
Button& FindButton(std::string_view parent, std::string_view name) {
    for (SceneObject* object : Scenes::AllObjects())
        if (object->IsActive() && object->Name() == name && object->Parent() &&
            object->Parent()->Name() == parent)
            if (const Ref<Button> button = object->Get<Button>())
                return *button;
    throw std::runtime_error(fmt::format("no button {}/{} is shown", parent, name));
}

/// The worst frame after one kind of action, against the usual frame just before it.
struct Worst {
    double over = -1e9, frame = 0;
    std::string where;
};

enum Action { Building, Saving, Opening, ActionCount };
constexpr std::array<const char*, ActionCount> ActionNames = {"building a station", "saving",
                                                              "opening a screen"};

/// Plays a fresh game through every action, each frame drawn or not.
std::array<Worst, ActionCount> Play(bool draw, clockid_t clock) {
    BenchWorld::Release();
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::NewStore);
    std::vector<double> recent;
    const auto frame = [&] {
        const double took = Milliseconds(clock, [&] { world.Frame(draw); });
        recent.push_back(took);
        return took;
    };
    for (int i = 0; i < 60; ++i)
        frame();
    std::array<Worst, ActionCount> worst;
    const auto watch = [&](Action kind, const std::string& where,
                           const std::function<void()>& act) {
        // The median of the last frames, since the store costs more to run as it grows.
        std::vector<double> before(recent.end() - 15, recent.end());
        std::nth_element(before.begin(), before.begin() + 7, before.end());
        const double usual = before[7];
        double longest = Milliseconds(clock, act) + frame();
        for (int i = 1; i < FramesAfter; ++i)
            longest = std::max(longest, frame());
        if (longest - usual > worst[kind].over)
            worst[kind] = {longest - usual, longest, where};
    };
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>(); station && !station->IsBuilt())
            watch(Building, object->Name(), [&] { BenchWorld::Build(*station); });
    for (int save = 0; save < 10; ++save)
        watch(Saving, "the player's record", [] { GameHooks::SaveEntityData(); });
    const std::pair<const char*, const char*> screens[] = {
        {"InGame", "Settings"}, {"Panel", "Back"}, {"InGame", "Home"}, {"Home", "Play"}};
    for (const auto& [parent, name] : screens)
        watch(Opening, fmt::format("{}/{}", parent, name),
              [&] { FindButton(parent, name).Click(); });
    BenchWorld::Release();
    return worst;
}

} // namespace

bool MeasureHitches() {
    const std::array<Worst, ActionCount> logic = Play(false, CLOCK_MONOTONIC),
                                         logicCpu = Play(false, CLOCK_THREAD_CPUTIME_ID),
                                         drawn = Play(true, CLOCK_MONOTONIC);
    bool smooth = true;
    fmt::print("{:<20} {:>15} {:>15} {:>15}\n{:<20} {:>15} {:>15} {:>15}\n", "worst frame after",
               "logic only", "its CPU time", "drawn", "", "ms, over usual", "ms, over usual",
               "ms, over usual");
    for (int kind = 0; kind < ActionCount; ++kind) {
        const bool visible =
            drawn[kind].over > VisibleMilliseconds || logic[kind].over > VisibleMilliseconds;
        smooth = smooth && !visible;
        const auto cell = [](const Worst& worst) {
            return fmt::format("{:.1f}, {:+.1f}", worst.frame, worst.over);
        };
        fmt::print("{:<20} {:>15} {:>15} {:>15}  {} / {} / {}{}\n", ActionNames[size_t(kind)],
                   cell(logic[kind]), cell(logicCpu[kind]), cell(drawn[kind]), logic[kind].where,
                   logicCpu[kind].where, drawn[kind].where, visible ? "  VISIBLE" : "");
    }
    return smooth;
}

} // namespace Vorlan::Bench
