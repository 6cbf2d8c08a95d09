/*
 * Checks what the network service announces as its connectivity probe gives different answers. The
 * fixture installs its own probe before it loads the service, then records both events in lists.
 * Find sets the next answer and runs frames until the service has probed again, so a test reads as
 * a sequence of network states. An unset answer means that the probe stays silent.
 */
#include "game/core/network/NetworkService.h"
#include "game/core/Service.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

using Status = ConnectivityChecker::Status;
using ConnectionType = NetworkService::ConnectionType;

/// A network service whose probe answers with whatever the test sets.
class NetworkServiceTest : public GameFixture {
protected:
    NetworkServiceTest() {
        ConnectivityChecker::SetDefaultProbe([this](float, Callback<Status> done) {
            ++probes;
            // Without an answer the callback is never called, which leaves the check to run into
            // its timeout.
            if (answer)
                done(*answer);
        });
        LoadServices("Network", R"("NetworkService": {})");
        network = Service<NetworkService>::Get();
        network->OnOnlineModeChanged.Subscribe(&owner, [this](bool on) { modes.push_back(on); });
        network->OnNetworkServiceStatusChanged.Subscribe(
            &owner, [this](ConnectionType type) { statuses.push_back(type); });
    }
    // The probe captures this fixture, so it must not outlive it.
    ~NetworkServiceTest() override { ConnectivityChecker::SetDefaultProbe(nullptr); }

    /// Lets the next due check find `status`.
    void Find(Status status) {
        answer = status;
        // Waits for the probe count to move, for at most fifteen seconds of frames. If no check
        // falls due in that time it returns without failing, and the expectations after it have to
        // notice.
        const int before = probes;
        for (int i = 0; i < 15 * Time::FramesPerSecond && probes == before; ++i)
            engine->RunFrame();
    }

    struct Owner : Tracked {
    } owner;
    std::optional<Status> answer = Status::NoDNSConnection;
    int probes = 0;
    Ref<NetworkService> network;
    std::vector<bool> modes;
    std::vector<ConnectionType> statuses;
};

TEST_F(NetworkServiceTest, OnlyChangesOfConnectivityAreAnnounced) {
    Find(Status::NoDNSConnection);
    // The service already counts as disconnected at first, so finding no connection is no change.
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(modes.empty());
    Find(Status::Connected);
    EXPECT_EQ(statuses, std::vector{ConnectionType::Connected});
    EXPECT_TRUE(network->HasConnectivity());
    Find(Status::WalledGarden);
    // A walled garden is a change of status and so is announced, but with the type Connected.
    // HasConnectivity tells the two apart.
    EXPECT_EQ(statuses, std::vector({ConnectionType::Connected, ConnectionType::Connected}));
    EXPECT_FALSE(network->HasConnectivity());
    // Losing the connection switches online mode off, even though it was never on.
    Find(Status::NoDNSConnection);
    EXPECT_EQ(modes, std::vector{false});
    EXPECT_EQ(statuses.back(), ConnectionType::Disconnected);
}

TEST_F(NetworkServiceTest, AProbeThatNeverAnswersTimesOutAsDisconnected) {
    Find(Status::Connected);
    answer.reset();
    // Long enough for the next check to fall due and then to time out.
    RunFrames(20 * Time::FramesPerSecond);
    EXPECT_TRUE(log.Contains("The connectivity check timed out: NoDNSConnection"));
    EXPECT_EQ(statuses.back(), ConnectionType::Disconnected);
    EXPECT_EQ(modes, std::vector{false});
}

TEST_F(NetworkServiceTest, AnOnDemandCheckReportsConnectedForAWalledGarden) {
    Find(Status::NoDNSConnection);
    std::optional<ConnectionType> result;
    answer = Status::WalledGarden;
    // An on-demand check reports to its own callback; the frames after it give the answer time to
    // arrive.
    network->CheckConnection({&owner, [&](ConnectionType type) { result = type; }});
    RunFrames(2);
    EXPECT_EQ(result, ConnectionType::Connected);
}

TEST_F(NetworkServiceTest, TheShippedGameNeverGoesOnline) {
    Find(Status::Connected);
    network->TryEnableOnlineMode();
    RunFrames(10);
    EXPECT_FALSE(network->InOnlineMode());
    EXPECT_FALSE(network->EnablingOnlineMode());
    network->ForceOfflineMode();
    // Forcing offline mode when it is already off raises nothing, unlike a lost connection, which
    // announces false even then.
    EXPECT_TRUE(modes.empty());
}

} // namespace
} // namespace Vorlan::Testing
