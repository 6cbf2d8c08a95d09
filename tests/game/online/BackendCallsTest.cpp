/*
 * Checks how the reply of a server function turns into a VorlanServerResponse, how errors are
 * worded, and how BackendCalls brings a call to its success or failure callback. The first two
 * tests work on values alone. The last one builds a ServiceHub over a temporary directory and
 * polls it until a callback has set a local variable. Its calls build on one another: the first is
 * refused for want of a login, the second logs in, and the mail calls use that login.
 */
#include "game/online/BackendCalls.h"
#include "game/online/PlayfabUtils.h"
#include "game/online/VorlanServerResponse.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Vorlan {
namespace {

using ErrorCodes::VorlanError;
using GameCode = VorlanError::GameCode;
using BackendCode = VorlanError::BackendCode;

// Builds the envelope around a function's result. The text is parsed first, so a reply such as
// "rubbish" with its quotes arrives as a JSON string where an object is expected.
VorlanServerResponse Read(const char* functionResult, bool tooLarge = false) {
    return VorlanServerResponse(
        {{"FunctionResult", Json::Parse(functionResult)}, {"FunctionResultTooLarge", tooLarge}});
}

TEST(VorlanServerResponse, ReadsRepliesByTheirRules) {
    // The data field is itself a string holding JSON, and Data() hands it back as text, unparsed.
    const VorlanServerResponse plain = Read(R"({"success": true, "data": "[1]"})");
    EXPECT_TRUE(plain.Success());
    EXPECT_EQ(plain.Data(), "[1]");
    // Even a successful reply carries an error object, here with the backend code Unknown. Callers
    // must decide by Success(), not by whether an error is present.
    ASSERT_TRUE(plain.VorlanError());
    EXPECT_EQ(plain.VorlanError()->PlayFabErrorCode, BackendCode::Unknown);

    // A null code counts as not given, so only the game code 14 is left to name the error.
    const VorlanServerResponse name =
        Read(R"({"success": false, "vorlanErrorCode": 14, "playFabErrorCode": null})");
    EXPECT_FALSE(name.Success());
    EXPECT_EQ(name.VorlanError()->VorlanErrorCode, GameCode::ExceededChangeNameAmount);
    EXPECT_EQ(name.VorlanError()->PrettyErrorCode(), "vc-ExceededChangeNameAmount");

    // When both codes are given, the backend code wins: 1001 becomes AccountNotFound, and the game
    // code 2, which would read as FriendLimitReached, is dropped.
    const VorlanServerResponse both = Read(
        R"({"success": false, "vorlanErrorCode": 2, "playFabErrorCode": 1001,
            "errorMessage": "gone"})");
    EXPECT_FALSE(both.VorlanError()->VorlanErrorCode);
    EXPECT_EQ(both.VorlanError()->PlayFabErrorCode, BackendCode::AccountNotFound);
    EXPECT_EQ(both.VorlanError()->ErrorMessage, "gone");

    // The flag alone makes this a failure with a code of its own, and no message is made up for
    // it.
    const VorlanServerResponse large = Read("{}", true);
    EXPECT_FALSE(large.Success());
    EXPECT_EQ(large.VorlanError()->VorlanErrorCode, GameCode::FunctionResultToLarge);
    EXPECT_FALSE(large.VorlanError()->ErrorMessage);

    // Failures that name no code, or that cannot be read, still carry one.
    for (const char* reply : {R"({"success": false, "vorlanErrorCode": null,
                                  "playFabErrorCode": null})",
                              R"("rubbish")", R"({"success": "yes"})"}) {
        // The three replies have null codes, a string in place of the object, and a success field
        // of the wrong type. The text "yes" must not pass for true.
        const VorlanServerResponse response = Read(reply);
        EXPECT_FALSE(response.Success()) << reply;
        ASSERT_TRUE(response.VorlanError()) << reply;
        EXPECT_EQ(response.VorlanError()->VorlanErrorCode, GameCode::Unknown) << reply;
    }
}

TEST(VorlanError, TextsForLogsAndScreens) {
    // An empty message leaves out the whole ", message: " part, as the next case with a message
    // shows.
    EXPECT_EQ(VorlanError(BackendCode::AccountNotFound, "").ToString(),
              "VorlanError: playfabCode 1001(AccountNotFound)");
    EXPECT_EQ(VorlanError(BackendCode::InvalidParams, "bad").ToString(),
              "VorlanError: playfabCode 1000(InvalidParams), message: bad");
    EXPECT_EQ(VorlanError(GameCode::FriendLimitReached).ToString(),
              "VorlanError: code 2(FriendLimitReached)");
    // The prefix tells the two code families apart: pf- for backend codes, vc- for game codes. An
    // error with neither code gets a fixed text.
    EXPECT_EQ(VorlanError(BackendCode::InvalidParams, "").PrettyErrorCode(), "pf-InvalidParams");
    EXPECT_EQ(VorlanError().PrettyErrorCode(), "noerror");
    EXPECT_EQ(VorlanError().ToString(), "VorlanError: No error?");
    // This code has a sentence written for players; InvalidParams below falls back to a general
    // text built from the code's name.
    EXPECT_EQ(PlayfabUtils::ErrorMessageFromCode(BackendCode::UsersAlreadyFriends),
              "You are already friends with this user");
    EXPECT_EQ(PlayfabUtils::ErrorMessageFromCode(BackendCode::InvalidParams),
              "Error 'InvalidParams' \n code InvalidParams");
    const Json params = PlayfabUtils::PlayerCombinedInfoRequestParams();
    EXPECT_EQ(params["GetUserReadOnlyData"], Json(true));
    EXPECT_EQ(params["GetPlayerStatistics"], Json(false));
    EXPECT_EQ(params["ProfileConstraints"]["ShowLocations"], Json(true));
}

// Each callback is handed over together with a pointer to an object of this type.
struct Owner : Tracked {};

TEST(BackendCalls, AServerFunctionAgainstTheBackendInsideTheGame) {
    const Files::TemporaryDirectory data;
    ServiceHub hub({Files::ContentDirectory(), data.Path(), false});
    Owner owner;
    // Polls at most 2000 times with a pause of at least 1 ms, so a call that never answers fails
    // the test after a few seconds instead of hanging it.
    const auto wait = [&](const auto& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            hub.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more because the last poll may have brought the answer after the loop's final
        // check.
        return done();
    };

    std::optional<VorlanError> failure;
    // Nobody has logged in yet. With no success callback given, an unexpected success would leave
    // failure empty and end in a timeout.
    BackendCalls::CallServerFunction("NewPlayerInitialize", {{"titleDataVersion", "development"}},
                                     "AzureRequest: NewPlayerInitialize", nullptr,
                                     {&owner, [&](const VorlanError& e) { failure = e; }});
    ASSERT_TRUE(wait([&] { return failure.has_value(); }));
    EXPECT_EQ(failure->PlayFabErrorCode, BackendCode::NotAuthenticated);

    bool loggedIn = false;
    // The data directory is new, so CreateAccount lets this first login make the account it needs.
    BackendCalls::CallPlayFab("Client/LoginWithAndroidDeviceID",
                              {{"AndroidDeviceId", "device-1"}, {"CreateAccount", true}},
                              "PlayfabRequest: Logging in to playfab..",
                              {&owner, [&](const Json&) { loggedIn = true; }}, nullptr);
    ASSERT_TRUE(wait([&] { return loggedIn; }));

    const Log::Capture log;
    std::optional<VorlanError> refused;
    BackendCalls::CallServerFunction("MailClaimGift", {{"mailID", "no-such-mail"}},
                                     "AzureRequest: MailClaimGift", nullptr,
                                     {&owner, [&](const VorlanError& e) { refused = e; }},
                                     {.logTiming = true, .logResult = true});
    ASSERT_TRUE(wait([&] { return refused.has_value(); }));
    // Now the function itself refuses, so the answer carries a game code. It is number 16, which
    // the last log check below expects as well.
    EXPECT_EQ(refused->VorlanErrorCode, GameCode::MailNoGiftToClaim);
    EXPECT_TRUE(log.Contains("AzureRequest: MailClaimGift"));
    EXPECT_TRUE(log.Contains("The MailClaimGift function took"));
    EXPECT_TRUE(log.Contains("Result: {"));
    EXPECT_TRUE(log.Contains("Opps Something went wrong: VorlanError: code 16"));

    // A reply without data still sets this to an empty string, so the wait ends and the comparison
    // below reports the fault.
    std::optional<std::string> claimed;
    BackendCalls::CallServerFunction(
        "MailClaimGift", {{"titleDataVersion", "development"}, {"mailID", "welcome-2026"}},
        "AzureRequest: MailClaimGift",
        {&owner, [&](const VorlanServerResponse& r) { claimed = r.Data().value_or(""); }}, nullptr);
    ASSERT_TRUE(wait([&] { return claimed.has_value(); }));
    // Compared as parsed JSON, so spacing in the returned text does not matter.
    EXPECT_EQ(Json::Parse(*claimed), Json::Array({"welcome-2026"}));
}

} // namespace
} // namespace Vorlan
