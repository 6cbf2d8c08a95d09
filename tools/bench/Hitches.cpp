#include "Hitches.h"

#include "BenchWorld.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/core/GameHooks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Vorlan::Bench {
namespace {

/// What a frame may cost beyond the usual one before a player sees it stutter.
constexpr double VisibleMilliseconds = 1000.0 / 60;
/// Frames watched after each action: what it sets going, such as a station rising, shows there.
constexpr int FramesAfter = 20;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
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
std::array<Worst, ActionCount> Play(bool draw) {
    BenchWorld::Release();
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::NewStore);
    std::vector<double> recent;
    const auto frame = [&] {
        const double took = Milliseconds([&] { world.Frame(draw); });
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
        double longest = Milliseconds(act) + frame();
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
    const std::array<Worst, ActionCount> logic = Play(false), drawn = Play(true);
    bool smooth = true;
    fmt::print("{:<20} {:>22}  {:>22}\n{:<20} {:>10} {:>11}  {:>10} {:>11}\n", "worst frame after",
               "logic only", "drawn", "", "ms", "over usual", "ms", "over usual");
    for (int kind = 0; kind < ActionCount; ++kind) {
        const bool visible = drawn[kind].over > VisibleMilliseconds;
        smooth = smooth && !visible && logic[kind].over <= VisibleMilliseconds;
        fmt::print("{:<20} {:>10.1f} {:>+11.1f}  {:>10.1f} {:>+11.1f}  {} / {}{}\n",
                   ActionNames[size_t(kind)], logic[kind].frame, logic[kind].over,
                   drawn[kind].frame, drawn[kind].over, logic[kind].where, drawn[kind].where,
                   visible ? "  VISIBLE" : "");
    }
    return smooth;
}

} // namespace Vorlan::Bench
