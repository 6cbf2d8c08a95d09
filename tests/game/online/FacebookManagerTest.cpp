/*
 * Tests linking, recovering and unlinking a Facebook account, with a scripted dialog in place of
 * the real sign-in. The fixture loads the services, initialises the profile and offers helpers
 * that turn callback-based calls into waiting ones. The first test links an account on one device
 * and meets it again from a second, where the link must turn into a recovery. The second test
 * covers a cancelled sign-in and a repeated unlink.
 */
#include "game/online/FacebookManager.h"
#include "OnlineFixture.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"
#include "services/device/DeviceIdentity.h"
#include "services/playfab/PlayFabClient.h"
#include "services/standins/SignInDialog.h"

#include "shared/ProfileEntityData.h"

#include "engine/platform/Preferences.h"

#include <thread>

namespace Vorlan::Testing {
namespace {

class FacebookManagerTest : public OnlineFixture {
protected:
    FacebookManagerTest() {
        LoadServices("Online",
                     R"("OnlineServices": {}, "ProfileService": {}, "FacebookManager": {})");
        Service<ProfileService>::Get()->Init();
        facebook = Service<FacebookManager>::Get();
    }

    // Sends a PlayFab request and waits for its answer. An error marks the test as failed and sets
    // an empty answer, so the wait ends at once and the caller still gets a value.
    Json Call(const std::string& path, Json request) {
        std::optional<Json> answer;
        ServiceHub::Get().PlayFab().Call(path, std::move(request),
                                         {&owner, [&](const Json& d) { answer = d; }},
                                         {&owner, [&](const PlayFab::Error& e) {
                                              ADD_FAILURE() << e.GenerateErrorReport();
                                              answer = Json();
                                          }});
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(Json());
    }

    // Returns just the account's PlayFabId, which is what the tests compare between devices.
    std::string LoginAs(const std::string& device) {
        return OnlineFixture::LoginAs(device)["PlayFabId"].AsString();
    }

    /// Links with the dialog answering `account`; whether it reported success.
    std::optional<bool> Link(const std::string& account) {
        // The dialog's answer has to be set before the link starts, since the link asks for it.
        ServiceHub::Get().ScriptedDialog().Answer(account);
        std::optional<bool> result;
        facebook->LinkAccountWithFacebook({&owner, [&] { result = true; }},
                                          {&owner, [&] { result = false; }});
        RunUntil([&] { return result.has_value(); });
        // Empty if neither callback ran in time, which the tests can tell from a reported failure.
        return result;
    }

    Ref<FacebookManager> facebook;
};

TEST_F(FacebookManagerTest, ASecondDeviceRecoversTheAccountWithItsProgress) {
    const std::string first = LoginAs("first-phone");
    // Puts 999 coins into the first account's data on the backend, which the second device must
    // later bring back.
    ClientServerShared::ProfileEntityData progress;
    progress.SoftCurrency = 999;
    Call("Object/SetObjects",
         {{"Entity", ServiceHub::Get().PlayFab().Entity().ToJson()},
          {"Objects",
           Json::Array({{{"ObjectName", "data"}, {"EscapedDataObject", progress.ToJson()}}})}});
    EXPECT_EQ(Link("Greta"), true);
    EXPECT_TRUE(facebook->IsConnectedWithFacebook());
    // The graph's name and picture go to the account in the background.
    RunUntil([&] { return !facebook->FacebookProfileImageURL().empty(); });
    EXPECT_EQ(facebook->FacebookProfileName(), "Greta");

    // A new phone starts a new account, then links the same Facebook account.
    const std::string second = LoginAs("second-phone");
    // With equal ids the recovery below would prove nothing.
    ASSERT_NE(second, first);
    // Local progress of the new account, which the recovery must replace.
    Preferences::SetString("entitydata", R"({"SoftCurrency": 5})");
    // The result is ignored: the Facebook account already belongs to the first player, so this
    // ends in a recovery, seen by the stored playerMasterID.
    Link("Greta");
    ASSERT_TRUE(RunUntil([] { return Preferences::GetString("playerMasterID") != ""; }));
    EXPECT_EQ(Preferences::GetString("playerMasterID"), first);
    // Reads 999 from the recovered account, not the 5 written a few lines up.
    EXPECT_EQ(ClientServerShared::ProfileEntityData::FromJson(Preferences::GetString("entitydata"))
                  .SoftCurrency,
              999);
    // This device's own id now reaches the recovered account.
    EXPECT_EQ(LoginAs(DeviceIdentity::UniqueId(data.Path())), first);
}

TEST_F(FacebookManagerTest, ACancelledSignInChangesNothingAndUnlinkUndoesTheLink) {
    LoginAs("phone");
    ServiceHub::Get().ScriptedDialog().Cancel();
    std::optional<bool> result;
    facebook->LinkAccountWithFacebook({&owner, [&] { result = true; }},
                                      {&owner, [&] { result = false; }});
    // Waits for the log line because a cancelled sign-in calls neither callback.
    RunUntil([&] { return log.Contains("Facebook Auth Cancelled"); });
    // On an optional this checks that it is empty; a reported failure, which holds false, would
    // not pass.
    EXPECT_FALSE(result);
    EXPECT_FALSE(facebook->IsConnectedWithFacebook());

    EXPECT_EQ(Link("Hans"), true);
    bool unlinked = false;
    facebook->UnlinkFacebook({&owner, [&] { unlinked = true; }});
    ASSERT_TRUE(RunUntil([&] { return unlinked; }));
    EXPECT_FALSE(facebook->IsConnectedWithFacebook());

    // A second unlink fails, and says so.
    unlinked = false;
    // The flag was reset above, so it can only become true again if this second call wrongly
    // reports success.
    facebook->UnlinkFacebook({&owner, [&] { unlinked = true; }});
    // The failure is visible only in the log, as the one callback passed in stands for success.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Failed to unlink facebook account"); }));
    EXPECT_FALSE(unlinked);
}

} // namespace
} // namespace Vorlan::Testing
