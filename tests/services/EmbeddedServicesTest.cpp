#include "HttpFixture.h"

#include "services/ServiceHub.h"
#include "services/analytics/MixpanelClient.h"
#include "services/aws/KinesisClient.h"
#include "services/facebook/FacebookGraph.h"
#include "services/http/ConnectivityProbe.h"
#include "services/http/Network.h"
#include "services/playfab/PlayFabClient.h"
#include "services/pubnub/PubNubClient.h"
#include "services/remoteconfig/RemoteConfigClient.h"
#include "services/standins/SocialSignIn.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace Vorlan;

namespace {

/// The services against the backend that the game runs inside itself.
class EmbeddedServicesTest : public testing::Test {
protected:
    ~EmbeddedServicesTest() override { Network::SetCut(false); }

    template <class Done> bool Wait(Done done, double seconds = 10) {
        return PollUntil([&] { hub.Poll(); }, done, seconds);
    }

    /// Logs in with a device id and returns the session's ids.
    void Login(PlayFab::Client& client, const std::string& device) {
        bool done = false;
        client.Call("Client/LoginWithAndroidDeviceID",
                    {{"AndroidDeviceId", device}, {"CreateAccount", true}},
                    {&owner, [&](const Json&) { done = true; }},
                    {&owner, [&](const PlayFab::Error& e) {
                         ADD_FAILURE() << e.GenerateErrorReport();
                         done = true;
                     }});
        ASSERT_TRUE(Wait([&] { return done; }));
    }

    Files::TemporaryDirectory data;
    Log::Capture log;
    ServiceHub hub{{Files::ContentDirectory(), data.Path(), false}};
    TestOwner owner;
};

TEST_F(EmbeddedServicesTest, PlayersMessageEachOtherOnTheirChannels) {
    PlayFab::Client alice(hub.Http(), hub.Settings().playFab.endpoint, "local", 5);
    Login(alice, "device-alice");

    // Bob's messaging speaks with his session; Alice keeps a client of her own.
    PlayFab::Client& bobSession = hub.PlayFab();
    Login(bobSession, "device-bob");
    ASSERT_TRUE(hub.ConnectMessagingToSession());
    const std::string bobTicket = bobSession.SessionTicket();
    PubNub::Client& bobChat = hub.PubNub();
    std::vector<PubNub::Message> received;
    bobChat.OnMessage.Subscribe(&owner, [&](const PubNub::Message& m) { received.push_back(m); });
    const std::string personal = "player-" + bobSession.PlayFabId();
    bobChat.Subscribe({personal}, true);
    // The first poll only takes a cursor.
    Wait([] { return false; }, 0.3);

    PubNub::Client stranger(hub.Http(), hub.Settings().pubNub.endpoint, "local", "local", 5);
    stranger.SetIdentity(bobSession.PlayFabId(), "not-a-ticket");
    std::string refusal;
    stranger.Publish(personal, {{"msg", "hi"}}, nullptr,
                     {&owner, [&](const std::string& why) { refusal = why; }});
    ASSERT_TRUE(Wait([&] { return !refusal.empty(); }));

    int64_t sent = 0;
    bobChat.Publish(personal,
                    {{"messagetype", "1"}, {"playerid", bobSession.Entity().id}, {"msg", "aGk="}},
                    {&owner, [&](int64_t t) { sent = t; }}, nullptr);
    ASSERT_TRUE(Wait([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].payload["msg"], Json("aGk="));
    EXPECT_EQ(received[0].timetoken, sent);
    EXPECT_EQ(received[0].publisher, bobSession.PlayFabId());

    std::vector<PubNub::HistoryItem> history;
    bool gotHistory = false;
    bobChat.History(personal, 50, std::nullopt,
                    {&owner,
                     [&](const std::vector<PubNub::HistoryItem>& items) {
                         history = items;
                         gotHistory = true;
                     }},
                    nullptr);
    ASSERT_TRUE(Wait([&] { return gotHistory; }));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].timetoken, sent);

    // Alice may not read Bob's own channel.
    bool refused = false;
    PubNub::Client aliceChat(hub.Http(), hub.Settings().pubNub.endpoint, "local", "local", 5);
    aliceChat.SetIdentity(alice.PlayFabId(), "nothing");
    aliceChat.History(personal, 10, std::nullopt, nullptr,
                      {&owner, [&](const std::string&) { refused = true; }});
    EXPECT_TRUE(Wait([&] { return refused; }));
    for (const Log::Line& line : log.Lines())
        EXPECT_EQ(line.text.find(bobTicket), std::string::npos) << line.text;
}

TEST_F(EmbeddedServicesTest, AnalyticsReachTheirSinksWithoutKeysInTheLog) {
    std::optional<bool> kinesis, mixpanel;
    hub.Kinesis().PutRecord({{"event", "TutorialStageComplete"}, {"stage", 1}}, "device-1",
                            {&owner, [&](bool ok) { kinesis = ok; }});
    hub.Mixpanel().Track({Json{{"event", "GameStarted"}, {"properties", {{"distinct_id", "d"}}}}},
                         {&owner, [&](bool ok) { mixpanel = ok; }});
    ASSERT_TRUE(Wait([&] { return kinesis && mixpanel; }));
    EXPECT_TRUE(*kinesis);
    EXPECT_TRUE(*mixpanel);
    EXPECT_FALSE(hub.Kinesis().IdentityId().empty());
    for (const Log::Line& line : log.Lines()) {
        EXPECT_EQ(line.text.find("SecretKey"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("SessionToken"), std::string::npos) << line.text;
    }
}

TEST_F(EmbeddedServicesTest, RemoteConfigSendsItsTagAndKeepsWhatItHad) {
    std::vector<RemoteConfig::FetchResult> results;
    const auto fetch = [&] {
        const size_t before = results.size();
        hub.RemoteConfig().Fetch(
            "abcdefghijklmnopqrstuv", "1.0.0", "en",
            {&owner, [&](const RemoteConfig::FetchResult& r) { results.push_back(r); }});
        return Wait([&] { return results.size() > before; });
    };
    ASSERT_TRUE(fetch());
    EXPECT_EQ(results[0].state, RemoteConfig::FetchResult::State::Update);
    EXPECT_EQ(results[0].entries.at("ShowAds"), "true");
    ASSERT_TRUE(fetch());
    EXPECT_EQ(results[1].state, RemoteConfig::FetchResult::State::NoChange);
}

TEST_F(EmbeddedServicesTest, StandInSignInGivesATokenThatTheGraphAndTheLoginAccept) {
    hub.ScriptedDialog().Cancel();
    hub.ScriptedDialog().Answer("Greta");
    std::vector<StandIns::SocialSignIn::Result> results;
    const auto signIn = [&] {
        const size_t before = results.size();
        hub.SocialSignIn().SignIn(
            StandIns::SocialSignIn::Provider::Facebook,
            {&owner, [&](const StandIns::SocialSignIn::Result& r) { results.push_back(r); }});
        return Wait([&] { return results.size() > before; });
    };
    ASSERT_TRUE(signIn());
    EXPECT_TRUE(results[0].cancelled);
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(results[1].error.empty()) << results[1].error;
    const std::string token = results[1].token;

    std::string name;
    hub.FacebookGraph().GetFirstName(token, {&owner, [&](const std::string& n) { name = n; }},
                                     nullptr);
    ASSERT_TRUE(Wait([&] { return !name.empty(); }));
    EXPECT_EQ(name, "Greta");

    std::optional<Json> login;
    hub.PlayFab().Call("Client/LoginWithFacebook", {{"AccessToken", token}},
                       {&owner, [&](const Json& d) { login = d; }}, nullptr);
    ASSERT_TRUE(Wait([&] { return login.has_value(); }));
    EXPECT_EQ((*login)["NewlyCreated"], Json(true));
    for (const Log::Line& line : log.Lines())
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(EmbeddedServicesTest, TheProbeAnswersUntilTheNetworkIsCut) {
    using Result = Http::ConnectivityProbe::Result;
    std::vector<Result> answers;
    const auto probe = [&] {
        const size_t before = answers.size();
        hub.Connectivity().Probe({&owner, [&](Result result) { answers.push_back(result); }});
        return Wait([&] { return answers.size() > before; });
    };
    ASSERT_TRUE(probe());
    Network::SetCut(true);
    ASSERT_TRUE(probe());
    EXPECT_EQ(answers, (std::vector<Result>{Result::Connected, Result::NoAnswer}));
}

} // namespace
