/*
 * Names the ad settings for reading and writing, with those that remote config may overwrite
 * listed apart.
 */
#include "game/ads/MonetizationConfig.h"

namespace Vorlan {

VORLAN_CONFIG(MonetizationConfig);

void AdIdContainer::Describe(Fields& fields) {
    fields("BannerAdId", BannerAdId);
    fields("InterstitialAdId", InterstitialAdId);
    fields("RewardedAdId", RewardedAdId);
}

void MonetizationConfig::Describe(Fields& fields) {
    // Includes the synced fields, so each is named in one place. A field added below this call
    // stays out of the synced set.
    DescribeSynced(fields);
    fields("UseDebugAdIds", UseDebugAdIds);
    fields("AndroidAdIds", AndroidAdIds);
    fields("iOSAdIds", iOSAdIds);
    fields("DebugAdIds", DebugAdIds);
}

void MonetizationConfig::DescribeSynced(Fields& fields) {
    fields("ShowAds", ShowAds);
    fields("FirstLaunchInitialAdInterval", FirstLaunchInitialAdInterval);
    fields("InterstitialAdInterval", InterstitialAdInterval);
    fields("RewardedAdInterval", RewardedAdInterval);
    fields("ShowBannerAds", ShowBannerAds);
}

} // namespace Vorlan
