#pragma once

#include "engine/content/ConfigAsset.h"

namespace Vorlan {

/// The game's settings for its analytics: the number that names the game in the event records.
class AnalyticsConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    int GameID = 0;
};

} // namespace Vorlan
