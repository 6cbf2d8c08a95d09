/*
 * Tests when Google sign-in is attempted and what follows from it, with a scripted dialog giving
 * the answers. The first test links an account from one device and signs in with it from another,
 * which must lead back to the first player. The second shows which sign-in states and account
 * infos leave the dialog unopened.
 */
#include "game/online/GoogleManager.h"
#include "OnlineFixture.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"
#include "services/playfab/PlayFabClient.h"
#include "services/standins/SignInDialog.h"

#include "engine/platform/Preferences.h"

#include <thread>

namespace Vorlan::Testing {
namespace {

using State = GoogleManager::SignInState;

class GoogleManagerTest : public OnlineFixture {
protected:
    GoogleManagerTest() {
        LoadServices("Online",
                     R"("OnlineServices": {}, "ProfileService": {}, "GoogleManager": {})");
        Service<ProfileService>::Get()->Init();
        google = Service<GoogleManager>::Get();
    }

    /// The account info of a login as a device.
    Json LoginAs(const std::string& device) {
        // Hides the fixture's version and narrows its answer to the part that Init() takes.
        return OnlineFixture::LoginAs(device)["InfoResultPayload"]["AccountInfo"];
    }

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
    // This account has no Google link yet, so Init() signs in by itself, and the account found
    // belongs to the first player.
    google->Init(State::AttemptSignIn, second);
    ASSERT_TRUE(RunUntil([] { return Preferences::HasKey("playerMasterID"); }));
    // The stored string is wrapped in Json to compare like with like.
    EXPECT_EQ(Json(Preferences::GetString("playerMasterID")), first["PlayFabId"]);
}

TEST_F(GoogleManagerTest, TheSignInStateDecidesWhatHappens) {
    const Json info = LoginAs("phone");
    google->Init(State::UserSignIn, info);
    // The state asks for a sign-in, but without account info none may start.
    google->Init(State::AttemptSignIn, Json());
    // A condition that never holds uses up the full waiting time, giving a wrongly started dialog
    // the chance to appear.
    RunUntil([] { return false; });
    EXPECT_EQ(ServiceHub::Get().ScriptedDialog().asked, 0);
    EXPECT_FALSE(google->IsLoggedInWithGoogle());
    google->Init(State::Disabled, info);
    EXPECT_FALSE(google->SocialFeaturesEnabled());
}

} // namespace
} // namespace Vorlan::Testing
