#include "game/economy/PinatasConfig.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"

namespace Vorlan {

VORLAN_CONFIG(PinatasConfig);

void PinataConfig::Describe(Fields& fields) {
    fields("Tier", Tier);
    fields("Icon", Icon);
    fields("Prefab", Prefab);
    fields("Hits", Hits);
}

void PinatasConfig::Describe(Fields& fields) { fields("Pinatas", Pinatas); }

const PinataConfig* PinatasConfig::GetPinataFromTier(ClientServerShared::Economy::Tier tier) const {
    for (const PinataConfig& pinata : Pinatas)
        if (pinata.Tier == tier)
            return &pinata;
    Log::Error("No pinata config for tier {}", NameOf(tier));
    return nullptr;
}

} // namespace Vorlan
