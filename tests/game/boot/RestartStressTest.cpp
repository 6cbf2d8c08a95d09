/*
 * Restarts the game twenty times while remote config fetches and connectivity probes are still
 * unanswered, and checks that nothing of the old game lives on. The fixture replaces both outside
 * calls with functions that only keep the callback. After each restart the test calls the kept
 * callbacks late, then checks the services and scenes of the new game.
 */
#include "game/core/DataStore.h"
#include "game/core/network/NetworkService.h"
#include "game/core/remoteconfig/FirebaseService.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIService.h"
#include "game/world/LevelController.h"

namespace Vorlan::Testing {
namespace {

/// Restarts with answers still owed to the services of the game that goes.
class RestartStressTest : public GameFixture {
protected:
    // Both replacements must be in place before Boot, or the services would start with their usual
    // ones.
    RestartStressTest() {
        // Remote config answers only when the test says so, and the probe never does.
        FirebaseService::SetFetcher(
            [this](double, Callback<RemoteConfigFetch> done) { owedFetches.push_back(done); });
        ConnectivityChecker::SetDefaultProbe(
            [this](float, Callback<ConnectivityChecker::Status> done) {
                owedProbes.push_back(done);
            });
    }
    // The replacements capture this fixture and are set through static functions, so they must be
    // taken out before it goes.
    ~RestartStressTest() override {
        FirebaseService::SetFetcher(nullptr);
        ConnectivityChecker::SetDefaultProbe(nullptr);
    }

    std::vector<Callback<RemoteConfigFetch>> owedFetches;
    std::vector<Callback<ConnectivityChecker::Status>> owedProbes;
};

TEST_F(RestartStressTest, TwentyRestartsLeaveOnlyTheNewestServices) {
    ASSERT_TRUE(Boot());
    const ReloadGameReason reasons[] = {ReloadGameReason::RecoveredAccount,
                                        ReloadGameReason::DeletedAccount, ReloadGameReason::None};
    for (int round = 0; round < 20; ++round) {
        const ReloadGameReason reason = reasons[round % 3];
        const Ref<DataStore> oldStore = Service<DataStore>::Get();
        const Ref<UIService> oldUI = Service<UIService>::Get();
        // The spinner and popup are left running on purpose, so that the restart tears down a busy
        // UI.
        Service<UIService>::Get()->ShowSpinner();
        Service<UIService>::Get()->ShowErrorPopup("Busy", "A message mid-animation");
        Service<LoadingController>::Get()->UnloadAllScenesAndRestart(reason);
        ASSERT_TRUE(RunUntilBegun()) << round;
        // Holding a Ref does not keep the object alive: it turns false once the service is
        // destroyed.
        EXPECT_FALSE(oldStore) << round;
        EXPECT_FALSE(oldUI) << round;
        // Answers that arrive for the old game reach nobody.
        for (const Callback<RemoteConfigFetch>& fetch : owedFetches)
            fetch(RemoteConfigFetch());
        for (const Callback<ConnectivityChecker::Status>& probe : owedProbes)
            probe(ConnectivityChecker::Status::Connected);
        // Emptied so that each round calls only the callbacks kept since the previous one.
        owedFetches.clear();
        owedProbes.clear();
        RunFrames(2);
        EXPECT_EQ(Service<LoadingController>::Get()->ReloadReason(), reason);
        EXPECT_FALSE(Service<UIService>::Get()->IsSpinnerShowing());
        // A scene left over from the old game would raise this count.
        EXPECT_EQ(Scenes::Loaded().size(), 4u) << round;
        EXPECT_TRUE(Service<LevelController>::Get()->ActiveMap());
    }
    EXPECT_FALSE(log.Contains("Error In Coroutine"));
    EXPECT_FALSE(log.Contains("already registered"));
}

} // namespace
} // namespace Vorlan::Testing
