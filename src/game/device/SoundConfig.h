#pragma once

#include "engine/content/ConfigAsset.h"

#include <string>

namespace Vorlan {

/// How the game's sounds fall off with distance, and which sound plays for each of the game's
/// moments. Sounds are named by their group in the sound content.
class SoundConfig : public ConfigAsset {
public:
    /// How loudness falls with distance from the listener.
    enum class RollOff { Logarithmic, Linear, Custom };

    void Describe(Fields& fields) override;

    bool PlayerOnly = true;
    RollOff RollOffMode = RollOff::Logarithmic;
    float MaxDistance = 50;
    std::string CharacterLanding;
    std::string MetalImpact;
    std::string LevelComplete;
    std::string CollectCoins;
    std::string CoinCounter;
    std::string ButtonPress;
    std::string SelectItem;
    std::string PurchaseItem;
};

} // namespace Vorlan
