/*
 * Follows a game from start-up through completing, failing and moving to the next level, and
 * checks which events are raised and what reaches the data store. Tests subscribe after Boot has
 * returned, so the begin raised during start-up is not among the events they see. The last test
 * starts the loading scene itself, because it needs the time before the game has begun.
 */
#include "engine/physics/Physics.h"
#include "game/core/DataStore.h"
#include "game/core/network/NetworkService.h"
#include "game/store/config/GameConfig.h"
#include "game/support/GameFixture.h"
#include "game/world/FlowParticipants.h"
#include "game/world/LevelController.h"

namespace Vorlan::Testing {
namespace {

/// Counts the saves that the pause hook asks for.
class CountingSaver : public ProgressSaver {
public:
    void SaveProgress() override { ++saves; }
    int saves = 0;

private:
    // Registers as the game's ProgressSaver, so that the pause hook's calls arrive at the counter.
    void OnCreate() override { Service<ProgressSaver>::Register(this, true); }
    void OnDestroy() override { Service<ProgressSaver>::Unregister(this); }
};
VORLAN_COMPONENT(CountingSaver);

class GameFlowTest : public GameFixture {
protected:
    GameController& Game() { return *Service<GameController>::Get(); }
    int Stored(std::string_view key) { return Service<DataStore>::Get()->GetInt(key); }
};

TEST_F(GameFlowTest, ALevelCompletesOnceAndAFailAfterItStillCounts) {
    ASSERT_TRUE(Boot());
    GameController& game = Game();
    int begins = 0;
    game.OnGameBegin.Subscribe(&game, [&] { ++begins; });
    game.LevelComplete();
    game.LevelComplete();
    EXPECT_TRUE(game.IsLevelComplete());
    EXPECT_TRUE(game.IsLevelWon());
    EXPECT_TRUE(game.IsGameInProgress());

    game.FailedLevel();
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_FALSE(game.IsLevelWon());
    // Failing takes back the win and ends the game, but the level stays marked as complete.
    EXPECT_TRUE(game.IsLevelComplete());
    EXPECT_EQ(game.TotalFails(), 1);
    EXPECT_EQ(Stored("total_fails"), 0); // the raise is for this run only
    // No game is in progress any more, so a second fail is not counted.
    game.FailedLevel();
    EXPECT_EQ(game.TotalFails(), 1);
    EXPECT_EQ(begins, 0);
}

TEST_F(GameFlowTest, GravityFollowsTheGameConfig) {
    ASSERT_TRUE(Boot());
    Physics::SetGravity({0, -20, 0});
    // One frame is enough for the game to put the configured gravity back. The config holds it as
    // a positive number, pulling along negative y.
    RunFrames(1);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -GameConfig::Get().Gravity, 0));
}

TEST_F(GameFlowTest, TheNextLevelIsStoredBeforeTheReloadAndTheResetComesFirst) {
    ASSERT_TRUE(Boot());
    GameController& game = Game();
    std::vector<std::string> order;
    game.OnResetGame.Subscribe(&game, [&] { order.push_back("reset"); });
    game.OnGameBegin.Subscribe(&game, [&] { order.push_back("begin"); });
    // Reads the store while the reset is being raised. Finding 2 there proves that the new level
    // was written before the reset, not merely before the call returned.
    game.OnResetGame.Subscribe(&game, [&] { order.push_back(fmt::format("{}", Stored("level"))); });
    // The map holds the level already, so the switch needs no load and is done at once.
    game.ContinueNextLevel();
    EXPECT_EQ(Stored("level"), 2);
    EXPECT_EQ(order, std::vector<std::string>({"reset", "2", "begin"}));
    EXPECT_TRUE(game.IsGameInProgress());
    EXPECT_EQ(game.Level(), 2);
    // One map of one level: level 2 wraps onto it again.
    EXPECT_TRUE(Service<LevelController>::Get()->ActiveMap());
}

TEST_F(GameFlowTest, ThePauseHookSavesOnlyOnceTheGameHasBegun) {
    Scenes::Load("LoadingScreen");
    RunFrames(1);
    CountingSaver& saver = SceneObject::Create("Saver").Add<CountingSaver>();
    engine->SetPaused(true);
    engine->SetPaused(false);
    // Still within loading, so neither the pause nor the resume may have saved.
    RunFrames(8);
    EXPECT_EQ(saver.saves, 0);
    ASSERT_TRUE(RunUntilBegun());
    engine->SetPaused(true);
    engine->SetPaused(false);
    // Pausing and resuming each ask for a save, which makes two.
    EXPECT_EQ(saver.saves, 2);
    EXPECT_FALSE(Service<NetworkService>::Get()->InOnlineMode());
}

} // namespace
} // namespace Vorlan::Testing
