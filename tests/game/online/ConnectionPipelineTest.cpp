/*
 * Runs the whole connection chain, from connectivity through login to the synced profile, against
 * the backend inside the game. Start() loads the services and waits for the network, Connect()
 * runs the chain, and Stop() unloads the scene so that a second Start() acts as a new session over
 * the same stored data. One test follows a new player into a second session; the other cuts the
 * network before connecting.
 */
#include "OnlineFixture.h"
#include "game/core/network/NetworkService.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/online/NetworkLoadingController.h"
#include "game/online/ProfileService.h"

#include "services/ServiceHub.h"
#include "services/http/Network.h"
#include "services/playfab/PlayFabClient.h"

#include <thread>

namespace Vorlan::Testing {
namespace {

/// The pipeline against the backend inside the game, from the first login to a returning player.
class ConnectionPipelineTest : public OnlineFixture {
protected:
    // The cut is a static switch that outlives the fixture. Lifting it here also covers a test
    // that stopped early at a failed ASSERT.
    ~ConnectionPipelineTest() override { Network::SetCut(false); }

    // A failed ASSERT in here leaves only this helper, and the calling test goes on.
    void Start() {
        LoadServices("Online", R"("OnlineServices": {}, "NetworkService": {},
                                  "TitleDataService": {}, "ProfileCache": {},
                                  "ProfileService": {"profileCache": "."},
                                  "NetworkLoadingController": {})");
        Service<ProfileService>::Get()->Init();
        ASSERT_TRUE(RunUntil([] { return Service<NetworkService>::Get()->HasConnectivity(); }));
    }

    // One frame runs after the unloading, before a later Start() loads a scene of the same name.
    void Stop() {
        Scenes::Unload("Online");
        engine->RunFrame();
    }

    /// Runs the chain to its end; whether it reported success.
    bool Connect() {
        std::optional<bool> result;
        Service<OnlineConnection>::Get()->ConnectToRemoteServices(
            {&owner, [&](bool ok) { result = ok; }});
        // False stands for a reported failure as well as for a chain that never reported.
        return RunUntil([&] { return result.has_value(); }) && *result;
    }

    ClientPlayerInfo& Player() { return *Service<ProfileService>::Get()->GetClientPlayerInfo(); }
};

TEST_F(ConnectionPipelineTest, ANewPlayerIsSetUpAndComesBackWithItsProgress) {
    Start();
    ASSERT_TRUE(Connect());
    // The service is registered under its interface, and the login details checked here belong to
    // the concrete controller.
    auto* controller =
        dynamic_cast<NetworkLoadingController*>(Service<OnlineConnection>::Get().Get());
    EXPECT_TRUE(controller->IsLoggedIn());
    EXPECT_TRUE(controller->NewPlayfabAccount());
    const std::string masterId = ClientPlayerInfo::MasterPlayerID();
    // This is the id used while offline, so the login must have replaced it.
    EXPECT_NE(masterId, "offlinePlayerMasterID");
    EXPECT_TRUE(log.Contains("Successfully logged into playfab as NEW user"));
    // The synced profile is the local player's, under its real id.
    ASSERT_TRUE(RunUntil([] {
        return Service<ProfileService>::Get()->LocalProfile()->TitlePlayerID() ==
               ClientPlayerInfo::TitlePlayerID();
    }));
    const VorlanProfilePtr own = Service<ProfileService>::Get()->LocalProfile();
    EXPECT_TRUE(own->IsOurProfile());
    EXPECT_EQ(own->DisplayName(), "Player");

    // Progress made after the first sync goes up at the next one.
    Player().GetClientEntityData().Data().SoftCurrency = 555;
    // Saved before Stop(), because the next session can pick up the 555 only from the stored
    // records.
    Player().GetClientEntityData().Save();
    Stop();

    Start();
    ASSERT_TRUE(Connect());
    // Looked up again, since the earlier pointer belongs to the scene that Stop() unloaded.
    controller = dynamic_cast<NetworkLoadingController*>(Service<OnlineConnection>::Get().Get());
    EXPECT_FALSE(controller->NewPlayfabAccount());
    EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), masterId);
    EXPECT_TRUE(Player().GetClientReadOnlyPlayerData().Data().InitizedRemotely);
    // The upload may finish after Connect() has reported, so it gets its own wait.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Successfully uploaded ClientEntityData"); }));
    EXPECT_EQ(Player().GetClientEntityData().ReadOnlyData().DisplayName, "Player");
    // The local 555 is newer than the backend's record and must survive the sync.
    EXPECT_EQ(Player().GetClientEntityData().Data().SoftCurrency, 555);
}

TEST_F(ConnectionPipelineTest, WithoutANetworkTheChainEndsLoggedOutAndKeepsTheLocalRecords) {
    Start();
    Player().GetClientEntityData().Data().SoftCurrency = 321;
    Player().GetClientEntityData().Save();
    Network::SetCut(true);
    // The service notices the cut only after some frames, and connecting earlier would start with
    // connectivity still reported.
    ASSERT_TRUE(RunUntil([] { return !Service<NetworkService>::Get()->HasConnectivity(); }));
    // Success means that the chain reached its end, not that a login took place, so IsLoggedIn()
    // must be asked separately.
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(Service<OnlineConnection>::Get()->IsLoggedIn());
    EXPECT_EQ(Player().GetClientEntityData().Data().SoftCurrency, 321);
}

} // namespace
} // namespace Vorlan::Testing
