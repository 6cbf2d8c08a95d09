/*
 * Pins down the JSON form of the records in shared/: member names and their order, default values,
 * and what is refused. The tests need no backend; they turn structs into text and back with the
 * records' own methods and look at the result as parsed JSON or as a struct. Several write a
 * record again after reading it, to show that nothing is lost on the way.
 */
#include "shared/DeserializedVorlanMessage.h"
#include "shared/PlayerData.h"
#include "shared/ProfileEntityData.h"
#include "shared/ReadOnlyEntityData.h"
#include "shared/ReadOnlyPlayerData.h"
#include "shared/VorlanTitleData.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

using namespace ClientServerShared;
using Vorlan::Json;

namespace {

// Keeps the order in which the object lists its members, so comparing with a vector checks the
// order as well as the names.
std::vector<std::string> MemberNames(const Json& object) {
    std::vector<std::string> names;
    for (const Json::Member& member : object.Members())
        names.push_back(member.key);
    return names;
}

} // namespace

TEST(PlayerRecords, FreshEntityRecordWritesEveryMemberWithItsDefault) {
    const Json json = Json::Parse(ProfileEntityData().ToJson());
    EXPECT_EQ(MemberNames(json),
              (std::vector<std::string>{
                  "HasStartedGame", "LastUpdated", "FirstTimeAppVersion", "Version",
                  "PlayerPosition", "PlayerStoreData", "TutorialStage1Complete",
                  "TutorialStage2Complete", "TutorialStage3Complete", "TutorialComplete",
                  "SoftCurrency", "HardCurrency", "EquipedCharacter", "EquipedItems"}));
    EXPECT_EQ(json["SoftCurrency"], Json(200));
    EXPECT_EQ(json["HardCurrency"], Json(0));
    EXPECT_EQ(json["EquipedItems"], Json::Array());
    // Unset optional parts are written as null instead of being left out, which is why they also
    // appear in the list of names above.
    EXPECT_TRUE(json["PlayerStoreData"].IsNull());
    EXPECT_TRUE(json["Version"].IsNull());
    EXPECT_EQ(ProfileEntityData::FromJson(json.Dump()).LastUpdated, Vorlan::DateTime());
}

TEST(PlayerRecords, EntityRecordRoundTripsPositionAndStore) {
    ProfileEntityData data;
    data.PlayerPosition = {1, 2, 3};
    data.PlayerStoreData.emplace();
    // The inner braces fill a nested part of the worker data with amount, built flag and level, in
    // that order. The JSON checked below has no such nesting: the three members stand side by side
    // under "a".
    data.PlayerStoreData->FactoryManagerData.emplace().AllConveyorWorkerData["a"] = {{50, true, 2}};
    WorkerAIData worker;
    worker.ConfigID = "baker";
    worker.Position = {1.5f, 0, -3};
    worker.IsHired = true;
    data.PlayerStoreData->WorkerManagerData.emplace().AllWorkersData.push_back(worker);

    const std::string text = data.ToJson();
    const Json json = Json::Parse(text);
    EXPECT_EQ(json["PlayerPosition"], (Json{{"x", 1.0}, {"y", 2.0}, {"z", 3.0}}));
    EXPECT_EQ(MemberNames(json["PlayerPosition"]), (std::vector<std::string>{"x", "y", "z"}));
    const Json& store = json["PlayerStoreData"];
    EXPECT_TRUE(store["FoodStackManagerData"].IsNull());
    EXPECT_EQ(store["FactoryManagerData"]["AllConveyorWorkerData"]["a"],
              (Json{{"AmountGiven", 50}, {"IsBuilt", true}, {"UpgradeLevel", 2}}));
    // QueueIndex and IsInHireQueue were never set above, yet they must be written too.
    EXPECT_EQ(MemberNames(store["WorkerManagerData"]["AllWorkersData"].Items()[0]),
              (std::vector<std::string>{"ConfigID", "Position", "QueueIndex", "IsHired",
                                        "IsInHireQueue"}));

    const ProfileEntityData back = ProfileEntityData::FromJson(text);
    EXPECT_EQ(back.PlayerPosition, (Vorlan::Vector3{1, 2, 3}));
    // Comparing the rewritten text covers every member that is written, without a comparison for
    // each field.
    EXPECT_EQ(back.ToJson(), text);
}

TEST(PlayerRecords, StoredBuildableWithoutUpgradeLevelReadsAsOne) {
    const StoreData store = StoreData::FromJson(R"({"FoodStackManagerData": {"AllPalletsData":
        {"p": {"AmountGiven": 5, "IsBuilt": false}}}, "SelfServiceAreaData": null})");
    // A missing level reads as 1 and not as 0.
    EXPECT_EQ(store.FoodStackManagerData->AllPalletsData.at("p").UpgradeLevel, 1);
    EXPECT_EQ(store.FoodStackManagerData->AllPalletsData.at("p").AmountGiven, 5);
    // A part given as null and a part left out both read as absent: SelfServiceAreaData is null in
    // the text, and FactoryManagerData is not there at all.
    EXPECT_FALSE(store.SelfServiceAreaData);
    EXPECT_FALSE(store.FactoryManagerData);
}

TEST(PlayerRecords, ReadOnlyRecordsHaveTheirDefaults) {
    const ReadOnlyEntityData entity;
    EXPECT_EQ(entity.DisplayName, "Player");
    EXPECT_EQ(entity.PlayerLevel, 1);
    const Json json = Json::Parse(ReadOnlyPlayerData().ConvertToJson());
    EXPECT_EQ(json["OneOffRewards"], (Json{{"FacebookLoginReward", false}}));
    EXPECT_EQ(json["ClaimedMailGifts"], Json::Array());
}

TEST(PlayerRecords, SetsAndDictionariesRoundTrip) {
    // The text repeats "m1", which the set folds into one entry, and holds a member the record
    // does not know, which is passed over and not refused.
    const PlayerData data = PlayerData::CreateFromJson(
        R"({"ReadMailMessages": ["m1", "m2", "m1"], "ReadChatMessages": {"ch-1": 4},
            "UnknownLater": 1})");
    EXPECT_EQ(data.ReadMailMessages, (std::set<std::string>{"m1", "m2"}));
    const Json json = Json::Parse(data.ConvertToJson());
    EXPECT_EQ(json["ReadMailMessages"], Json::Array({"m1", "m2"}));
    EXPECT_EQ(json["ReadChatMessages"], (Json{{"ch-1", 4}}));
    EXPECT_TRUE(json["TitleDataVersion"].IsNull());
}

TEST(PlayerRecords, DailyRewardEventStartsWithEveryDayLocked) {
    VTDDailyRewardEvent source;
    source.ID = "week";
    // Day n pays n, so the amounts 1 to 7 show below that the days kept their order: index 0 holds
    // 1 and index 6 holds 7.
    for (int day = 1; day <= 7; ++day)
        source.Days.push_back(
            {.IsCurrency = true, .CurrencyType = CurrencyType::HC, .Amount = day});
    const PlayerDataDailyRewardEvent event(source);
    EXPECT_EQ(event.DailyRewardEventID, "week");
    ASSERT_EQ(event.Days->size(), 7u);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(event.Days->at(day).Reward->Amount, day + 1);
        EXPECT_FALSE(event.Days->at(day).Claimed || event.Days->at(day).Unlocked);
        EXPECT_FALSE(event.Days->at(day).UnlockDate);
    }
    ReadOnlyPlayerData data;
    data.DailyRewardEvents.push_back(event);
    const Json day =
        Json::Parse(data.ConvertToJson())["DailyRewardEvents"].Items()[0]["Days"].Items()[0];
    // The currency is written by its name, not as a number, so the text does not depend on the
    // order of the enum.
    EXPECT_EQ(day["Reward"]["CurrencyType"], Json("HC"));
    EXPECT_TRUE(day["UnlockDate"].IsNull());
}

// Three ways to be malformed: a member of the wrong kind, text that ends too early, and valid JSON
// whose top level is an array where an object is needed.
TEST(PlayerRecords, MalformedRecordsThrow) {
    EXPECT_THROW(ProfileEntityData::FromJson("{\"SoftCurrency\": \"lots\"}"), Vorlan::JsonError);
    EXPECT_THROW(PlayerData::CreateFromJson("{"), Vorlan::JsonError);
    EXPECT_THROW(ReadOnlyPlayerData::CreateFromJson("[1]"), Vorlan::JsonError);
}

TEST(TitleData, MissingMembersKeepTheirDefaults) {
    // One nested member is given. Its neighbours must keep their defaults at each depth checked,
    // so an object that is present does not reset what it leaves out.
    const VorlanTitleData data =
        VorlanTitleData::CreateFromJson(R"({"Features": {"DailyRewardsEnabled": true}})");
    EXPECT_TRUE(data.Features.DailyRewardsEnabled);
    EXPECT_EQ(data.Features.MajorFeatures.Play.State, TDFeatureState::FeatureState::NotImplimented);
    EXPECT_EQ(data.Features.LoginFeatures.FacebookSocialLogin.State,
              TDNativeFeatureState::SignInState::UserSignIn);
    EXPECT_TRUE(data.Features.ProfileFeatures.UseProfiles);
    EXPECT_TRUE(data.DailyRewardEvents.empty());

    const VorlanTitleData named = VorlanTitleData::CreateFromJson(
        R"({"Features": {"MajorFeatures": {"Play": {"State": "Live"}}},
            "Mail": {"Messages": [{"UID": "m", "Gifts": [{"CurrencyType": "HC"}]}]}})");
    EXPECT_EQ(named.Features.MajorFeatures.Play.State, TDFeatureState::FeatureState::Live);
    // A gift that names a currency but no amount counts as 1.
    EXPECT_EQ(named.Mail.Messages[0].Gifts->at(0).Amount, 1);
    // Writing, reading and writing again must give the same text, which would reveal a member that
    // is written but not read back.
    EXPECT_EQ(VorlanTitleData::CreateFromJson(named.ConvertToJson()).ConvertToJson(),
              named.ConvertToJson());
}

TEST(TitleData, TranslationFallsBackToEnglish) {
    VTDTranslatedText text;
    text.English = "Hello";
    text.German = "Hallo";
    text.Chinese = "Ni hao";
    EXPECT_EQ(text.GetTranslation("German"), "Hallo");
    // A language whose text was never filled in yields nothing, not the English text, so callers
    // must handle an empty result.
    EXPECT_FALSE(text.GetTranslation("Korean"));
    EXPECT_EQ(text.GetTranslation("Chinese"), "Ni hao");
    EXPECT_EQ(text.GetTranslation(""), "Hello");
}

// Leaving a code out and sending null mean different things: without playFabErrorCode the reply
// reads as 1, while an explicit null leaves it empty. Whoever reads a reply can tell the two apart
// by whether the optional holds a value.
TEST(ServerReply, AbsentCodesReadAsTheBackendsUnknownAndNullClearsThem) {
    const auto plain = DeserializedVorlanMessage::FromJson(Json::Parse(R"({"success": true})"));
    EXPECT_TRUE(plain.success);
    EXPECT_EQ(plain.vorlanErrorCode, 0);
    EXPECT_EQ(plain.playFabErrorCode, 1);
    const auto game = DeserializedVorlanMessage::FromJson(
        Json::Parse(R"({"vorlanErrorCode": 14, "playFabErrorCode": null, "data": "{}"})"));
    EXPECT_EQ(game.vorlanErrorCode, 14);
    EXPECT_FALSE(game.playFabErrorCode);
    EXPECT_EQ(game.data, "{}");
    // Both texts are valid JSON, so the refusal comes from the reader: a bare string is no reply,
    // and "yes" is not taken for true.
    EXPECT_THROW(DeserializedVorlanMessage::FromJson(Json::Parse("\"rubbish\"")),
                 Vorlan::JsonError);
    EXPECT_THROW(DeserializedVorlanMessage::FromJson(Json::Parse(R"({"success": "yes"})")),
                 Vorlan::JsonError);
}
