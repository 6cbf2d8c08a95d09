/*
 * Lists each field of the sound config for `Fields` under the field's own name; a field added to
 * the class needs a line here as well to be seen there.
 */
#include "game/device/SoundConfig.h"

namespace Vorlan {

VORLAN_CONFIG(SoundConfig);

void SoundConfig::Describe(Fields& fields) {
    fields("PlayerOnly", PlayerOnly);
    fields("RollOffMode", RollOffMode);
    fields("MaxDistance", MaxDistance);
    fields("CharacterLanding", CharacterLanding);
    fields("MetalImpact", MetalImpact);
    fields("LevelComplete", LevelComplete);
    fields("CollectCoins", CollectCoins);
    fields("CoinCounter", CoinCounter);
    fields("ButtonPress", ButtonPress);
    fields("SelectItem", SelectItem);
    fields("PurchaseItem", PurchaseItem);
}

} // namespace Vorlan
