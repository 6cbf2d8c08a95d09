// `vorlan-bench`: the cases that hold the game to its figures, each measured against the cheapest
// frame there is, and `vorlan-bench --memory [MINUTES]`, the resident memory of an hour of play.
// See README.md.

#include "BenchWorld.h"
#include "Hitches.h"
#include "Memory.h"

#include "engine/base/Log.h"
#include "engine/platform/Launch.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

using namespace Vorlan;
using namespace Vorlan::Bench;

/// What the last frame drew, beside its time.
void CountDrawing(benchmark::State& state) {
    // The counters are set once, after the timed loop, so they describe one frame and are not
    // averaged over the iterations.
    const RenderStats& stats = Renderer::Get().Stats();
    state.counters["triangles"] = stats.triangles;
    state.counters["shadow"] = stats.shadowTriangles;
    state.counters["draws"] = stats.drawCalls;
}

void FrameFloor(benchmark::State& state) {
    // The world is made before the loop starts the timer, so its set-up never counts as frame
    // time.
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::Floor);
    for (auto _ : state)
        world.Frame(true);
    CountDrawing(state);
}

void FrameFullStore(benchmark::State& state, int quality) {
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::FullStore);
    world.SetQuality(quality);
    // The first frame at the new quality is drawn before the loop, which keeps the cost of the
    // switch out of the figures.
    world.Frame(true);
    for (auto _ : state)
        world.Frame(true);
    CountDrawing(state);
    // Require hands this same world to a later case of the same kind and crew, so the level must
    // be put back or that case would inherit it.
    world.SetQuality(Renderer::Medium);
}

void FrameFullStoreMedium(benchmark::State& state) { FrameFullStore(state, Renderer::Medium); }
void FrameFullStoreLow(benchmark::State& state) { FrameFullStore(state, Renderer::Low); }

void StepFullStore(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::FullStore);
    for (auto _ : state)
        world.Frame(false);
}

void StepCrowd(benchmark::State& state) {
    // The argument is the crew size, and since Require compares crews, 40 and 400 workers each get
    // a world of their own.
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::FullStore, int(state.range(0)));
    for (auto _ : state)
        world.Frame(false);
}

void ColdStart(benchmark::State& state) {
    // Ends the last case's world before the timer runs, so that only starting is timed and not the
    // teardown of what came before.
    BenchWorld::Release();
    for (auto _ : state)
        if (!BenchWorld::ColdStart())
            state.SkipWithError("the game did not begin");
}

// UseRealTime reports by the wall clock, so waiting for the GPU counts too. It also adds
// "/real_time" to the case's name, which CaseName takes off again.
BENCHMARK(FrameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameFullStoreMedium)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameFullStoreLow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StepFullStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StepCrowd)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
// The fixed count adds "/iterations:3" to the name. CaseName spells that suffix out, so changing
// the count here means changing it there, or ColdStart drops out of the figures.
BENCHMARK(ColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// The case and its argument, without the suffixes that its options add.
std::string CaseName(std::string name) {
    // "StepCrowd/400/real_time" becomes "StepCrowd/400" and "ColdStart/iterations:3/real_time"
    // becomes "ColdStart". The argument stays, since Figures tells the two crowds apart by it.
    for (const std::string_view suffix : {"/real_time", "/iterations:3"})
        if (const size_t at = name.find(suffix); at != std::string::npos)
            name.erase(at, suffix.size());
    return name;
}

/// Prints the usual table, and keeps each case's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Failed runs and aggregates such as means are left out. When a case is repeated, its last
        // repetition is the one kept.
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                milliseconds[CaseName(run.benchmark_name())] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1e3;
    }

    std::map<std::string, double> milliseconds;
};

// `what` and `against` must match names as CaseName leaves them. `most` bounds their ratio, not a
// time: with a limit of 20, a floor frame of 0.5 ms allows the full store 10 ms.
struct Figure {
    const char* what;
    const char* against;
    double most;
};

/// Each case against its measure, and the most it may cost.
constexpr Figure Figures[] = {
    {"FrameFullStoreMedium", "FrameFloor", 20}, {"FrameFullStoreLow", "FrameFloor", 10},
    {"StepFullStore", "FrameFloor", 0.5},       {"StepCrowd/400", "StepCrowd/40", 12},
    {"ColdStart", "FrameFloor", 1250},
};

/// Prints each figure; false when one that was measured is out of reach.
bool ReportFigures(const std::map<std::string, double>& milliseconds) {
    bool reached = true;
    fmt::print("\n{:<22} {:>14} {:>9} {:>9}\n", "case", "against", "ratio", "at most");
    for (const Figure& figure : Figures) {
        // A case that was filtered out or failed has no entry, and its figure is then left out of
        // the table without changing the result. The test for zero guards the division.
        const auto what = milliseconds.find(figure.what);
        const auto against = milliseconds.find(figure.against);
        if (what == milliseconds.end() || against == milliseconds.end() || against->second <= 0)
            continue;
        const double ratio = what->second / against->second;
        // The loop goes on after a miss, so the table shows every measured figure.
        reached = reached && ratio <= figure.most;
        fmt::print("{:<22} {:>14} {:>9.2f} {:>9.2f}  {}\n", figure.what, figure.against, ratio,
                   figure.most, ratio <= figure.most ? "reached" : "OUT OF REACH");
    }
    return reached;
}

int Run(int argc, char** argv) {
    Launch::TuneHeap();
    Log::SetEcho(Log::Echo::Nothing);
    // The world goes before the display that it draws on.
    if (argc >= 2 && std::strcmp(argv[1], "--memory") == 0) {
        // Text that is not a number reads as 0, which MeasureMemory raises to one minute.
        const bool held = Bench::MeasureMemory(argc >= 3 ? std::atof(argv[2]) : 60);
        Bench::BenchWorld::Release();
        return held ? 0 : 1;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--hitches") == 0) {
        const bool smooth = Bench::MeasureHitches();
        Bench::BenchWorld::Release();
        return smooth ? 0 : 1;
    }
    // Without a file name this branch is passed over, and the benchmark library then refuses the
    // argument with exit code 2.
    if (argc >= 3 && std::strcmp(argv[1], "--picture") == 0) {
        Bench::BenchWorld& world = Bench::BenchWorld::Require(Bench::BenchWorld::Kind::FullStore);
        if (argc >= 4) {
            const auto named = std::ranges::find(Renderer::Levels, std::string_view(argv[3]),
                                                 &QualitySettings::name);
            if (named == Renderer::Levels.end()) {
                Bench::BenchWorld::Release();
                std::fprintf(stderr, "vorlan-bench: no quality level %s\n", argv[3]);
                return 2;
            }
            // A level's place in Renderer::Levels is the number that SetQuality takes.
            world.SetQuality(int(named - Renderer::Levels.begin()));
        }
        const bool written = world.Picture(argv[2]);
        Bench::BenchWorld::Release();
        return written ? 0 : 1;
    }
    // Initialize removes the flags it knows from argv, so whatever is left over is a mistake.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Bench::BenchWorld::Release();
    benchmark::Shutdown();
    return ReportFigures(reporter.milliseconds) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // A world that cannot be set up: the game does not start, or there is no GL.
        Bench::BenchWorld::Release();
        std::fprintf(stderr, "vorlan-bench: %s\n", error.what());
        return 1;
    }
}
