#include "game/store/config/FoundConfig.h"

namespace Vorlan {

const ConfigFinder* StoreConfigFinder() {
    // A loaded asset stays loaded for the life of its engine, so the finder found last time is
    // still the one while the same content is loaded; a new engine, as each test starts, has new
    // content and looks it up afresh.
    static uint64_t serial = 0;
    static const ConfigFinder* known = nullptr;
    const bool loaded = Assets::Exists();
    if (known && loaded && Assets::Get().Serial() == serial)
        return known;
    known = ConfigFinder::Instance();
    serial = loaded ? Assets::Get().Serial() : 0;
    return known;
}

} // namespace Vorlan
