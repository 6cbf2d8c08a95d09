/*
 * Maps the title-data tree to and from JSON, and picks mail text by language. CreateFromJson
 * parses the text and fills a VorlanTitleData by way of its Describe, from which the nested
 * records are reached; ConvertToJson goes through the same listings in the other direction. A
 * member missing from its Describe is thus neither read nor written.
 */
#include "shared/VorlanTitleData.h"

#include "engine/base/Fields.h"

namespace ClientServerShared {

void TDFeatureState::Describe(Vorlan::Fields& fields) {
    fields("State", State);
    fields("UnlockLevel", UnlockLevel);
    fields("ShowInTabMenu", ShowInTabMenu);
    fields("OrderInTabMenu", OrderInTabMenu);
}

void TDMajorFeatures::Describe(Vorlan::Fields& fields) {
    fields("Play", Play);
    fields("Equipment", Equipment);
    fields("Store", Store);
    fields("Social", Social);
    fields("Events", Events);
    fields("Settings", Settings);
}

void TDNativeFeatureState::Describe(Vorlan::Fields& fields) { fields("State", State); }

void TDLoginFeatures::Describe(Vorlan::Fields& fields) {
    fields("GameCenterSocialLogin", GameCenterSocialLogin);
    fields("GooglePlaySocialLogin", GooglePlaySocialLogin);
    fields("FacebookSocialLogin", FacebookSocialLogin);
}

void VTDMiscFeatures::Describe(Vorlan::Fields& fields) {
    fields("DevMessages", DevMessages);
    fields("DailyRewards", DailyRewards);
}

void VTDProfileFeatures::Describe(Vorlan::Fields& fields) {
    // The two defaults differ: a reply without these keys leaves UseProfiles true and
    // AllowNameChange false.
    fields("UseProfiles", UseProfiles);
    fields("AllowNameChange", AllowNameChange);
}

void VTDSocialFeatures::Describe(Vorlan::Fields& fields) {
    fields("UseOnlySupportedCountries", UseOnlySupportedCountries);
    fields("SocialSupportedCountries", SocialSupportedCountries);
    fields("SocialExcludedCountries", SocialExcludedCountries);
    fields("Clans", Clans);
    fields("Friends", Friends);
}

void VTDEconomyFeatures::Describe(Vorlan::Fields& fields) {
    fields("HasHardCurrency", HasHardCurrency);
    fields("HasSoftCurrency", HasSoftCurrency);
}

void VTDClanFeatures::Describe(Vorlan::Fields& fields) {
    fields("AllowClanCreation", AllowClanCreation);
    fields("AllowJoinClans", AllowJoinClans);
}

void VTDMessagingFeatures::Describe(Vorlan::Fields& fields) {
    fields("AllowTextMessaging", AllowTextMessaging);
    fields("AllowEmotes", AllowEmotes);
}

void VTDMultiplayerFeatures::Describe(Vorlan::Fields& fields) { fields("AllowPVP", AllowPVP); }

void VTDFeatures::Describe(Vorlan::Fields& fields) {
    // This flag is separate from DailyRewards inside MiscFeatures; setting one leaves the other as
    // it was.
    fields("DailyRewardsEnabled", DailyRewardsEnabled);
    fields("MajorFeatures", MajorFeatures);
    fields("LoginFeatures", LoginFeatures);
    fields("MiscFeatures", MiscFeatures);
    fields("ProfileFeatures", ProfileFeatures);
    fields("SocialFeatures", SocialFeatures);
    fields("EconomyFeatures", EconomyFeatures);
    fields("ClanFeatures", ClanFeatures);
    fields("MessagingFeatures", MessagingFeatures);
    fields("MultiplayerFeatures", MultiplayerFeatures);
}

void VTDFiles::Describe(Vorlan::Fields& fields) {
    fields("FileName", FileName);
    fields("FileVersion", FileVersion);
    fields("FileExtension", FileExtension);
}

// The member has the same name as its element type, which is why the header spells the type with
// its namespace.
void TDGameData::Describe(Vorlan::Fields& fields) { fields("VTDFiles", VTDFiles); }

void VTDEquipment::Describe(Vorlan::Fields& fields) {
    fields("DefaultItems", DefaultItems);
    fields("DefaultEquipedCharacter", DefaultEquipedCharacter);
    fields("DefaultEquipedItems", DefaultEquipedItems);
}

void VTDTranslatedText::Describe(Vorlan::Fields& fields) {
    // A new language needs a member, a line here and a row in GetTranslation's table; without the
    // row, asking for it by name yields the English text.
    fields("English", English);
    fields("French", French);
    fields("Japanese", Japanese);
    fields("Chinese", Chinese);
    fields("German", German);
    fields("Spanish", Spanish);
    fields("Portuguese", Portuguese);
    fields("Russian", Russian);
    fields("Korean", Korean);
    fields("Indonesian", Indonesian);
    fields("Italian", Italian);
    fields("Polish", Polish);
}

// The reference points into this object, so it must not be kept longer than the text record
// itself. It can refer to an empty optional: with French unset, "French" returns that empty value,
// and only a name without a row leads to English.
const std::optional<std::string>&
VTDTranslatedText::GetTranslation(std::string_view language) const {
    // The rows hold pointers to the members, so no text is copied and the returned reference does
    // not refer to a local.
    const std::pair<std::string_view, const std::optional<std::string>*> languages[] = {
        {"German", &German},     {"Russian", &Russian},       {"French", &French},
        {"Japanese", &Japanese}, {"Polish", &Polish},         {"Korean", &Korean},
        {"Spanish", &Spanish},   {"Indonesian", &Indonesian}, {"Portuguese", &Portuguese},
        {"Italian", &Italian},   {"Chinese", &Chinese},
    };
    // Names are compared exactly, case included, so "german" matches no row.
    for (const auto& [name, text] : languages)
        if (name == language)
            return *text;
    // English needs no row of its own, because the name "English" also falls through to here.
    return English;
}

// This wrapper adds a level to the JSON: a mail's TimeSent is an object with a Time key, while an
// event's ValidFromUTC holds its date directly.
void VTDDateTime::Describe(Vorlan::Fields& fields) { fields("Time", Time); }

void VTDMailMessage::Describe(Vorlan::Fields& fields) {
    // The player's read and claimed records refer to a message by this value, so changing the UID
    // of a published message makes it unread and unclaimed again.
    fields("UID", UID);
    fields("Title", Title);
    fields("Message", Message);
    fields("ShowBanner", ShowBanner);
    fields("BannerURL", BannerURL);
    fields("BannerHeight", BannerHeight);
    fields("TimeSent", TimeSent);
    fields("TimeExpires", TimeExpires);
    // Null and an empty list are both possible here, and SharedMailUtils treats them alike, as no
    // gifts.
    fields("Gifts", Gifts);
}

void VTDMail::Describe(Vorlan::Fields& fields) { fields("Messages", Messages); }

void VTDDailyRewardEvent::Describe(Vorlan::Fields& fields) {
    fields("Name", Name);
    fields("ID", ID);
    fields("ValidFromUTC", ValidFromUTC);
    fields("ValidUntilUTC", ValidUntilUTC);
    fields("Days", Days);
}

void VorlanTitleData::Describe(Vorlan::Fields& fields) {
    fields("CatalogVersion", CatalogVersion);
    // When the key is left out, the member keeps the time at which the object was constructed, not
    // a time from the backend.
    fields("LastUpdatedTime", LastUpdatedTime);
    fields("Features", Features);
    fields("GameData", GameData);
    fields("Equipment", Equipment);
    fields("Mail", Mail);
    fields("DailyRewardEvents", DailyRewardEvents);
}

std::string VorlanTitleData::ConvertToJson() const { return Vorlan::ToJson(*this).DumpIndented(); }

VorlanTitleData VorlanTitleData::CreateFromJson(std::string_view json) {
    // Parse turns the text into a JSON tree first; only then are members filled, starting from a
    // default-constructed record.
    return Vorlan::FromJson<VorlanTitleData>(Vorlan::Json::Parse(json));
}

} // namespace ClientServerShared
