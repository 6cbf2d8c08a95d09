/*
 * Sends account changes (renaming, deletion, avatar) to the embedded backend and checks both the
 * answer and what is left on the device. The fixture logs in once, and `Answer` turns each
 * callback-style request into a plain optional error by running frames until one of its two
 * callbacks fires. Tests therefore read as a sequence of calls in which an empty result means
 * success.
 */
#include "OnlineFixture.h"
#include "game/core/network/NetworkService.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"
#include "services/http/Network.h"
#include "services/playfab/PlayFabClient.h"

#include "engine/platform/Preferences.h"

#include <thread>

namespace Vorlan::Testing {
namespace {

using ErrorCodes::VorlanError;

class ProfileRemoteTest : public OnlineFixture {
protected:
    ProfileRemoteTest() {
        LoadServices("Online", R"("OnlineServices": {}, "ProfileService": {})");
        profile = Service<ProfileService>::Get();
        profile->Init();
        bool loggedIn = false;
        // There is no failure callback, so a refused login shows up as the wait below running out.
        ServiceHub::Get().PlayFab().Call("Client/LoginWithAndroidDeviceID",
                                         {{"AndroidDeviceId", "device-1"}},
                                         {&owner, [&](const Json&) { loggedIn = true; }}, nullptr);
        EXPECT_TRUE(RunUntil([&] { return loggedIn; }));
    }
    ~ProfileRemoteTest() override { Network::SetCut(false); }

    /// Runs a request to its answer: none on success, else its error.
    template <class Request> std::optional<VorlanError> Answer(Request request) {
        bool done = false;
        std::optional<VorlanError> error;
        request(Callback<>{&owner, [&] { done = true; }},
                ProfileRemote::OnFailure{&owner, [&](const VorlanError& e) {
                                             error = e;
                                             done = true;
                                         }});
        // A request that never answers fails this expectation, yet still returns an empty
        // optional, which callers read as success. Look at this failure first when both appear.
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return error;
    }

    Ref<ProfileService> profile;
};

TEST_F(ProfileRemoteTest, TheNameChangesOnce) {
    ProfileRemote& remote = profile->Remote();
    const auto rename = [&](const char* name) {
        return Answer([&](Callback<> ok, ProfileRemote::OnFailure failed) {
            remote.UpdateDisplayNameRemote(name, ok, failed);
        });
    };
    // The first name is accepted without using up the one change, "Brioche" uses it, and "Bagel"
    // is then refused by the game's own error code.
    EXPECT_FALSE(rename("Player"));
    EXPECT_FALSE(rename("Brioche"));
    const std::optional<VorlanError> second = rename("Bagel");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->VorlanErrorCode, VorlanError::GameCode::ExceededChangeNameAmount);
    // Two letters are refused as invalid parameters, in the PlayFab code and not the game's,
    // although the one change is already spent.
    const std::optional<VorlanError> refused = rename("ab");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->PlayFabErrorCode, PlayFab::ErrorCode::InvalidParams);
}

TEST_F(ProfileRemoteTest, OnlyAConfirmedDeletionForgetsTheAccount) {
    ProfileRemote& remote = profile->Remote();
    // Stands for the local progress: it must outlive failed deletions and go with the confirmed
    // one.
    Preferences::SetString("entitydata", "{}");
    // Read while logged in, since a successful deletion ends the session.
    const std::string own = ServiceHub::Get().PlayFab().PlayFabId();
    const auto remove = [&](const std::string& id) {
        return Answer([&](Callback<> ok, ProfileRemote::OnFailure failed) {
            remote.DeleteAccount(id, ok, failed);
        });
    };

    // Two different failures come first: no network, then a reachable backend that refuses an id
    // other than the player's. Neither may touch the stored data or the session, which the checks
    // after them confirm together.
    Network::SetCut(true);
    EXPECT_TRUE(remove(own));
    Network::SetCut(false);
    EXPECT_TRUE(remove("SOMEONE-ELSE"));
    EXPECT_TRUE(Preferences::HasKey("entitydata"));
    EXPECT_TRUE(ServiceHub::Get().PlayFab().IsLoggedIn());

    EXPECT_FALSE(remove(own));
    EXPECT_FALSE(Preferences::HasKey("entitydata"));
    EXPECT_FALSE(ServiceHub::Get().PlayFab().IsLoggedIn());
}

TEST_F(ProfileRemoteTest, AnAvatarIsAWebAddressAndEndsInTheReadOnlyRecord) {
    ProfileRemote& remote = profile->Remote();
    const auto avatar = [&](const char* url) {
        return Answer([&](Callback<> ok, ProfileRemote::OnFailure failed) {
            remote.UpdateAvatar(url, ok, failed);
        });
    };
    // Refused for its scheme; only the https address below goes through.
    EXPECT_TRUE(avatar("file:///etc/passwd"));
    EXPECT_FALSE(avatar("https://example.org/me.png"));
    // The local read-only record already holds the new address when the request reports success.
    EXPECT_EQ(profile->GetClientPlayerInfo()->GetClientEntityData().ReadOnlyData().AvatarURL,
              "https://example.org/me.png");
}

} // namespace
} // namespace Vorlan::Testing
