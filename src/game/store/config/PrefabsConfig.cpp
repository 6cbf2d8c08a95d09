/*
 * Binds the store's spawnable templates to content and hands them out through FoundConfig, for
 * code such as ConveyorWorker to spawn from.
 */
#include "game/store/config/PrefabsConfig.h"

#include "game/store/agents/CustomerAI.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/config/FoundConfig.h"
#include "game/store/items/CombinedWorldItem.h"
#include "game/store/items/RequiredItemUI.h"

namespace Vorlan {

VORLAN_CONFIG(PrefabsConfig);

// When content has no such config, the result is a default one whose templates nobody has filled
// in, so callers test a template before they spawn it.
PrefabsConfig& PrefabsConfig::Get() {
    return FoundConfig<PrefabsConfig, &ConfigFinder::PrefabsConfig<PrefabsConfig>>();
}

void PrefabsConfig::Describe(Fields& fields) {
    fields("CharacterPrefab", CharacterPrefab);
    fields("CustomerAIPrefab", CustomerAIPrefab);
    fields("WorkerAIPrefab", WorkerAIPrefab);
    fields("RequiredItemUIPrefab", RequiredItemUIPrefab);
    fields("CashWorldItemPrefab", CashWorldItemPrefab);
    fields("CombinedWorldItemPrefab", CombinedWorldItemPrefab);
    fields("TireTrackPrefab", TireTrackPrefab);
    fields("EngineFirePrefab", EngineFirePrefab);
    fields("VehicleExplode", VehicleExplode);
}

} // namespace Vorlan
