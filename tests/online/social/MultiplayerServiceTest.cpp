#include "game/online/OnlineFixture.h"

#include "game/core/network/NetworkService.h"
#include "game/social/multiplayer/MultiplayerService.h"

namespace Vorlan::Testing {
namespace {

/// Matchmaking against the backend inside the game; the test plays the second player by logging
/// the services in as another device.
class MultiplayerServiceTest : public OnlineFixture {
protected:
    MultiplayerServiceTest() {
        LoadServices("Online", R"("OnlineServices": {}, "NetworkService": {},
                                  "MultiplayerService": {})");
        RunFrames(1);
        multiplayer = Service<MultiplayerService>::Get();
    }

    /// Another player takes the free place in the room, as their own game would.
    void SecondPlayerJoins() {
        LoginAs("device-bob");
        bool joined = false;
        ServiceHub::Get().PlayFab().Call(
            "Rooms/JoinRandomRoom", Json::Object(), {&owner, [&](const Json&) { joined = true; }},
            {&owner, [&](const PlayFab::Error& e) { ADD_FAILURE() << e.GenerateErrorReport(); }});
        ASSERT_TRUE(RunUntil([&] { return joined; }));
    }

    Ref<MultiplayerService> multiplayer;
};

TEST_F(MultiplayerServiceTest, AServiceStartedOfflineStaysOutOfMultiplayer) {
    EXPECT_FALSE(multiplayer->InMultiplayerMode());
    multiplayer->ConnectToPhoton();
    EXPECT_TRUE(log.Contains("Trying to connect to photon while not in multiplayer mode"));
}

TEST_F(MultiplayerServiceTest, TwoPlayersAreMatchedIntoOneRoom) {
    LoginAs("device-alice");
    // Nobody waits yet: the join fails and the service opens a room for two.
    multiplayer->FindMatch(1);
    EXPECT_TRUE(multiplayer->JoiningRoom());
    ASSERT_TRUE(RunUntil([&] { return !multiplayer->JoiningRoom(); }));
    EXPECT_TRUE(log.Contains("Failed to join room so creating one"));
    ASSERT_TRUE(multiplayer->CurrentRoom());
    EXPECT_EQ(multiplayer->CurrentRoom()->playerCount, 1);
    EXPECT_EQ(multiplayer->CurrentRoom()->maxPlayers, 2);

    multiplayer->StartRoutine(multiplayer->InRoomRoutine());
    RunFrames(30);
    EXPECT_TRUE(multiplayer->WaitingForOpponent());
    EXPECT_FALSE(multiplayer->MatchReady());

    SecondPlayerJoins();
    ASSERT_TRUE(RunUntil([&] { return multiplayer->MatchReady(); }));
    EXPECT_FALSE(multiplayer->WaitingForOpponent());
    EXPECT_EQ(multiplayer->CurrentRoom()->playerCount, 2);

    multiplayer->Reset();
    EXPECT_FALSE(multiplayer->MatchReady());
    // The second player's own search found the first one's room, so a second search from there
    // finds nothing open and opens a room of its own.
    multiplayer->FindMatch(1);
    ASSERT_TRUE(RunUntil([&] { return !multiplayer->JoiningRoom(); }));
    EXPECT_EQ(multiplayer->CurrentRoom()->playerCount, 1);
}

TEST_F(MultiplayerServiceTest, ThePlayerWhoJoinsAWaitingRoomIsReadyAtOnce) {
    LoginAs("device-alice");
    multiplayer->CreateRoom();
    ASSERT_TRUE(RunUntil([&] { return multiplayer->CurrentRoom().has_value(); }));
    LoginAs("device-bob");
    multiplayer->FindMatch(1);
    ASSERT_TRUE(RunUntil([&] { return !multiplayer->JoiningRoom(); }));
    EXPECT_EQ(multiplayer->CurrentRoom()->playerCount, 2);
    multiplayer->StartRoutine(multiplayer->InRoomRoutine());
    EXPECT_TRUE(multiplayer->MatchReady());
}

} // namespace
} // namespace Vorlan::Testing
