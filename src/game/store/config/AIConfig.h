#pragma once

#include "engine/content/ConfigAsset.h"

namespace Vorlan {

class CatalogCharacterConfig;

/// One kind of AI character: a customer, an applicant for a job, the mascot.
class AIConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    /// A rare outfit with the chance `RareOutfitFreq` when there are any, else a common one.
    CatalogCharacterConfig* GetRandomOutfit() const;
    void GenerateNewID();

    /// Kept in save records, so it must never change once shipped.
    std::string ID;
    std::string Name = "None";
    /// A sprite name.
    std::string PortraitImage;
    bool IsCustomer = false;
    bool IsWorker = false;
    std::vector<Asset<CatalogCharacterConfig>> Outfits;
    float RareOutfitFreq = 0.1f;
    std::vector<Asset<CatalogCharacterConfig>> RareOutfits;
    float MaxSpeed = 2;
    /// How many items the agent carries at once.
    int Strength = 1;
    int CostToHire = 100;
    std::string Skill1, Skill2, Skill3;
};

/// The registry of AI presets.
class AllAIConfig : public ConfigAsset {
public:
    static AllAIConfig& Get();
    void Describe(Fields& fields) override;

    /// The customer preset first, then the mascot, then the first worker with that id.
    AIConfig* GetConfigFromID(std::string_view id) const;
    AIConfig* GetRandomGenericWorker() const;

    Asset<AIConfig> AICustomerConfig;
    std::vector<Asset<AIConfig>> GenericWorkers;
    Asset<AIConfig> AIMascotConfig;
};

} // namespace Vorlan
