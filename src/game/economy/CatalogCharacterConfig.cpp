#include "game/economy/CatalogCharacterConfig.h"

namespace Vorlan {

VORLAN_CONFIG(CatalogCharacterConfig);

void CatalogCharacterConfig::Describe(Fields& fields) {
    fields("ItemId", ItemId);
    fields("DisplayName", DisplayName);
    fields("Prefab", Prefab);
}

} // namespace Vorlan
