#pragma once

#include "engine/content/ConfigAsset.h"

namespace Vorlan {

class CatalogCharacterConfig;

/// Timings, limits and speeds of the store. The defaults are a new asset's; the shipped values are
/// in content/config/GameConfig.json.
class GameConfig : public ConfigAsset {
public:
    /// The store's one game config.
    static GameConfig& Get();
    void Describe(Fields& fields) override;

    bool ShowTimer = false;
    bool OnlyDeliverOnFull = true;
    float DeliverySpeedMultiplier = 1;
    /// Seconds a character must stand still before it moves items or pays into a station.
    float TimeNotMovingToAction = 1;
    int PlayerStackLimit = 10;
    float NewHireSpawnRate = 7;
    float CustomerSpawnRate = 7;
    float AISpeedMultiplier = 0.6f;
    float ConveyorAddDelay = 3;
    float ConveyorBeltSpeedUpgradePercent = 0.1f;
    float ConveyorAddSpeedUpgradePercent = 0.2f;
    float ConveyorSpeed = 1;
    float ConveyorForceAtEnd = 1;
    float AddToStackDelay = 0.1f;
    float RemoveFromStackDelay = 0.1f;
    /// Seconds an item must lie in a held stack before it is put down again.
    float MoveAgainDelay = 0.4f;
    float AnimateJumpAmount = 0.3f;
    float AnimateToStackTime = 0.3f;
    float StackPitchIncrease = 0.1f;
    float CollectionRadius = 1.5f;
    float DropRadius = 1;
    Asset<CatalogCharacterConfig> WorkerOutfit;
    float Gravity = 9;
    float VehicleUprightTorque = 5;
    Vector3 LightDefaultDirection;
    float LightDefaultIntensity = 1;
};

} // namespace Vorlan
