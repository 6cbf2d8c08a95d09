/*
 * Drives the switch to online mode with both outside answers under the test's control: whether
 * there is a connection, and what the account side replies. The scripted connection keeps the
 * callbacks it is given, and a test calls them when it wants the answer to arrive. The usual order
 * is to ask for online mode, run a few frames so that the request reaches the connection, then
 * call the stored callback. Mode changes are collected in a list, which also shows a change that
 * fires twice.
 */
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/core/network/OnlineConnection.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

using Status = ConnectivityChecker::Status;

/// An account side whose answers the test decides.
class ScriptedConnection : public OnlineConnection {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    void RefreshPotentialMissedData(Callback<> onComplete) override { refreshed = onComplete; }
    void ConnectToRemoteServices(Callback<bool> onComplete) override { connected = onComplete; }

    bool loggedIn = false;
    // Empty until the service under test asks, so a test must run frames after TryEnableOnlineMode
    // before it calls one of these.
    Callback<> refreshed;
    Callback<bool> connected;

private:
    // Registered under the base type, because the services look up OnlineConnection and not this
    // class.
    void OnCreate() override { Service<OnlineConnection>::Register(this); }
    void OnDestroy() override { Service<OnlineConnection>::Unregister(this, true); }
};
VORLAN_COMPONENT(ScriptedConnection);

class OnlineModeTest : public GameFixture {
protected:
    OnlineModeTest() {
        // The probe reads the status at the time of each check, so a test can change it between
        // two attempts. It is set before the services load, so that they find it in place.
        ConnectivityChecker::SetDefaultProbe(
            [this](float, Callback<Status> done) { done(status); });
        LoadServices("Online", R"("NetworkService": {}, "ScriptedConnection": {})");
        network = Service<NetworkService>::Get();
        account = dynamic_cast<ScriptedConnection*>(Service<OnlineConnection>::Get().Get());
        network->OnOnlineModeChanged.Subscribe(&owner, [this](bool on) { modes.push_back(on); });
    }
    // The probe is shared by the whole process and captures this fixture, so it must be gone
    // before the fixture is.
    ~OnlineModeTest() override { ConnectivityChecker::SetDefaultProbe(nullptr); }

    struct Owner : Tracked {
    } owner;
    Status status = Status::Connected;
    Ref<NetworkService> network;
    ScriptedConnection* account = nullptr;
    std::vector<bool> modes;
};

TEST_F(OnlineModeTest, APlayerWhoIsNotLoggedInConnectsFirst) {
    network->TryEnableOnlineMode();
    RunFrames(2);
    EXPECT_TRUE(network->EnablingOnlineMode());
    network->TryEnableOnlineMode(); // one entry at a time
    account->loggedIn = true;
    account->connected(true);
    RunFrames(2);
    EXPECT_TRUE(network->InOnlineMode());
    EXPECT_FALSE(network->EnablingOnlineMode());
    // A single entry shows that the second call above did not start another attempt.
    EXPECT_EQ(modes, std::vector{true});
    network->ForceOfflineMode();
    EXPECT_EQ(modes, std::vector({true, false}));
}

TEST_F(OnlineModeTest, ALoggedInPlayerOnlyRefreshes) {
    account->loggedIn = true;
    network->TryEnableOnlineMode();
    RunFrames(2);
    // This player takes the refresh path, so it is the refresh callback that is filled and
    // finishes the switch.
    account->refreshed();
    EXPECT_TRUE(network->InOnlineMode());
    EXPECT_TRUE(log.Contains("Enabling online mode for already logged in user.."));
}

TEST_F(OnlineModeTest, FailuresLeaveOnlineModeOff) {
    status = Status::NoDNSConnection;
    network->TryEnableOnlineMode();
    RunFrames(2);
    EXPECT_TRUE(log.Contains("TryEnableOnlineMode: No connection so not enabling online mode)"));
    EXPECT_FALSE(network->EnablingOnlineMode());

    status = Status::Connected;
    network->TryEnableOnlineMode();
    RunFrames(2);
    account->connected(true); // connected, but nobody logged in
    RunFrames(2);
    EXPECT_TRUE(log.Contains("ConnectToServices failed to log the player in"));
    // The attempt that just failed must have released the service, or this call would be ignored
    // as a second entry.
    network->TryEnableOnlineMode();
    RunFrames(2);
    account->connected(false);
    RunFrames(2);
    EXPECT_TRUE(log.Contains("Failed to connect to services, NOT enabling online mode!"));
    EXPECT_FALSE(network->InOnlineMode());
    EXPECT_FALSE(network->EnablingOnlineMode());
}

} // namespace
} // namespace Vorlan::Testing
