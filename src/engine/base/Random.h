#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

/// The game's one random source, so that a seed replays a run. Main thread only; not for secrets.
namespace Vorlan::Random {

void Seed(uint64_t seed);

/// In [0, 1).
float Value();
/// In [min, max).
float Range(float min, float max);
/// In [min, max); `min` when that is empty.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
std::string Guid();

/// Throws `std::out_of_range` for an empty list.
template <class List> decltype(auto) Pick(List& list) {
    return list.at(Range(0, int(list.size())));
}

} // namespace Vorlan::Random
