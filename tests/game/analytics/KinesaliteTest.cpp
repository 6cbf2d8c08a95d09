/*
 * Checks the Kinesis platform against a separate server instead of the recording one: the test
 * creates a stream, lets the game send two events into it, and reads them back with calls of its
 * own. Cognito is still played by the local server, which gives the game the same keys that the
 * test signs with. Without an address in the environment the fixture stays unconfigured and the
 * test is skipped.
 */
#include "game/analytics/AnalyticsFixture.h"
#include "game/analytics/AnalyticsPlatformAWS.h"
#include "services/ServiceHub.h"
#include "services/http/HttpClient.h"
#include "shared/Messaging/SharedMessagingUtils.h"

#include <cstdlib>
#include <unistd.h>

namespace Vorlan::Testing {
namespace {

/// Puts the game's records into a Kinesis server that is not ours, and reads them back. It runs
/// only where one is listening at VORLAN_KINESALITE (tools/kinesis-test starts one).
class KinesaliteTest : public AnalyticsFixture {
protected:
    // Returns early when the variable is unset or empty; the address then stays empty, which is
    // what the test looks at to skip itself.
    KinesaliteTest() {
        const char* address = std::getenv("VORLAN_KINESALITE");
        if (!address || !*address)
            return;
        kinesis = address;
        // Cognito is ours to stand in for: it hands out any credentials, which the server takes.
        server.On("/", [](const httplib::Request& request, httplib::Response& response) {
            // Kinesis requests go to the other server, so a request here that is not GetId is
            // taken to ask for the credentials.
            const bool getId =
                request.get_header_value("X-Amz-Target") == "AWSCognitoIdentityService.GetId";
            const Json answer = getId ? Json{{"IdentityId", "us-west-2:kinesalite"}}
                                      : Json{{"IdentityId", "us-west-2:kinesalite"},
                                             {"Credentials",
                                              {{"AccessKeyId", "AKIDKINESALITE"},
                                               {"SecretKey", "kinesalite-secret"},
                                               {"SessionToken", "kinesalite-token"},
                                               {"Expiration", double(std::time(nullptr) + 3600)}}}};
            response.set_content(answer.Dump(), "application/x-amz-json-1.1");
        });
        PointServicesAt(server.Address());
        const std::string settings = fmt::format(
            R"({{"type": "ServicesConfig", "kinesis": {{"endpoint": "{}"}}}})", kinesis);
        // The data folder's file overrides member by member, so a second write replaces it all.
        const std::string all = Files::Read(data.Path() + "/services.json").value_or("");
        Json merged = Json::Parse(all);
        // Replaces the Kinesis member alone, so the other services keep pointing at the recording
        // server.
        merged.Set("kinesis", Json::Parse(settings)["kinesis"]);
        EXPECT_TRUE(Files::Write(data.Path() + "/services.json", merged.Dump()));
    }

    /// One call to the Kinesis server, signed as the SDK would sign it.
    Json Call(const std::string& target, const Json& body, Http::Client& http) {
        Http::Request request{.method = "POST", .url = kinesis + "/"};
        request.headers = {{"Content-Type", "application/x-amz-json-1.1"},
                           {"X-Amz-Target", "Kinesis_20131202." + target}};
        request.body = body.Dump();
        // Region and service that the request is signed for; both are part of an AWS signature.
        request.awsScope = "us-west-2:kinesis";
        request.awsAccessKey = "AKIDKINESALITE";
        request.awsSecretKey = "kinesalite-secret";
        // Stays empty until the callback fills it, which is how the wait below knows that the
        // answer has come.
        std::optional<Http::Response> answer;
        http.Send(std::move(request), {&owner, [&](const Http::Response& r) { answer = r; }});
        EXPECT_TRUE(PollUntil([&] { http.Poll(); }, [&] { return answer.has_value(); }));
        // An empty body, such as a successful CreateStream gives, becomes a null value, since it
        // could not be parsed as JSON.
        return answer && !answer->body.empty() ? Json::Parse(answer->body) : Json();
    }

    std::string kinesis;
    TestOwner owner;
};

TEST_F(KinesaliteTest, RecordsGoInAndComeBackInOrder) {
    if (kinesis.empty())
        GTEST_SKIP() << "no Kinesis server at VORLAN_KINESALITE";
    Http::Client http;
    // The process id keeps runs against the same server apart, so records of an earlier run are
    // not read back here.
    const std::string stream = "GameEvents-" + std::to_string(getpid());
    // Kinesis keeps order within a shard, so a single one gives both events a fixed order and
    // leaves one place to read from.
    Call("CreateStream", {{"StreamName", stream}, {"ShardCount", 1}}, http);
    // A new stream is not usable until it is ACTIVE, so records must wait for that. The step
    // between checks is empty because Call does its own polling.
    ASSERT_TRUE(PollUntil(
        [] {},
        [&] {
            const Json description = Call("DescribeStream", {{"StreamName", stream}}, http);
            return description["StreamDescription"]["StreamStatus"] == Json("ACTIVE");
        }));

    // The stream name is given to the platform through its scene fields, in place of its usual
    // GameEvents.
    LoadAnalytics(R"("analyticsConfig": "AnalyticsConfig",)", R"("streamName": ")" + stream + "\"");
    service->TrackLoadStart();
    service->TrackEvent("Sold Item", {{"Item", "Bun"}});
    auto& aws = Find<Analytics::AnalyticsPlatformAWS>("AWS");
    // Nothing may be left to send before the stream is read, as it is read just once.
    ASSERT_TRUE(RunUntil([&] { return aws.Pending() == 0; }));
    EXPECT_TRUE(
        log.Contains("Successfully send event 'Sold Item' to kinesis with sequence number"));

    // TRIM_HORIZON starts at the oldest record of the shard, which in this fresh stream is Load
    // Start.
    const Json iterator = Call("GetShardIterator",
                               {{"StreamName", stream},
                                {"ShardId", "shardId-000000000000"},
                                {"ShardIteratorType", "TRIM_HORIZON"}},
                               http);
    const Json got = Call("GetRecords", {{"ShardIterator", iterator["ShardIterator"]}}, http);
    std::vector<Json> records;
    for (const Json& record : got["Records"].Items()) {
        EXPECT_EQ(record["PartitionKey"].AsString(), "partitionKey");
        records.push_back(
            Json::Parse(ClientServerShared::Messaging::SharedMessagingUtils::DecodeMessage(
                record["Data"].AsString())));
    }
    // Stops the test here if a record is missing, since the checks below index both.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["Event Name"].AsString(), "Load Start");
    EXPECT_EQ(records[0]["Properties"], Json::Object());
    EXPECT_EQ(records[1]["Event Name"].AsString(), "Sold Item");
    EXPECT_EQ(records[1]["Properties"]["Item"].AsString(), "Bun");
    // The id from the analytics config has survived the trip through the other server.
    EXPECT_EQ(records[1]["Game ID"].AsInt(), 17);
}

} // namespace
} // namespace Vorlan::Testing
