/*
 * Boots the whole game and checks that a map is active, online mode is still off and no coroutine
 * has logged an error.
 */
#include "game/core/network/NetworkService.h"
#include "game/support/GameFixture.h"
#include "game/world/LevelController.h"

namespace Vorlan::Testing {
namespace {

class OnlineStartupTest : public GameFixture {};

TEST_F(OnlineStartupTest, ColdStartReachesABegunGameWithoutGoingOnline) {
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(Service<LevelController>::Get()->ActiveMap());
    EXPECT_FALSE(Service<NetworkService>::Get()->InOnlineMode());
    EXPECT_FALSE(log.Contains("Error In Coroutine"));
}

} // namespace
} // namespace Vorlan::Testing
