/*
 * Runs the PlayFab client against a server on loopback and checks both ends: what its callbacks
 * get and what the server saw on the wire. The fixture registers fixed answers before a test body
 * starts, and Call sends one request and polls the HTTP client until a callback has filled an
 * Outcome. The client keeps the session from a login, so the order of calls within a test decides
 * which credentials go out. SeenRequests returns the requests in the order they came, which lets
 * the tests pick them by index.
 */
#include "HttpFixture.h"

#include "services/http/HttpClient.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

using namespace Vorlan;

namespace {

// The entity token is made from this text too, so one search of the log for it finds either
// credential.
const std::string ticket = "ticket-0123456789abcdef";

class PlayFabClientTest : public testing::Test {
protected:
    // Paths here begin with a slash, while the tests pass theirs without one and the server's
    // address ends without one. The client has to put it in, or a request would match no handler
    // and get 404.
    PlayFabClientTest() {
        server.On("/Client/LoginWithAndroidDeviceID", [](const httplib::Request&,
                                                         httplib::Response& response) {
            response.set_content(
                Json{{"code", 200},
                     {"status", "OK"},
                     {"data",
                      {{"PlayFabId", "MASTER1"},
                       {"SessionTicket", ticket},
                       {"NewlyCreated", true},
                       {"EntityToken",
                        {{"EntityToken", "entity-" + ticket},
                         {"Entity", {{"Id", "TITLE1"}, {"Type", "title_player_account"}}}}}}}}
                    .Dump(),
                "application/json");
        });
        server.On("/Client/GetTitleData", [](const httplib::Request&, httplib::Response& r) {
            r.status = 400;
            r.set_content(R"({"code": 400, "status": "BadRequest", "error": "InvalidParams",
                "errorCode": 1000, "errorMessage": "Keys is wrong",
                "errorDetails": {"Keys": ["must be a list"]}})",
                          "application/json");
        });
        // No status is set, so this goes out as a success whose body is not JSON.
        server.On("/Client/GetUserInventory", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html>rubbish</html>", "text/html");
        });
        server.On("/CloudScript/ExecuteFunction",
                  [](const httplib::Request&, httplib::Response& r) {
                      r.set_content(R"({"code": 200, "status": "OK", "data": {
                          "FunctionName": "NewPlayerInitialize",
                          "FunctionResult": {"success": true}, "ExecutionTimeMilliseconds": 3}})",
                                    "application/json");
                  });
        server.On("/Profile/GetProfile", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"code": 200, "status": "OK", "data": {"Profile": {}}})",
                          "application/json");
        });
    }

    // Both fields stay empty when the polling ran out of time before an answer.
    struct Outcome {
        std::optional<Json> data;
        std::optional<PlayFab::Error> error;
    };

    // The callbacks write to a local by reference, so the polling has to go on in here until one
    // of them has run.
    Outcome Call(const std::string& path, Json request) {
        Outcome outcome;
        client.Call(path, std::move(request), {&owner, [&](const Json& d) { outcome.data = d; }},
                    {&owner, [&](const PlayFab::Error& e) { outcome.error = e; }});
        PollUntil([&] { http.Poll(); }, [&] { return outcome.data || outcome.error; });
        return outcome;
    }

    // The client is built from the two members above it, so they must be declared first; it is
    // also destroyed before them.
    HttpFixture server;
    Http::Client http;
    PlayFab::Client client{http, server.Address(), "local", 5};
    TestOwner owner;
};

TEST_F(PlayFabClientTest, TheSessionOfALoginGoesWithTheCallsAfterIt) {
    // Starts before the login, so that the lines logged while the ticket first arrives are
    // searched as well.
    const Log::Capture log;
    EXPECT_TRUE(Call("Client/LoginWithAndroidDeviceID", {{"AndroidDeviceId", "d1"}}).data);
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(client.PlayFabId(), "MASTER1");
    EXPECT_EQ(client.Entity().id, "TITLE1");
    // This one is answered with an error, which does not matter here: only the headers it was sent
    // with are checked.
    Call("Client/GetTitleData", Json::Object());
    Call("Profile/GetProfile", Json::Object());
    std::optional<Json> result;
    client.ExecuteFunction("NewPlayerInitialize", {{"titleDataVersion", "development"}},
                           {&owner, [&](const Json& d) { result = d; }}, nullptr);
    PollUntil([&] { http.Poll(); }, [&] { return result.has_value(); });
    EXPECT_EQ((*result)["FunctionResult"]["success"], Json(true));

    const std::vector<HttpFixture::Seen> seen = server.SeenRequests();
    // Login, title data, profile and function, in that order; the indexes below rely on it.
    ASSERT_EQ(seen.size(), 4u);
    // The title was given to the client's constructor and not to the call, so the client must have
    // added it to the body.
    const Json login = Json::Parse(seen[0].body);
    EXPECT_EQ(login["TitleId"], Json("local"));
    EXPECT_EQ(seen[0].Header("X-Authorization"), "");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    // Calls under Client carry the session ticket, the one under Profile the entity token.
    EXPECT_EQ(seen[1].Header("X-Authorization"), ticket);
    EXPECT_EQ(seen[2].Header("X-EntityToken"), "entity-" + ticket);
    const Json function = Json::Parse(seen[3].body);
    EXPECT_EQ(function["FunctionName"], Json("NewPlayerInitialize"));
    // The test passed no entity; the client filled it in from the login's answer.
    EXPECT_EQ(function["Entity"], (Json{{"Id", "TITLE1"}, {"Type", "title_player_account"}}));
    EXPECT_EQ(function["GeneratePlayStreamEvent"], Json(true));
    EXPECT_EQ(function["FunctionParameter"]["titleDataVersion"], Json("development"));
    for (const Log::Line& line : log.Lines())
        EXPECT_EQ(line.text.find(ticket), std::string::npos) << line.text;

    client.ForgetAllCredentials();
    EXPECT_FALSE(client.IsLoggedIn());
}

// Three ways to fail: the service refuses, its answer cannot be read, and no connection is made.
TEST_F(PlayFabClientTest, FailuresBecomeErrorsWithTheServicesCode) {
    const Outcome refused = Call("Client/GetTitleData", Json::Object());
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->errorCode, PlayFab::ErrorCode::InvalidParams);
    EXPECT_EQ(refused.error->errorMessage, "Keys is wrong");
    EXPECT_EQ(refused.error->httpCode, 400);
    // The message itself lacks these words, so they can only come from the error's details.
    EXPECT_NE(refused.error->GenerateErrorReport().find("must be a list"), std::string::npos);

    const Outcome rubbish = Call("Client/GetUserInventory", Json::Object());
    ASSERT_TRUE(rubbish.error);
    EXPECT_EQ(rubbish.error->errorCode, PlayFab::ErrorCode::Unknown);

    // Counts on nothing listening at this port. It shares the fixture's HTTP client, so the same
    // polling serves it.
    PlayFab::Client nowhere{http, "http://127.0.0.1:9", "local", 2};
    std::optional<PlayFab::Error> error;
    nowhere.Call("Client/GetTitleData", Json::Object(), nullptr,
                 {&owner, [&](const PlayFab::Error& e) { error = e; }});
    PollUntil([&] { http.Poll(); }, [&] { return error.has_value(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCode, PlayFab::ErrorCode::ConnectionError);
    // A code with a known name gives the name, another one its number as text.
    EXPECT_EQ(PlayFab::ErrorName(1183), "UsersAlreadyFriends");
    EXPECT_EQ(PlayFab::ErrorName(4242), "4242");
}

} // namespace
