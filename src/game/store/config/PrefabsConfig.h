/*
 * Declares the config that gathers the store's templates, typed by the component that the spawning
 * code expects to get back.
 */
#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/content/Template.h"

namespace Vorlan {

// Declared only by name to keep this widely useful header light; code that uses a spawned object
// includes its full header.
class Character;
class CustomerAI;
class WorkerAI;
class RequiredItemUI;
class WorldItem;
class CombinedWorldItem;

/// The templates that the store spawns.
class PrefabsConfig : public ConfigAsset {
public:
    static PrefabsConfig& Get();
    void Describe(Fields& fields) override;

    Template<Character> CharacterPrefab;
    Template<CustomerAI> CustomerAIPrefab;
    Template<WorkerAI> WorkerAIPrefab;
    Template<RequiredItemUI> RequiredItemUIPrefab;
    Template<WorldItem> CashWorldItemPrefab;
    Template<CombinedWorldItem> CombinedWorldItemPrefab;
    // These name no component type, unlike the templates above.
    Template<> TireTrackPrefab, EngineFirePrefab, VehicleExplode;
};

} // namespace Vorlan
