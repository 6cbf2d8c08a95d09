/*
 * Binds the fields of the map and level list configs to their names and sums the level counts that
 * level numbers are wrapped over.
 */
#include "game/world/LevelsConfig.h"

namespace Vorlan {

VORLAN_CONFIG(MapConfig);
VORLAN_CONFIG(LevelsConfig);

void MapConfig::Describe(Fields& fields) {
    fields("Name", Name);
    fields("SceneName", SceneName);
    fields("LevelCount", LevelCount);
    fields("LightOverride", LightOverride);
    fields("LightDirection", LightDirection);
    fields("LightIntensity", LightIntensity);
}

void LevelsConfig::Describe(Fields& fields) { fields("Maps", Maps); }

// A null entry counts as zero levels, matching the lookups in LevelController.
int LevelsConfig::TotalLevels() const {
    int total = 0;
    for (const Asset<MapConfig>& map : Maps)
        total += map ? map->LevelCount : 0;
    return total;
}

} // namespace Vorlan
