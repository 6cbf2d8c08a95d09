/*
 * Binds the store's tuning values to content and hands out the config in use. The conveyor code
 * reads most values at the moment it needs them, but a belt keeps its speed until a station sets
 * it again.
 */
#include "game/store/config/GameConfig.h"

#include "game/economy/CatalogCharacterConfig.h"
#include "game/store/config/FoundConfig.h"

namespace Vorlan {

VORLAN_CONFIG(GameConfig);

// The result is shared, be it the content's asset or the static defaults, so a write through it
// reaches other callers too.
GameConfig& GameConfig::Get() {
    return FoundConfig<GameConfig, &ConfigFinder::GameConfig<GameConfig>>();
}

// Each string is a key separate from the C++ name: a member can be renamed freely, but a changed
// key no longer matches content written with the old one.
void GameConfig::Describe(Fields& fields) {
    fields("ShowTimer", ShowTimer);
    fields("OnlyDeliverOnFull", OnlyDeliverOnFull);
    fields("DeliverySpeedMultiplier", DeliverySpeedMultiplier);
    fields("TimeNotMovingToAction", TimeNotMovingToAction);
    fields("PlayerStackLimit", PlayerStackLimit);
    fields("NewHireSpawnRate", NewHireSpawnRate);
    fields("CustomerSpawnRate", CustomerSpawnRate);
    fields("AISpeedMultiplier", AISpeedMultiplier);
    fields("ConveyorAddDelay", ConveyorAddDelay);
    fields("ConveyorBeltSpeedUpgradePercent", ConveyorBeltSpeedUpgradePercent);
    fields("ConveyorAddSpeedUpgradePercent", ConveyorAddSpeedUpgradePercent);
    fields("ConveyorSpeed", ConveyorSpeed);
    fields("ConveyorForceAtEnd", ConveyorForceAtEnd);
    fields("AddToStackDelay", AddToStackDelay);
    fields("RemoveFromStackDelay", RemoveFromStackDelay);
    fields("MoveAgainDelay", MoveAgainDelay);
    fields("AnimateJumpAmount", AnimateJumpAmount);
    fields("AnimateToStackTime", AnimateToStackTime);
    fields("StackPitchIncrease", StackPitchIncrease);
    fields("CollectionRadius", CollectionRadius);
    fields("DropRadius", DropRadius);
    fields("WorkerOutfit", WorkerOutfit);
    fields("Gravity", Gravity);
    fields("VehicleUprightTorque", VehicleUprightTorque);
    fields("LightDefaultDirection", LightDefaultDirection);
    fields("LightDefaultIntensity", LightDefaultIntensity);
}

} // namespace Vorlan
