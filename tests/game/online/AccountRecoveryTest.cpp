/*
 * Sends AccountRecovery::Recover a login answer that reports success while its account ids are
 * missing or malformed. The fixture's constructor registers that answer on a local proxy, names
 * the proxy as the PlayFab endpoint and then loads the services. The parameterised test expects
 * the failure callback, a plain log line and an untouched playerMasterID.
 */
#include "game/online/AccountRecovery.h"
#include "OnlineFixture.h"
#include "services/HttpFixture.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"

namespace Vorlan::Testing {
namespace {

/// A recovery login answered with success but without the account's ids.
class AccountRecoveryTest : public OnlineFixture, public testing::WithParamInterface<const char*> {
protected:
    AccountRecoveryTest() {
        proxy.On("/Client/LoginWithFacebook", [](const httplib::Request&, httplib::Response& r) {
            // A kept connection would hold the proxy open for seconds after the test.
            r.set_header("Connection", "close");
            // GetParam() is static in GoogleTest, so the lambda reaches the current body without
            // capturing the fixture.
            r.set_content(GetParam(), "application/json");
        });
        // Members are constructed before this body runs, so the proxy already has an address to
        // put between the two raw strings.
        Files::Write(Engine::DataDirectory() + "/services.json",
                     R"({"playFab": {"endpoint": ")" + proxy.Address() + R"("}})");
        LoadServices("Online", R"("OnlineServices": {})");
    }

    HttpFixture proxy;
};

TEST_P(AccountRecoveryTest, FailsTheLoginAndKeepsTheDevicesAccount) {
    // A known id has to be there beforehand, or an overwrite could not be told from an id that was
    // never set.
    Preferences::SetString("playerMasterID", "this-device");
    // Empty means that neither callback has run, which keeps a missing answer apart from a
    // reported failure.
    std::optional<bool> loggedIn;
    AccountRecovery::Recover(&owner,
                             {.loginPath = "Client/LoginWithFacebook",
                              .loginRequest = Json{{"AccessToken", "token"}},
                              .loginFailedLine = "Recovery login failed: "},
                             {&owner, [&] { loggedIn = true; }},
                             {&owner, [&] { loggedIn = false; }});
    ASSERT_TRUE(RunUntil([&] { return loggedIn.has_value(); }));
    EXPECT_FALSE(*loggedIn);
    EXPECT_TRUE(log.Contains("Recovery login failed: the answer holds no account"));
    EXPECT_EQ(Preferences::GetString("playerMasterID"), "this-device");
    // The damage must be noticed by checking the answer, not surface as a logged exception.
    for (const Log::Line& line : log.Lines())
        EXPECT_NE(line.filter, Log::ExceptionFilter) << line.text;
}

// In order: no PlayFabId and no entity at all, a PlayFabId that is a number beside an intact
// entity, and a proper PlayFabId whose Entity is an array instead of an object.
INSTANTIATE_TEST_SUITE_P(
    DamagedAnswers, AccountRecoveryTest,
    testing::Values(R"({"code": 200, "status": "OK", "data": {"SessionTicket": "t"}})",
                    R"({"code": 200, "status": "OK", "data": {"PlayFabId": 7,
                        "EntityToken": {"Entity": {"Id": "e", "Type": "title_player_account"}}}})",
                    R"({"code": 200, "status": "OK", "data": {"PlayFabId": "p",
                        "EntityToken": {"Entity": []}}})"));

} // namespace
} // namespace Vorlan::Testing
