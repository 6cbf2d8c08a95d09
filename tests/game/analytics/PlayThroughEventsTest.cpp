#include "game/core/Service.h"
#include "game/support/GameFixture.h"

#include <chrono>
#include <thread>

namespace Vorlan::Testing {
namespace {

/// The shipped start-up, with the analytics object of the loading scene and the backend inside
/// the game.
class PlayThroughEventsTest : public GameFixture {};

TEST_F(PlayThroughEventsTest, StartUpSendsLoadStartThenLoadEndToEveryPlatform) {
    ASSERT_TRUE(Boot());
    const std::vector<std::string> sent = SentEvents();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "Load Start");
    EXPECT_EQ(sent[1], "Load End");
    // The backend inside the game answers within a few frames.
    for (int frame = 0; frame < 600 && !log.Contains("Successfully send event 'Load End'");
         ++frame) {
        engine->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(log.Contains("Successfully send event 'Load Start' to kinesis"));
    EXPECT_TRUE(log.Contains("Successfully send event 'Load End' to kinesis"));
    EXPECT_FALSE(log.Contains("Error tracking")) << "Mixpanel and PlayFab took them";
    EXPECT_FALSE(log.Contains("Cant find Analytics Config"));
}

} // namespace
} // namespace Vorlan::Testing
