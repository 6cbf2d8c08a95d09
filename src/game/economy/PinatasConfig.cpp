/*
 * Ties the pinata configs' fields to their names in the asset and looks pinatas up by tier or by
 * id.
 */
#include "game/economy/PinatasConfig.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"

namespace Vorlan {

VORLAN_CONFIG(PinatasConfig);

void PinataConfig::Describe(Fields& fields) {
    fields("PinataID", PinataID);
    fields("Icon", Icon);
    fields("PinataPrefab", PinataPrefab);
    fields("Health", Health);
}

void PinatasConfig::Describe(Fields& fields) {
    fields("DefaultPinataConfig", DefaultPinataConfig);
    fields("Pinatas", Pinatas);
}

// Points into `Pinatas`, so the pointer lasts only as long as that entry; callers must handle
// null.
const PinataConfig* PinatasConfig::GetPinataFromTier(ClientServerShared::Economy::Tier tier) const {
    const auto found = Pinatas.find(tier);
    if (found != Pinatas.end())
        return &found->second;
    Log::Error("Trying to get a pinata for tier '{}' but none exists", NameOf(tier));
    return nullptr;
}

// Searches entry by entry, as ids are not the map's key; an unknown id is not logged.
const PinataConfig& PinatasConfig::GetPinataFromID(std::string_view pinataID) const {
    for (const auto& [tier, pinata] : Pinatas)
        if (pinata.PinataID == pinataID)
            return pinata;
    return DefaultPinataConfig;
}

} // namespace Vorlan
