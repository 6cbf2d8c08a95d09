/*
 * Damages JSON in many ways and checks that the record readers and the backend's request handling
 * refuse it cleanly. The first test walks a table that pairs a reader with a sample text, and
 * passes cut and altered forms of the sample through one helper that reports any std::exception
 * other than a JsonError. The second test builds bodies from a list of member names and a list of
 * wrong values, joins them to the paths of calls and the names of server functions, and posts them
 * in turn under one login. Both tests also check how many cases were made, so that empty
 * generators cannot make them pass.
 */
#include "BackendFixture.h"
#include "support/DamagedJson.h"

#include "backend/PlayFabCalls.h"
#include "backend/ServerFunctions.h"
#include "backend/social/RoomsAndGroups.h"
#include "shared/DeserializedVorlanMessage.h"
#include "shared/PlayerData.h"
#include "shared/ProfileEntityData.h"
#include "shared/ReadOnlyEntityData.h"
#include "shared/ReadOnlyPlayerData.h"
#include "shared/StoreData.h"
#include "shared/VorlanTitleData.h"

#include <fmt/core.h>

#include <functional>

using namespace ClientServerShared;
using Vorlan::Json;
using Vorlan::Testing::EachDamagedValue;
using Vorlan::Testing::Truncations;
using Vorlan::Testing::WrongValues;

namespace {

// One row of the reader table. What `read` parses is thrown away, since the tests look just at
// what it throws; `name` marks the row in failure messages. `sample` has to be valid JSON, because
// it is damaged both as text and as a parsed tree.
struct RecordReader {
    const char* name;
    std::function<void(const std::string&)> read;
    std::string sample;
};

/// A stored entity record with a store in it: every part present, as a player's far along.
std::string EntitySample() {
    ProfileEntityData data;
    data.PlayerPosition = {1, 0.5f, -3};
    data.PlayerStoreData = StoreData::FromJson(R"({
        "FoodStackManagerData": {"AllPalletsData": {"p": {"AmountGiven": 5, "IsBuilt": true,
                                                          "UpgradeLevel": 2}}},
        "FactoryManagerData": {"AllConveyorWorkerData": {"c": {"AmountGiven": 50, "IsBuilt": true,
                                                                "UpgradeLevel": 3}}},
        "SelfServiceAreaData": null})");
    WorkerAIData worker;
    worker.ConfigID = "a7f3c2d1-0b4e-4f6a-9c8d-112233445501";
    worker.Position = {4.6f, 0.5f, -5.6f};
    worker.IsHired = true;
    // The store was assigned from text above, so PlayerStoreData holds a value here and can be
    // dereferenced. That text has no worker part, so emplace makes it before the worker is added.
    data.PlayerStoreData->WorkerManagerData.emplace().AllWorkersData.push_back(worker);
    return data.ToJson();
}

/// Player data as a player's who has read mail and chat and seen the one-off tutorials.
std::string PlayerDataSample() {
    PlayerData data;
    data.TitleDataVersion = "1.0.0";
    // The collections are filled on purpose: an empty set or map would give the damage no elements
    // or values to land on.
    data.ReadMailMessages = {"mail-1", "mail-2"};
    data.ReadChatMessages = {{"friend-a-b", 12}, {"clan-c", 3}};
    data.TutorialProgress = {"DailyRewardsTutorial"};
    return data.ConvertToJson();
}

// Pairs each reader with its sample. The table is built anew on every call, and the title data is
// read from disk at that moment.
std::vector<RecordReader> Readers() {
    const std::optional<std::string> titleData = Vorlan::Files::Read(
        Vorlan::Files::ContentDirectory() + "/config/LocalVorlanTitleData.json");
    // When the read gives nothing, the title sample is an empty object, so the table can still be
    // built.
    std::string title = titleData ? *titleData : "{}";
    // The shipped copy wraps the record in a config; the reader takes the record itself.
    if (const Json parsed = Json::Parse(title); parsed.Has("VorlanTitleData"))
        title = parsed["VorlanTitleData"].IsString() ? parsed["VorlanTitleData"].AsString()
                                                     : parsed["VorlanTitleData"].Dump();
    // The store sample is cut out of the entity sample by parsing and dumping it, so a change to
    // EntitySample reaches both rows. The reply reader takes parsed JSON instead of text; its
    // Json::Parse stands inside the lambda so that a parse error is thrown within `read`, where
    // ReadOrRefuse can catch it, as with the other rows.
    return {
        {"entity record", [](const std::string& text) { ProfileEntityData::FromJson(text); },
         EntitySample()},
        {"store record", [](const std::string& text) { StoreData::FromJson(text); },
         Json::Parse(EntitySample())["PlayerStoreData"].Dump()},
        {"player data", [](const std::string& text) { PlayerData::CreateFromJson(text); },
         PlayerDataSample()},
        {"read-only player data",
         [](const std::string& text) { ReadOnlyPlayerData::CreateFromJson(text); },
         ReadOnlyPlayerData().ConvertToJson()},
        {"read-only entity data",
         [](const std::string& text) { ReadOnlyEntityData::FromJson(text); },
         ReadOnlyEntityData().ToJson()},
        {"title data", [](const std::string& text) { VorlanTitleData::CreateFromJson(text); },
         title},
        {"server function reply",
         [](const std::string& text) { DeserializedVorlanMessage::FromJson(Json::Parse(text)); },
         R"({"success": false, "vorlanErrorCode": 14, "playFabErrorCode": null,
             "errorMessage": "no", "data": "{}", "hardCurrencyAwarded": 3})"},
    };
}

/// Reads the text, and says what went worse than a `JsonError`, or nothing.
std::string ReadOrRefuse(const RecordReader& reader, const std::string& text) {
    // The JsonError handler has to stand first, so that a refusal is accepted even if that type is
    // itself a std::exception. With the order turned round, ordinary refusals could be reported as
    // failures. For example, a std::out_of_range thrown by the "title data" row comes back as a
    // line that starts with "title data threw", while a JsonError comes back as an empty string.
    try {
        reader.read(text);
    } catch (const Vorlan::JsonError&) {
    } catch (const std::exception& error) {
        return fmt::format("{} threw {} for {}", reader.name, error.what(), text);
    }
    // Reached both after a full read and after a refusal; the caller cannot tell the two apart and
    // does not need to.
    return {};
}

} // namespace

// A record cut short or with a value of the wrong kind or range is refused with a JsonError,
// which its callers log as one line, or read with what it holds; nothing worse.
TEST(DamagedInput, RecordsAreReadOrRefusedWithAJsonError) {
    for (const RecordReader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        // Anything worse than a JsonError from the undamaged sample ends the whole test, later
        // readers included, since the damaged forms would then say little about damage.
        ASSERT_EQ(ReadOrRefuse(reader, reader.sample), "") << "the sample itself reads";
        int cases = 0;
        // Cutting works on the text, so these cases mainly try the parser on JSON that stops too
        // early.
        for (const std::string& cut : Truncations(reader.sample)) {
            ++cases;
            EXPECT_EQ(ReadOrRefuse(reader, cut), "");
        }
        // Here the tree is damaged and then dumped, so the text stays well formed. That carries
        // the wrong kinds and ranges past the parser to the reader's own conversions, which the
        // cuts above seldom reach.
        EachDamagedValue(Json::Parse(reader.sample), [&](const Json& damaged) {
            ++cases;
            const std::string worse = ReadOrRefuse(reader, damaged.Dump());
            EXPECT_EQ(worse, "");
        });
        // The count starts again for each reader and covers cuts and damaged values together.
        // Without this check a generator that yields nothing would let the loops pass untested.
        EXPECT_GT(cases, 40);
    }
}

namespace {

/// The members that the backend's calls and functions read, as their clients send them.
const std::vector<std::string> RequestMembers = {"AccessToken",
                                                 "AndroidDeviceId",
                                                 "ContainerItemId",
                                                 "CreateAccount",
                                                 "Data",
                                                 "DataAsObject",
                                                 "DisplayName",
                                                 "Entities",
                                                 "Entity",
                                                 "EventName",
                                                 "ForceLink",
                                                 "FunctionName",
                                                 "FunctionParameter",
                                                 "Group",
                                                 "GroupName",
                                                 "Id",
                                                 "IdentityId",
                                                 "IdentityPoolId",
                                                 "InfoRequestParameters",
                                                 "Key",
                                                 "Keys",
                                                 "Members",
                                                 "ObjectName",
                                                 "Objects",
                                                 "PartitionKey",
                                                 "ReporteeId",
                                                 "RoomName",
                                                 "ServerAuthCode",
                                                 "SharedGroupId",
                                                 "Statistics",
                                                 "PlayFabId",
                                                 "FriendPlayFabId",
                                                 "TitleId",
                                                 "Body",
                                                 "Permission",
                                                 "account",
                                                 "appId",
                                                 "appInstanceId",
                                                 "clanID",
                                                 "clanName",
                                                 "containerID",
                                                 "day",
                                                 "friendPlayFabId",
                                                 "mailID",
                                                 "newAvatarURL",
                                                 "newDisplayName",
                                                 "provider",
                                                 "rewardType"};

/// Bodies with every member of one wrong kind, and with each member alone of a wrong kind.
std::vector<std::string> DamagedBodies(const Json& base) {
    // The first six bodies ignore `base`: they are broken or have the wrong kind at the top, apart
    // from the last, an empty object. The other bodies start from a copy of `base`. With an empty
    // base and the 48 names above, n wrong values give 6 + n + 48 bodies, so 10 wrong values would
    // give 64.
    std::vector<std::string> bodies = {"", "{", "[]", "null", "\"text\"", "{}"};
    const std::vector<Json> wrong = WrongValues();
    for (const Json& value : wrong) {
        Json body = base;
        // Members that `base` already has keep their value, so a caller can hold some fields valid
        // while the rest are damaged. Both calls below pass an empty object, which leaves every
        // listed name open to damage.
        for (const std::string& member : RequestMembers)
            if (!base.Has(member))
                body.Set(member, value);
        bodies.push_back(body.Dump());
    }
    // Gives each name one wrong value, not every one, which keeps the number of bodies in step
    // with the number of names. The index picks the value: with 5 wrong values, the name at index
    // 7 gets wrong[2]. Adding or moving a name therefore shifts the value that later names get.
    // The list of wrong values must not be empty, or the remainder would divide by zero.
    for (size_t i = 0; i < RequestMembers.size(); ++i)
        if (!base.Has(RequestMembers[i])) {
            Json body = base;
            body.Set(RequestMembers[i], wrong[i % wrong.size()]);
            bodies.push_back(body.Dump());
        }
    return bodies;
}

} // namespace

// Every call of the backend, and every server function, posted by a signed-in player with
// bodies cut short or of the wrong kinds, answers as a refusal or a success in JSON: never an
// internal error, and never an exception out of the backend.
TEST_F(BackendTest, DamagedRequestsAreRefusedAndNothingWorse) {
    const Player player = Login("damaged-requests");
    // The calls come from the backend's own tables, so a call added to one of these five is tried
    // here without a change to the test.
    std::vector<Vorlan::Backend::PlayFabCall> calls = Vorlan::Backend::AccountCalls();
    for (const auto& part : {Vorlan::Backend::DataCalls(), Vorlan::Backend::SocialCalls(),
                             Vorlan::Backend::GroupCalls(), Vorlan::Backend::RoomCalls()})
        calls.insert(calls.end(), part.begin(), part.end());
    std::vector<std::pair<std::string, std::string>> requests;
    for (const auto& call : calls)
        for (const std::string& body : DamagedBodies(Json::Object()))
            requests.emplace_back(std::string(call.path), body);
    std::vector<Vorlan::Backend::ServerFunctionEntry> functions =
        Vorlan::Backend::AccountFunctions();
    for (const auto& part :
         {Vorlan::Backend::EconomyFunctions(), Vorlan::Backend::DailyRewardFunctions(),
          Vorlan::Backend::SocialFunctions()})
        functions.insert(functions.end(), part.begin(), part.end());
    for (const auto& function : functions)
        for (const std::string& parameter : DamagedBodies(Json::Object())) {
            // The function name stays valid, so the damage sits in the parameter and not in the
            // choice of function.
            Json body = {{"FunctionName", function.name}};
            // The parameter is nested as JSON, so it has to parse first. Text such as a lone
            // opening brace cannot be nested and is skipped here; the loop over the calls above
            // already posts it as a whole body.
            try {
                body.Set("FunctionParameter", Json::Parse(parameter));
            } catch (const Vorlan::JsonError&) {
                continue;
            }
            requests.emplace_back("CloudScript/ExecuteFunction", body.Dump());
        }
    // Stops the test when the tables or the bodies come out too small for a pass to mean much.
    ASSERT_GT(requests.size(), 1000u);

    // The same ticket goes into both headers, so the loop need not know which of them a call
    // reads.
    const std::map<std::string, std::string> session = {{"x-authorization", player.ticket},
                                                        {"x-entitytoken", player.ticket}};
    // The requests run in order against one backend, so what one of them changes is still there
    // for the next. A failure may therefore depend on the requests before it.
    for (const auto& [path, body] : requests) {
        Answer answer;
        try {
            answer = Call("POST", "/" + path, body, session);
        } catch (const std::exception& error) {
            // Records the failure and moves on, so one throwing call does not hide the others;
            // `answer` was never filled, so the checks below are skipped.
            ADD_FAILURE() << path << " threw " << error.what() << " for " << body;
            continue;
        }
        // A 404 passes; a 500 fails, and so does a 204 or a redirect.
        EXPECT_TRUE(answer.status == 200 || (answer.status >= 400 && answer.status < 500))
            << path << " answered " << answer.status << " to " << body << ": "
            << answer.json.Dump();
        EXPECT_TRUE(answer.json.IsObject()) << path << " answered no JSON to " << body;
    }
}
