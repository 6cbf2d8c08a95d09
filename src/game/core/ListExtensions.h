#pragma once

#include "engine/base/Random.h"

#include <utility>

namespace Vorlan::ListExtensions {

template <class List> void Swap(List& list, int i, int j) {
    using std::swap;
    swap(list[i], list[j]);
}

/// Shuffles in place with the game's random source, forwards: each place in turn takes an
/// element from itself or from later.
template <class List> void Shuffle(List& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i)
        Swap(list, i, Random::Range(i, count));
}

} // namespace Vorlan::ListExtensions
