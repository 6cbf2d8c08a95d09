#pragma once

#include "game/core/ConfigFinder.h"

namespace Vorlan {

/// The config finder, looked up by type once and then recognised again cheaply: the store asks
/// for its configs many times a step.
const ConfigFinder* StoreConfigFinder();

/// The store config that the config finder points to. Content without one gets a config with
/// the defaults that the code gives it, so that no caller is ever left without its values.
template <class T, T* (ConfigFinder::*Pick)() const> T& FoundConfig() {
    const ConfigFinder* finder = StoreConfigFinder();
    if (T* config = finder ? (finder->*Pick)() : nullptr)
        return *config;
    static T defaults;
    return defaults;
}

} // namespace Vorlan
