#pragma once

#include "engine/content/ConfigAsset.h"
#include "engine/scene/Component.h"

namespace ClientServerShared {
struct VorlanTitleData;
}

namespace Vorlan {

/// Which features this build lets the player reach, set by hand.
class LocalFeatureLocksConfig : public ConfigAsset {
public:
    void Describe(Fields& fields) override;

    bool SoftCurrency = true;
    bool HardCurrency = false;
    bool Store = false;
    bool Events = false;
    bool PlayerLogin = false;
    bool SocialFeatures = false;
    bool Friends = false;
    bool Clans = false;
    bool Multiplayer = false;
    bool GDPRButton = false;
    bool Hats = true;
    bool Outfits = true;
    bool TestApp = false;
    bool SecretTestApp = true;
};

/// The features that are open, from the local locks: the social ones only with a login.
class FeatureLock : public Component {
public:
    static constexpr std::string_view cSocialFeaturesDataKey = "ks_social_features";
    static constexpr std::string_view cFriendsDataKey = "ks_friends";
    static constexpr std::string_view cClansDataKey = "ks_clans";
    static constexpr std::string_view cStoreKey = "ks_store";
    static constexpr std::string_view cEventsKey = "ks_events";

    void Describe(Fields& fields) override;

    void SetLocalFeatureLocks();
    /// Closes the social features unless both the login and the social features are open.
    void SetConditionalLocks();
    /// The title data holds no locks yet: only the conditional rule applies.
    void SetRemoteFeatureLocks(const ClientServerShared::VorlanTitleData* titleData);

    bool SocialFeatures = false, Friends = false, Clans = false, Store = false, Events = false,
         PlayerLogin = false, HardCurrency = false, SoftCurrency = false, GDPRButton = false;

private:
    Asset<LocalFeatureLocksConfig> _localFeatureLocks;
};

} // namespace Vorlan
