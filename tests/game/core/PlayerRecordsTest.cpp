/*
 * Checks how the player's records are created, saved and read back through Preferences. Each Load
 * builds a new ClientPlayerInfo over the same preferences, so calling it twice acts as a second
 * start of the game. The tests compare the records in memory with the raw keys, because some
 * records are stored at once and others only after a Save. The last test does the same with the
 * profile service by unloading and reloading its scene.
 */
#include "game/core/player/ClientPlayerInfo.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/online/ProfileService.h"
#include "game/support/GameFixture.h"

#include "engine/base/Json.h"

namespace Vorlan::Testing {
namespace {

using ClientServerShared::ProfileEntityData;

class PlayerRecordsTest : public GameFixture {
protected:
    // Title data has to be there before Init, since defaults such as the equipped character are
    // taken from it.
    PlayerRecordsTest() { TitleDataService::UseBuiltInTitleData(); }

    ClientPlayerInfo& Load() {
        // Replaces and destroys the previous object, so references obtained from an earlier Load
        // must not be used after this.
        info = std::make_unique<ClientPlayerInfo>();
        info->Init();
        return *info;
    }

    std::unique_ptr<ClientPlayerInfo> info;
};

TEST_F(PlayerRecordsTest, AFirstRunStartsFromDefaultsAndStoresOnlyThePlayerRecords) {
    ClientPlayerInfo& player = Load();
    const ProfileEntityData& entity = player.GetClientEntityData().Data();
    EXPECT_EQ(entity.SoftCurrency, 200);
    EXPECT_FALSE(entity.HasStartedGame);
    EXPECT_EQ(entity.EquipedCharacter,
              TitleDataService::CurrentTitleData().Equipment.DefaultEquipedCharacter);
    EXPECT_TRUE(entity.EquipedCharacter.has_value());
    EXPECT_EQ(player.GetClientEntityData().ReadOnlyData().DisplayName, "Player");
    // The entity records exist in memory with their defaults, but nothing is written for them
    // until they are saved.
    EXPECT_FALSE(Preferences::HasKey("entitydata"));
    EXPECT_FALSE(Preferences::HasKey("entityreadonlydata"));
    EXPECT_EQ(Json::Parse(Preferences::GetString("data"))["TitleDataVersion"].AsString(),
              "development");
    EXPECT_TRUE(Preferences::HasKey("readOnlyData"));
    EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), "offlinePlayerMasterID");
    // The offline id is only a fallback for reading and is not stored.
    EXPECT_FALSE(Preferences::HasKey("playerMasterID"));
}

TEST_F(PlayerRecordsTest, ASaveSurvivesTheNextStart) {
    ClientPlayerInfo& player = Load();
    ProfileEntityData& entity = player.GetClientEntityData().Data();
    entity.SoftCurrency = 345;
    entity.PlayerPosition = {1, 2, 3};
    int saves = 0;
    struct Owner : Tracked {
    } owner;
    player.GetClientEntityData().OnClientEntityDataSaved.Subscribe(&owner, [&] { ++saves; });
    player.GetClientEntityData().Save();
    EXPECT_EQ(saves, 1);
    player.GetClientPlayerData().Data().TutorialProgress.insert("DailyRewardsTutorial");
    player.GetClientPlayerData().Save();

    ClientPlayerInfo& again = Load();
    const ProfileEntityData& loaded = again.GetClientEntityData().Data();
    // The test never sets this: it was false on the first run, and saving turned it on.
    EXPECT_TRUE(loaded.HasStartedGame);
    EXPECT_EQ(loaded.SoftCurrency, 345);
    EXPECT_EQ(loaded.PlayerPosition, Vector3(1, 2, 3));
    EXPECT_EQ(loaded.Version, "1.0.0");
    EXPECT_TRUE(
        again.GetClientPlayerData().Data().TutorialProgress.contains("DailyRewardsTutorial"));
}

TEST_F(PlayerRecordsTest, ARecordThatDoesNotReadIsKeptAsideAndTheOthersAreUntouched) {
    // The save puts an entity record in place, so the test can show that damage to "data" does not
    // touch it.
    Load().GetClientEntityData().Save();
    const std::string entity = Preferences::GetString("entitydata");
    Preferences::SetString("data", "{\"ReadMailMessages\": [truncated");
    ClientPlayerInfo& player = Load();
    EXPECT_TRUE(log.Contains("The stored record 'data' does not read"));
    // The damaged text is kept word for word under a second key, while "data" itself is readable
    // again with defaults.
    EXPECT_EQ(Preferences::GetString("data.damaged"), "{\"ReadMailMessages\": [truncated");
    EXPECT_TRUE(player.GetClientPlayerData().Data().ReadMailMessages.empty());
    EXPECT_NO_THROW(Json::Parse(Preferences::GetString("data")));
    EXPECT_EQ(Preferences::GetString("entitydata"), entity);
    EXPECT_TRUE(player.GetClientEntityData().Data().HasStartedGame);
}

TEST_F(PlayerRecordsTest, RemoteIdsAreStoredOnlyWhenGiven) {
    // Only the title id is given, so only its key is written; nullopt leaves the master id alone.
    ClientPlayerInfo::SetPlayerIDsFromRemote(std::nullopt, "title-7");
    EXPECT_EQ(Preferences::GetString("playerTitleID"), "title-7");
    EXPECT_FALSE(Preferences::HasKey("playerMasterID"));
    EXPECT_EQ(ClientPlayerInfo::TitlePlayerID(), "title-7");
    // The ids are set through a static function and not on an object, so the offline ones are put
    // back for the tests that follow.
    ClientPlayerInfo::SetPlayerIDsFromRemote("offlinePlayerMasterID", "offlinePlayerTitleID");
}

TEST_F(PlayerRecordsTest, OnlyTheFirstRunOnTheDeviceIsTheFirstLaunch) {
    LoadServices("Account", R"("ProfileService": {})");
    EXPECT_TRUE(Service<ProfileService>::Get()->IsFirstLaunch());
    // The mark is written as soon as the first service has loaded, so the next load finds it.
    EXPECT_EQ(Preferences::GetString("FirstLaunch"), "False");
    Scenes::Unload("Account");
    // Gives the old service time to go before the second one is loaded.
    RunFrames(2);
    LoadServices("Account", R"("ProfileService": {})");
    EXPECT_FALSE(Service<ProfileService>::Get()->IsFirstLaunch());
}

} // namespace
} // namespace Vorlan::Testing
