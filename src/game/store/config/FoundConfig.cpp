#include "game/store/config/FoundConfig.h"

namespace Vorlan {

const ConfigFinder* StoreConfigFinder() {
    // The finder found last time is still the one while its file loads as the same asset; a new
    // engine, as each test starts, loads a new one.
    static std::string name;
    static const ConfigAsset* known = nullptr;
    if (!name.empty()) {
        try {
            if (&Assets::Load<ConfigAsset>(name) == known)
                return static_cast<const ConfigFinder*>(known);
        } catch (const ContentError&) {
            // This engine's content has no such file: look the finder up afresh.
        }
    }
    const ConfigFinder* finder = ConfigFinder::Instance();
    known = finder;
    name = finder ? finder->AssetName() : std::string();
    return finder;
}

} // namespace Vorlan
