#include "game/online/GoogleManager.h"
#include "game/online/ProfileService.h"
#include "game/support/GameFixture.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"
#include "services/standins/SignInDialog.h"

#include "engine/platform/Preferences.h"

#include <thread>

namespace Vorlan::Testing {
namespace {

using State = GoogleManager::SignInState;

class GoogleManagerTest : public GameFixture {
protected:
    GoogleManagerTest() {
        LoadServices("Online",
                     R"("OnlineServices": {}, "ProfileService": {}, "GoogleManager": {})");
        Service<ProfileService>::Get()->Init();
        google = Service<GoogleManager>::Get();
    }

    template <class Done> bool RunUntil(Done done) {
        for (int frame = 0; frame < 1500 && !done(); ++frame) {
            engine->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    /// Logs in as a device and returns the account info of the login.
    Json LoginAs(const std::string& device) {
        ServiceHub::Get().PlayFab().ForgetAllCredentials();
        std::optional<Json> answer;
        ServiceHub::Get().PlayFab().Call(
            "Client/LoginWithAndroidDeviceID",
            {{"AndroidDeviceId", device},
             {"InfoRequestParameters", {{"GetUserAccountInfo", true}}}},
            {&owner, [&](const Json& d) { answer = d; }}, nullptr);
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return (*answer)["InfoResultPayload"]["AccountInfo"];
    }

    struct Owner : Tracked {
    } owner;
    Ref<GoogleManager> google;
};

TEST_F(GoogleManagerTest, AGoogleAccountHeldByAnotherPlayerRecoversThatPlayer) {
    const Json first = LoginAs("first-phone");
    ServiceHub::Get().ScriptedDialog().Answer("anna@example.org");
    std::optional<bool> linked;
    google->SignInAndLink({&owner, [&](bool ok) { linked = ok; }});
    ASSERT_TRUE(RunUntil([&] { return linked.has_value(); }));
    EXPECT_TRUE(*linked);
    EXPECT_TRUE(google->IsLoggedInWithGoogle());

    const Json second = LoginAs("second-phone");
    ASSERT_NE(second["PlayFabId"], first["PlayFabId"]);
    ServiceHub::Get().ScriptedDialog().Answer("anna@example.org");
    google->Init(State::AttemptSignIn, second);
    ASSERT_TRUE(RunUntil([] { return Preferences::HasKey("playerMasterID"); }));
    EXPECT_EQ(Json(Preferences::GetString("playerMasterID")), first["PlayFabId"]);
}

TEST_F(GoogleManagerTest, TheSignInStateDecidesWhatHappens) {
    const Json info = LoginAs("phone");
    google->Init(State::UserSignIn, info);
    google->Init(State::AttemptSignIn, Json());
    RunUntil([] { return false; });
    EXPECT_EQ(ServiceHub::Get().ScriptedDialog().asked, 0);
    EXPECT_FALSE(google->IsLoggedInWithGoogle());
    google->Init(State::Disabled, info);
    EXPECT_FALSE(google->SocialFeaturesEnabled());
}

} // namespace
} // namespace Vorlan::Testing
