#pragma once

#include "shared/TitleDataReward.h"

#include "engine/base/DateTime.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan {
class Fields;
}

/// The game's configuration as the backend delivers it: which features are live, which sign-ins
/// are offered, the default equipment, mail, daily-reward events and downloadable files. Members
/// that a reply leaves out keep the defaults below.
namespace ClientServerShared {

/// How far a feature of the menus is open to the player.
struct TDFeatureState {
    enum class FeatureState {
        Live = 0,
        UnlocksAtLevel = 1,
        ComingSoon = 2,
        Disabled = 3,
        NotImplimented = 4
    };

    void Describe(Vorlan::Fields& fields);

    FeatureState State = FeatureState::NotImplimented;
    int UnlockLevel = 0;
    bool ShowInTabMenu = false;
    int OrderInTabMenu = 0;
};

struct TDMajorFeatures {
    void Describe(Vorlan::Fields& fields);

    TDFeatureState Play, Equipment, Store, Social, Events, Settings;
};

/// How a platform's sign-in is offered.
struct TDNativeFeatureState {
    enum class SignInState { AttemptSignIn = 0, UserSignIn = 1, ConnectOnly = 2, Disabled = 3 };

    void Describe(Vorlan::Fields& fields);

    SignInState State = SignInState::UserSignIn;
};

struct TDLoginFeatures {
    void Describe(Vorlan::Fields& fields);

    TDNativeFeatureState GameCenterSocialLogin, GooglePlaySocialLogin, FacebookSocialLogin;
};

struct VTDMiscFeatures {
    void Describe(Vorlan::Fields& fields);

    bool DevMessages = false;
    bool DailyRewards = false;
};

struct VTDProfileFeatures {
    void Describe(Vorlan::Fields& fields);

    bool UseProfiles = true;
    bool AllowNameChange = false;
};

struct VTDSocialFeatures {
    void Describe(Vorlan::Fields& fields);

    bool UseOnlySupportedCountries = false;
    /// Two-letter country codes.
    std::set<std::string> SocialSupportedCountries;
    std::set<std::string> SocialExcludedCountries;
    TDFeatureState Clans, Friends;
};

/// Whether the currency bar shows each counter.
struct VTDEconomyFeatures {
    void Describe(Vorlan::Fields& fields);

    bool HasHardCurrency = false;
    bool HasSoftCurrency = false;
};

struct VTDClanFeatures {
    void Describe(Vorlan::Fields& fields);

    bool AllowClanCreation = false;
    bool AllowJoinClans = false;
};

struct VTDMessagingFeatures {
    void Describe(Vorlan::Fields& fields);

    bool AllowTextMessaging = false;
    bool AllowEmotes = false;
};

struct VTDMultiplayerFeatures {
    void Describe(Vorlan::Fields& fields);

    bool AllowPVP = false;
};

struct VTDFeatures {
    void Describe(Vorlan::Fields& fields);

    bool DailyRewardsEnabled = false;
    TDMajorFeatures MajorFeatures;
    TDLoginFeatures LoginFeatures;
    VTDMiscFeatures MiscFeatures;
    VTDProfileFeatures ProfileFeatures;
    VTDSocialFeatures SocialFeatures;
    VTDEconomyFeatures EconomyFeatures;
    VTDClanFeatures ClanFeatures;
    VTDMessagingFeatures MessagingFeatures;
    VTDMultiplayerFeatures MultiplayerFeatures;
};

/// One downloadable content file.
struct VTDFiles {
    void Describe(Vorlan::Fields& fields);

    std::optional<std::string> FileName, FileVersion, FileExtension;
};

struct TDGameData {
    void Describe(Vorlan::Fields& fields);

    std::vector<ClientServerShared::VTDFiles> VTDFiles;
};

struct VTDEquipment {
    void Describe(Vorlan::Fields& fields);

    std::vector<std::string> DefaultItems; ///< Catalog item ids every player owns.
    std::optional<std::string> DefaultEquipedCharacter;
    std::vector<std::string> DefaultEquipedItems;
};

/// One text in each language that mail is written in.
struct VTDTranslatedText {
    void Describe(Vorlan::Fields& fields);

    /// The text for a language name of the localization, Chinese included; English for any other
    /// name or none.
    const std::optional<std::string>& GetTranslation(std::string_view language) const;

    std::optional<std::string> English, French, Japanese, Chinese, German, Spanish, Portuguese,
        Russian, Korean, Indonesian, Italian, Polish;
};

struct VTDDateTime {
    void Describe(Vorlan::Fields& fields);

    Vorlan::DateTime Time = Vorlan::Clock::UtcNow();
};

struct VTDMailMessage {
    void Describe(Vorlan::Fields& fields);

    std::optional<std::string> UID;
    VTDTranslatedText Title;
    VTDTranslatedText Message;
    bool ShowBanner = false;
    std::optional<std::string> BannerURL;
    int BannerHeight = 0;
    VTDDateTime TimeSent;
    VTDDateTime TimeExpires;
    std::optional<std::vector<TitleDataReward>> Gifts;
};

struct VTDMail {
    void Describe(Vorlan::Fields& fields);

    std::vector<VTDMailMessage> Messages;
};

struct VTDDailyRewardEvent {
    void Describe(Vorlan::Fields& fields);

    std::optional<std::string> Name;
    std::optional<std::string> ID;
    Vorlan::DateTime ValidFromUTC;
    Vorlan::DateTime ValidUntilUTC;
    std::vector<TitleDataReward> Days; ///< One reward a day, in day order.
};

struct VorlanTitleData {
    void Describe(Vorlan::Fields& fields);

    /// Indented, with enum values as names.
    std::string ConvertToJson() const;
    /// Throws `Vorlan::JsonError` when the text is not title data.
    static VorlanTitleData CreateFromJson(std::string_view json);

    std::optional<std::string> CatalogVersion;
    Vorlan::DateTime LastUpdatedTime = Vorlan::Clock::UtcNow();
    VTDFeatures Features;
    TDGameData GameData;
    VTDEquipment Equipment;
    VTDMail Mail;
    std::vector<VTDDailyRewardEvent> DailyRewardEvents;
};

} // namespace ClientServerShared
