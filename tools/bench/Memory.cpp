#include "Memory.h"

#include "BenchWorld.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace Vorlan::Bench {
namespace {

constexpr double CeilingMegabytes = 300;
/// Growth from the tenth minute on that still counts as flat: allocator noise, not a leak.
constexpr double FlatMegabytes = 8;
/// Drawn frames a second of game time, so that the renderer's caches are exercised too.
constexpr int DrawsPerSecond = 4;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

bool MeasureMemory(double minutes) {
    BenchWorld& world = BenchWorld::Require(BenchWorld::Kind::FullStore);
    const int wholeMinutes = std::max(1, int(minutes));
    const int settled = std::max(1, wholeMinutes / 6);
    std::vector<double> resident = {ResidentMegabytes()};
    // The objects show whether the store itself grows, as a pile that nobody collects would.
    fmt::print("minute  resident MB  objects\n{:>6}  {:>11.1f}  {:>7}\n", 0, resident.back(),
               Scenes::AllObjects().size());
    for (int minute = 1; minute <= wholeMinutes; ++minute) {
        for (int frame = 0; frame < 60 * Time::FramesPerSecond; ++frame)
            world.Frame(frame % (Time::FramesPerSecond / DrawsPerSecond) == 0);
        resident.push_back(ResidentMegabytes());
        fmt::print("{:>6}  {:>11.1f}  {:>7}\n", minute, resident.back(),
                   Scenes::AllObjects().size());
        std::fflush(stdout);
    }
    const double peak = *std::max_element(resident.begin(), resident.end());
    const double growth = resident.back() - resident[size_t(settled)];
    const bool under = peak < CeilingMegabytes, flat = growth <= FlatMegabytes;
    fmt::print("peak {:.1f} MB (at most {:.0f}): {}\n", peak, CeilingMegabytes,
               under ? "reached" : "OUT OF REACH");
    fmt::print("growth from minute {} to {}: {:+.1f} MB (at most {:+.0f}): {}\n", settled,
               wholeMinutes, growth, FlatMegabytes, flat ? "flat" : "GROWING");
    return under && flat;
}

} // namespace Vorlan::Bench
