/*
 * Checks the requests of the Kinesis, Mixpanel and PubNub clients as a server receives them, along
 * with what the callbacks and the log get. Each test registers its answers, makes its client on
 * the fixture's shared HTTP client, starts a call and polls through Wait until the callback has
 * run. Only then does it read the recorded requests, so nothing is still on its way. Bodies are
 * compared as parsed JSON and not as text.
 */
#include "HttpFixture.h"

#include "services/analytics/MixpanelClient.h"
#include "services/aws/KinesisClient.h"
#include "services/http/HttpClient.h"
#include "services/pubnub/PubNubClient.h"

#include "shared/Messaging/SharedMessagingUtils.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace Vorlan;

namespace {

void Reply(httplib::Response& response, const Json& body) {
    response.set_content(body.Dump(), "application/x-amz-json-1.1");
}

/// The requests of each client, as they leave the machine.
class WireFormsTest : public testing::Test {
protected:
    // False when the default time of PollUntil is up. The tests assert on it, since they go on to
    // read what the callback should have set.
    template <class Done> bool Wait(Done done) {
        return PollUntil([&] { http.Poll(); }, done);
    }

    HttpFixture server;
    Http::Client http;
    TestOwner owner;
};

// The client first gets an identity, then keys for it, and signs the record with those.
TEST_F(WireFormsTest, KinesisSignsItsRecordsWithCognitoKeys) {
    // A text that occurs nowhere else, so that finding it in a header or a log line proves a leak.
    const std::string secret = "SECRETsecretSECRET";
    server.On("/", [&](const httplib::Request& request, httplib::Response& response) {
        // Both services have the same address and path here, so only this header tells the
        // requests apart.
        const std::string target = request.get_header_value("X-Amz-Target");
        if (target == "AWSCognitoIdentityService.GetId")
            Reply(response, {{"IdentityId", "eu-west-1:abc"}});
        else if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity")
            Reply(response, {{"IdentityId", "eu-west-1:abc"},
                             {"Credentials",
                              {{"AccessKeyId", "ASIAKEY"},
                               {"SecretKey", secret},
                               {"SessionToken", "TOKEN123"},
                               {"Expiration", 4102444800.0}}}});
        else
            Reply(response, {{"ShardId", "shardId-000000000000"}, {"SequenceNumber", "1"}});
    });
    const Log::Capture log;
    Aws::KinesisClient kinesis(
        http, {server.Address(), server.Address(), "eu-west-1", "eu-west-1:pool", "events", 5});
    std::optional<bool> sent;
    kinesis.PutRecord({{"event", "Start"}}, "device-1", {&owner, [&](bool ok) { sent = ok; }});
    ASSERT_TRUE(Wait([&] { return sent.has_value(); }));
    EXPECT_TRUE(*sent);

    const std::vector<HttpFixture::Seen> seen = server.SeenRequests();
    // Identity, keys and record, one request each; the indexes below rely on that order.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(Json::Parse(seen[0].body), (Json{{"IdentityPoolId", "eu-west-1:pool"}}));
    // There are no keys yet at this point, so the first request goes unsigned.
    EXPECT_EQ(seen[0].Header("Authorization"), "");
    const HttpFixture::Seen& put = seen[2];
    EXPECT_EQ(put.Header("X-Amz-Target"), "Kinesis_20131202.PutRecord");
    EXPECT_EQ(put.Header("Content-Type"), "application/x-amz-json-1.1");
    EXPECT_EQ(put.Header("X-Amz-Security-Token"), "TOKEN123");
    const std::string authorization = put.Header("Authorization");
    // The access key's id is sent openly, while the secret key only goes into the signature.
    EXPECT_TRUE(authorization.starts_with("AWS4-HMAC-SHA256 Credential=ASIAKEY/")) << authorization;
    // The scope of the signature names the region and the service it is valid for.
    EXPECT_NE(authorization.find("/eu-west-1/kinesis/aws4_request"), std::string::npos);
    EXPECT_NE(authorization.find("SignedHeaders="), std::string::npos);
    EXPECT_NE(authorization.find("Signature="), std::string::npos);
    EXPECT_EQ(authorization.find(secret), std::string::npos);
    // The form is like 20260501T120000Z: eight digits, T, six digits and Z make 16 characters.
    EXPECT_EQ(put.Header("X-Amz-Date").size(), 16u);
    const Json body = Json::Parse(put.body);
    EXPECT_EQ(body["StreamName"], Json("events"));
    EXPECT_EQ(body["PartitionKey"], Json("device-1"));
    // The record travels as encoded text inside the JSON body, so it is decoded before it is
    // parsed.
    EXPECT_EQ(Json::Parse(ClientServerShared::Messaging::SharedMessagingUtils::DecodeMessage(
                  body["Data"].AsString())),
              (Json{{"event", "Start"}}));
    for (const Log::Line& line : log.Lines())
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

// With no keys the records cannot be sent, and each caller must still hear of it.
TEST_F(WireFormsTest, KinesisDropsItsQueueWhenCognitoRefuses) {
    server.On("/", [](const httplib::Request&, httplib::Response& response) {
        response.status = 400;
        // The message imitates one that repeats a credential, to see that the log leaves it out.
        response.set_content(R"({"__type": "NotAuthorizedException", "message": "SessionToken x"})",
                             "application/x-amz-json-1.1");
    });
    const Log::Capture log;
    Aws::KinesisClient kinesis(
        http, {server.Address(), server.Address(), "eu-west-1", "p", "events", 5, 2});
    std::vector<bool> outcomes;
    // All three are put before the first poll, and each has its own callback.
    for (int i = 0; i < 3; ++i)
        kinesis.PutRecord({{"n", i}}, "k", {&owner, [&](bool ok) { outcomes.push_back(ok); }});
    ASSERT_TRUE(Wait([&] { return outcomes.size() == 3; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, false}));
    // The refused records are gone and do not wait for another try.
    EXPECT_EQ(kinesis.Queued(), 0u);
    // The kind of error is logged, the service's message is not.
    EXPECT_TRUE(log.Contains("NotAuthorizedException"));
    EXPECT_FALSE(log.Contains("SessionToken x"));
}

TEST_F(WireFormsTest, MixpanelPostsABatchWithItsToken) {
    server.On("/track", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("1", "text/plain");
    });
    Analytics::MixpanelClient mixpanel(http, server.Address(), "project-token", 5);
    std::optional<bool> sent;
    // The first event has properties and the second has none, so the client must add its token to
    // an existing object and also make a new one.
    mixpanel.Track(
        {Json{{"event", "A"}, {"properties", {{"distinct_id", "d"}}}}, Json{{"event", "B"}}},
        {&owner, [&](bool ok) { sent = ok; }});
    ASSERT_TRUE(Wait([&] { return sent.has_value(); }));
    EXPECT_TRUE(*sent);
    const Json batch = Json::Parse(server.SeenRequests().at(0).body);
    ASSERT_EQ(batch.Items().size(), 2u);
    // The token joins the properties that were there and replaces none.
    EXPECT_EQ(batch.Items()[0]["properties"],
              (Json{{"distinct_id", "d"}, {"token", "project-token"}}));
    EXPECT_EQ(batch.Items()[1]["properties"]["token"], Json("project-token"));
}

TEST_F(WireFormsTest, PubNubSendsItsIdentityAndReadsTimetokensWhole) {
    server.On("/publish/pub/sub/0/friend-A-B/0",
              [](const httplib::Request&, httplib::Response& response) {
                  // The timetoken is the third item and comes as text; it is too large for 32
                  // bits.
                  response.set_content(R"([1, "Sent", "17356789012345678"])", "application/json");
              });
    PubNub::Client pubnub(http, server.Address(), "pub", "sub", 5);
    pubnub.SetIdentity("A", "session-ticket");
    // Zero stands for no answer yet, which is what the wait below looks for.
    int64_t timetoken = 0;
    pubnub.Publish("friend-A-B", {{"messagetype", "1"}},
                   {&owner, [&](int64_t t) { timetoken = t; }}, nullptr);
    ASSERT_TRUE(Wait([&] { return timetoken != 0; }));
    EXPECT_EQ(timetoken, 17356789012345678);
    const HttpFixture::Seen seen = server.SeenRequests().at(0);
    // The message goes in the body, while the identity goes in the query.
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(Json::Parse(seen.body), (Json{{"messagetype", "1"}}));
    EXPECT_EQ(seen.query.find("uuid")->second, "A");
    EXPECT_EQ(seen.query.find("auth")->second, "session-ticket");
    // The test did not ask for this one; the client adds it by itself.
    EXPECT_EQ(seen.query.find("store")->second, "1");
}

} // namespace
