/*
 * Binds the movement, name tag and animation settings of characters to content and hands out the
 * shared config through FoundConfig.
 */
#include "game/store/config/PlayerConfig.h"

#include "game/store/config/FoundConfig.h"
namespace Vorlan {

VORLAN_CONFIG(PlayerConfig);

// Fetch this anew rather than keep the reference across engines, since new content brings another
// config.
PlayerConfig& PlayerConfig::Get() {
    return FoundConfig<PlayerConfig, &ConfigFinder::PlayerConfig<PlayerConfig>>();
}

void PlayerConfig::Describe(Fields& fields) {
    fields("PlayerSpeed", PlayerSpeed);
    fields("CharacterMagnetRadius", CharacterMagnetRadius);
    fields("SplineLeftRightSpeed", SplineLeftRightSpeed);
    fields("LeftRightEasing", LeftRightEasing);
    fields("TurningAmount", TurningAmount);
    fields("TurningEasing", TurningEasing);
    fields("PositionDamping", PositionDamping);
    fields("DetailsFadeStart", DetailsFadeStart);
    fields("DetailsFadeEnd", DetailsFadeEnd);
    fields("CharacterLayers", CharacterLayers);
    fields("IdleClip", IdleClip);
    fields("WalkClip", WalkClip);
    fields("RunClip", RunClip);
    fields("CelebrateClip", CelebrateClip);
    fields("EquipedClip", EquipedClip);
    fields("LandingClip", LandingClip);
    fields("WalkSpeed", WalkSpeed);
    fields("RunSpeed", RunSpeed);
    // A name's country is also the index into Flags, so the order of the two must agree: France is
    // 3 and takes the fourth sprite.
    fields("AINamesCountry", AINamesCountry);
    fields("Flags", Flags);
}

} // namespace Vorlan
