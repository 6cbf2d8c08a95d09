/*
 * Copies switches from the local config into the component's own flags, then closes the social
 * ones when their conditions are not met. Both setters end in `SetConditionalLocks`, so the rule
 * holds after either of them.
 */
#include "game/core/remoteconfig/FeatureLocks.h"

#include "engine/base/Log.h"

namespace Vorlan {

VORLAN_CONFIG(LocalFeatureLocksConfig);
VORLAN_COMPONENT(FeatureLock);

void LocalFeatureLocksConfig::Describe(Fields& fields) {
    fields("SoftCurrency", SoftCurrency);
    fields("HardCurrency", HardCurrency);
    fields("Store", Store);
    fields("Events", Events);
    fields("PlayerLogin", PlayerLogin);
    fields("SocialFeatures", SocialFeatures);
    fields("Friends", Friends);
    fields("Clans", Clans);
    fields("Multiplayer", Multiplayer);
    fields("GDPRButton", GDPRButton);
    fields("Hats", Hats);
    fields("Outfits", Outfits);
    fields("TestApp", TestApp);
    fields("SecretTestApp", SecretTestApp);
}

void FeatureLock::Describe(Fields& fields) { fields("localFeatureLocks", _localFeatureLocks); }

void FeatureLock::SetLocalFeatureLocks() {
    // Without a config the flags keep the values they had, and the rule below still runs.
    if (const LocalFeatureLocksConfig* locks = _localFeatureLocks) {
        HardCurrency = locks->HardCurrency;
        SoftCurrency = locks->SoftCurrency;
        PlayerLogin = locks->PlayerLogin;
        SocialFeatures = locks->SocialFeatures;
        Friends = locks->Friends;
        Clans = locks->Clans;
        Store = locks->Store;
        GDPRButton = locks->GDPRButton;
    }
    SetConditionalLocks();
}

void FeatureLock::SetConditionalLocks() {
    // With `PlayerLogin` false and the three social flags true, all three become false. With
    // `PlayerLogin` and `SocialFeatures` true, `Friends` and `Clans` keep their own values. This
    // only closes flags; it never opens one.
    if (PlayerLogin && SocialFeatures)
        return;
    SocialFeatures = false;
    Friends = false;
    Clans = false;
}

void FeatureLock::SetRemoteFeatureLocks(const ClientServerShared::VorlanTitleData* titleData) {
    if (!titleData)
        Log::Info("NULL data passed into SetRemoteFeatureLocks");
    SetConditionalLocks();
}

} // namespace Vorlan
