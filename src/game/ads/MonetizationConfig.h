#pragma once

#include "game/core/remoteconfig/FirebaseSyncedScriptableObject.h"

namespace Vorlan {

/// The ad unit ids of one platform, or the test ids.
struct AdIdContainer {
    void Describe(Fields& fields);

    std::string BannerAdId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
};

/// The switches and pacing of the game's ads. The marked fields are overwritten by remote config
/// at start-up, under their own names.
class MonetizationConfig : public FirebaseSyncedScriptableObject {
public:
    void Describe(Fields& fields) override;
    void DescribeSynced(Fields& fields) override;

    bool ShowAds = false;
    bool UseDebugAdIds = false;
    /// Seconds after the ads start on the player's first launch during which no ad is ready.
    int FirstLaunchInitialAdInterval = 120;
    /// Least seconds between two interstitials, and between two rewarded ads.
    int InterstitialAdInterval = 60;
    int RewardedAdInterval = 30;
    bool ShowBannerAds = false;
    AdIdContainer AndroidAdIds;
    AdIdContainer iOSAdIds;
    AdIdContainer DebugAdIds;
};

} // namespace Vorlan
