/*
 * Sends events through the real platforms and HTTP clients to a local server and checks the
 * requests that arrive. The fixture plays Cognito, Kinesis, Mixpanel and PlayFab well enough for
 * logins and sends to succeed; the tests then wait until the expected requests are in and decode
 * their bodies. The same two events are followed to all three platforms, because each one writes
 * names, values and missing properties in its own way.
 */
#include "game/analytics/AnalyticsFixture.h"
#include "game/analytics/AnalyticsPlatformAWS.h"
#include "game/analytics/AnalyticsPlatformMixpanel.h"
#include "services/ServiceHub.h"
#include "services/aws/KinesisClient.h"
#include "services/device/DeviceIdentity.h"
#include "services/playfab/PlayFabClient.h"
#include "shared/Messaging/SharedMessagingUtils.h"

#include <map>

namespace Vorlan::Testing {
namespace {

using Seen = HttpFixture::Seen;

/// Answers as the three platforms do when all goes well.
class AnalyticsWireTest : public AnalyticsFixture {
protected:
    // The routes are set up before the settings point the services here, and the tests load the
    // scene later, so no request can come before its answer is ready.
    AnalyticsWireTest() {
        // Cognito and Kinesis share the root path, so the target header tells them apart; whatever
        // is not one of the two Cognito calls is answered as a stored record. The credentials run
        // out an hour from now, well after the test is over.
        server.On("/", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string target = request.get_header_value("X-Amz-Target");
            Json answer;
            if (target == "AWSCognitoIdentityService.GetId")
                answer = {{"IdentityId", "us-west-2:identity"}};
            else if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity")
                answer = {{"IdentityId", "us-west-2:identity"},
                          {"Credentials",
                           {{"AccessKeyId", "ASIAKEY"},
                            {"SecretKey", "very-secret"},
                            {"SessionToken", "session-token"},
                            {"Expiration", double(std::time(nullptr) + 3600)}}}};
            else
                answer = {{"ShardId", "shardId-000000000000"},
                          {"SequenceNumber", std::to_string(4200 + ++_records)}};
            response.set_content(answer.Dump(), "application/x-amz-json-1.1");
        });
        // Mixpanel answers a plain 1 when it has taken a batch.
        server.On("/track", [](const auto&, httplib::Response& response) {
            response.set_content("1", "text/plain");
        });
        // Wraps the data in the envelope PlayFab puts around its answers. The handler keeps its
        // own copy of the data, because it is called long after this constructor has returned.
        const auto playFab = [](Json data) {
            return [data](const auto&, httplib::Response& response) {
                response.set_content(Json{{"code", 200}, {"status", "OK"}, {"data", data}}.Dump(),
                                     "application/json");
            };
        };
        server.On("/Client/LoginWithAndroidDeviceID",
                  playFab({{"SessionTicket", "ticket"},
                           {"PlayFabId", "PLAYER"},
                           {"NewlyCreated", true},
                           {"EntityToken",
                            {{"EntityToken", "entity"},
                             {"Entity", {{"Id", "E1"}, {"Type", "title_player_account"}}}}}}));
        for (const char* path : {"/Client/WritePlayerEvent", "/Client/UpdatePlayerStatistics",
                                 "/Client/UpdateUserTitleDisplayName"})
            server.On(path, playFab(Json::Object()));
        PointServicesAt(server.Address());
    }

    // An empty target matches requests whatever their header says, which suits the paths that are
    // not AWS. The result is a copy in order of arrival.
    std::vector<Seen> SeenAt(std::string_view path, std::string_view target = {}) {
        std::vector<Seen> found;
        for (const Seen& seen : server.SeenRequests())
            if (seen.path == path && (target.empty() || seen.Header("X-Amz-Target") == target))
                found.push_back(seen);
        return found;
    }

    /// The Mixpanel events sent so far, across their batches.
    std::vector<Json> MixpanelEvents() {
        std::vector<Json> events;
        for (const Seen& seen : SeenAt("/track")) {
            // A request body is a JSON list that may hold several events, so the events must be
            // counted and not the requests.
            const Json batch = Json::Parse(seen.body);
            events.insert(events.end(), batch.Items().begin(), batch.Items().end());
        }
        return events;
    }

    // Counts the records answered. It is raised before use, so the first sequence number is 4201.
    int _records = 0;
};

TEST_F(AnalyticsWireTest, EventsReachAllThreePlatformsInTheirForms) {
    LoadAnalytics();
    ASSERT_TRUE(RunUntil([] { return ServiceHub::Get().PlayFab().IsLoggedIn(); }));
    // The client is logged in by now, so the login request is sure to be among those seen.
    const Json login = Json::Parse(SeenAt("/Client/LoginWithAndroidDeviceID").at(0).body);
    // Asking with the same data folder gives the id that the game uses.
    const std::string deviceId = DeviceIdentity::UniqueId(data.Path());
    EXPECT_EQ(login["AndroidDeviceId"].AsString(), deviceId);
    EXPECT_TRUE(login["CreateAccount"].AsBool());

    service->TrackLoadStart();
    // An event's own value wins over a super property of the same key.
    service->TrackEvent("Hired Worker", {{"Worker Name", "Ana"}, {"Total Seconds Played", "mine"}});
    const auto put = "Kinesis_20131202.PutRecord";
    // Both events must have reached all three platforms before the checks below take them by
    // index. The counts must match exactly, so a surplus request seen while waiting makes this
    // time out.
    ASSERT_TRUE(RunUntil([&] {
        return SeenAt("/", put).size() == 2 && MixpanelEvents().size() == 2 &&
               SeenAt("/Client/WritePlayerEvent").size() == 2;
    }));

    // Kinesis: one signed record per event, in the stream and partition of the game.
    std::vector<Json> records;
    // Records are taken in order of arrival, and the checks by index below need that to be the
    // order in which they were tracked.
    for (const Seen& seen : SeenAt("/", put)) {
        const Json request = Json::Parse(seen.body);
        EXPECT_EQ(request["StreamName"].AsString(), "GameEvents");
        EXPECT_EQ(request["PartitionKey"].AsString(), "partitionKey");
        EXPECT_EQ(seen.Header("X-Amz-Security-Token"), "session-token");
        EXPECT_TRUE(
            seen.Header("Authorization").starts_with("AWS4-HMAC-SHA256 Credential=ASIAKEY/"));
        // The scope in the signature begins with the access key and the current date, so just the
        // part after the date is compared.
        EXPECT_NE(seen.Header("Authorization").find("/us-west-2/kinesis/aws4_request"),
                  std::string::npos);
        records.push_back(
            Json::Parse(ClientServerShared::Messaging::SharedMessagingUtils::DecodeMessage(
                request["Data"].AsString())));
    }
    // Comparing the whole object also catches fields that should not be there. Load Start has no
    // properties, and they arrive as an empty map.
    EXPECT_EQ(records[0], (Json{{"Event Name", "Load Start"},
                                {"Game ID", 17},
                                {"Device ID", deviceId},
                                {"Nickname", DeviceIdentity::DeviceName()},
                                {"Properties", Json::Object()}}));
    const Json& properties = records[1]["Properties"];
    EXPECT_EQ(records[1]["Event Name"].AsString(), "Hired Worker");
    EXPECT_TRUE(properties["First Time App Version"].IsNull());
    EXPECT_TRUE(properties["Seconds Since Install"].IsNumber());
    // The super property of this name is a number of seconds; the text shows that the event's own
    // value replaced it.
    EXPECT_EQ(properties["Total Seconds Played"].AsString(), "mine");
    EXPECT_EQ(properties["Worker Name"].AsString(), "Ana");

    // Mixpanel: no properties of the game for an event without them; values as text.
    const std::vector<Json> events = MixpanelEvents();
    EXPECT_EQ(events[0]["event"].AsString(), "Load Start");
    EXPECT_FALSE(events[0]["properties"].Has("Worker Name"));
    EXPECT_EQ(events[0]["properties"]["distinct_id"].AsString(), deviceId);
    EXPECT_TRUE(events[0]["properties"]["token"].IsString());
    EXPECT_EQ(events[1]["properties"]["Worker Name"].AsString(), "Ana");
    // The same value went to Kinesis as a number, above.
    EXPECT_TRUE(events[1]["properties"]["Seconds Since Install"].IsString());
    EXPECT_EQ(events[1]["properties"]["Total Seconds Played"].AsString(), "mine");

    // PlayFab: lower-case names with underscores, keys without spaces, an empty body for none.
    // Player events go side by side, so they may arrive in either order.
    std::map<std::string, Json> bodies;
    for (const Seen& seen : SeenAt("/Client/WritePlayerEvent")) {
        const Json request = Json::Parse(seen.body);
        bodies[request["EventName"].AsString()] = request["Body"];
    }
    // The bodies are keyed by event name, so two entries mean two different events and not one
    // sent twice.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies["load_start"], Json::Object());
    const Json& second = bodies["hired_worker"];
    EXPECT_EQ(second["WorkerName"].AsString(), "Ana");
    EXPECT_EQ(second["TotalSecondsPlayed"].AsString(), "mine");
    // The version is null in this test, so the key is looked for and not a value.
    EXPECT_TRUE(second.Has("FirstTimeAppVersion"));
    EXPECT_FALSE(second.Has("Worker Name"));

    EXPECT_TRUE(
        log.Contains("Successfully send event 'Load Start' to kinesis with sequence number 4201"));
    // Every AWS answer is logged, with its credentials blanked out.
    EXPECT_TRUE(log.Contains("\"Credentials\":\"(hidden)\""));
    for (const Log::Line& line : log.Lines()) {
        EXPECT_EQ(line.text.find("ASIAKEY"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("very-secret"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("session-token"), std::string::npos) << line.text;
    }
}

TEST_F(AnalyticsWireTest, WithoutAConfigNoPlatformStartsButEventsStillGoOut) {
    // Leaves the config out of the hub's fields, while its platforms stay in the scene.
    LoadAnalytics("");
    EXPECT_TRUE(log.Contains("Cant find Analytics Config, analytics not initiating."));
    service->TrackLoadStart();
    ASSERT_TRUE(RunUntil([&] { return !SeenAt("/", "Kinesis_20131202.PutRecord").empty(); }));
    const Json request = Json::Parse(SeenAt("/", "Kinesis_20131202.PutRecord")[0].body);
    const Json record =
        Json::Parse(ClientServerShared::Messaging::SharedMessagingUtils::DecodeMessage(
            request["Data"].AsString()));
    // The game's id comes from the config: it is 17 with one and 0 without.
    EXPECT_EQ(record["Game ID"].AsInt(), 0);
    // Checked after a Kinesis record has made its way through, which gives a login time to show up
    // as well.
    EXPECT_TRUE(SeenAt("/Client/LoginWithAndroidDeviceID").empty()) << "PlayFab never logged in";
}

} // namespace
} // namespace Vorlan::Testing
