#pragma once

#include "engine/content/ConfigAsset.h"

namespace Vorlan {

/// One map: the scene that holds it, and how many levels of the play order it holds.
class MapConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    std::string Name;
    std::string SceneName;
    int LevelCount = 1;
    /// An optional sun for this map, in Euler degrees.
    bool LightOverride = false;
    Vector3 LightDirection;
    float LightIntensity = 1;
};

/// The maps in play order. The global level sequence is their levels, one map after the other.
class LevelsConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    int TotalLevels() const;

    std::vector<Asset<MapConfig>> Maps;
};

} // namespace Vorlan
