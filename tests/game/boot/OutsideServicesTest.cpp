#include "game/core/network/NetworkService.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

/// The game as it ships: its loading scene brings up the service layer, whose endpoints default
/// to the backend that runs inside the game.
class OutsideServicesTest : public GameFixture {};

TEST_F(OutsideServicesTest, StartUpAsksRemoteConfigAndTheProbeFindsTheBackend) {
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(log.Contains("[Firebase Service] Fetch completed successfully!"));
    const Ref<NetworkService> network = Service<NetworkService>::Get();
    for (int i = 0; i < 10 * Time::FramesPerSecond && !network->HasConnectivity(); ++i)
        engine->RunFrame();
    EXPECT_TRUE(network->HasConnectivity());
}

} // namespace
} // namespace Vorlan::Testing
