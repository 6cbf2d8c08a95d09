/*
 * Defines the presets of AI characters and the registry that finds them by ID or draws a worker at
 * random. Both are content assets whose fields are bound by name in Describe.
 */
#include "game/store/config/AIConfig.h"

#include "engine/base/Random.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/store/config/FoundConfig.h"

namespace Vorlan {

VORLAN_CONFIG(AIConfig);
VORLAN_CONFIG(AllAIConfig);

void AIConfig::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Name", Name);
    fields("PortraitImage", PortraitImage);
    fields("IsCustomer", IsCustomer);
    fields("IsWorker", IsWorker);
    fields("Outfits", Outfits);
    fields("RareOutfitFreq", RareOutfitFreq);
    fields("RareOutfits", RareOutfits);
    fields("MaxSpeed", MaxSpeed);
    fields("Strength", Strength);
    fields("CostToHire", CostToHire);
    fields("Skill1", Skill1);
    fields("Skill2", Skill2);
    fields("Skill3", Skill3);
}

CatalogCharacterConfig* AIConfig::GetRandomOutfit() const {
    // The chance is drawn only when there are rare outfits: with the default 0.1, a draw of 0.05
    // gives a rare one and 0.5 a common one.
    if (!RareOutfits.empty() && Random::Value() < RareOutfitFreq)
        return Random::Pick(RareOutfits);
    return Random::Pick(Outfits);
}

// Overwrites the ID, so GetConfigFromID then finds this preset under the new ID only.
void AIConfig::GenerateNewID() { ID = Random::Guid(); }

AllAIConfig& AllAIConfig::Get() {
    return FoundConfig<AllAIConfig, &ConfigFinder::AllAIConfig<AllAIConfig>>();
}

void AllAIConfig::Describe(Fields& fields) {
    fields("AICustomerConfig", AICustomerConfig);
    fields("GenericWorkers", GenericWorkers);
    fields("AIMascotConfig", AIMascotConfig);
}

// Unset slots are skipped, and an unknown id gives null, which the caller must handle.
AIConfig* AllAIConfig::GetConfigFromID(std::string_view id) const {
    if (AICustomerConfig && AICustomerConfig->ID == id)
        return AICustomerConfig;
    if (AIMascotConfig && AIMascotConfig->ID == id)
        return AIMascotConfig;
    for (const Asset<AIConfig>& worker : GenericWorkers)
        if (worker && worker->ID == id)
            return worker;
    return nullptr;
}

// The customer and mascot presets are not part of this draw.
AIConfig* AllAIConfig::GetRandomGenericWorker() const { return Random::Pick(GenericWorkers); }

} // namespace Vorlan
