#include "game/core/DataStore.h"
#include "game/online/ProfileService.h"
#include "game/support/GameFixture.h"
#include "game/world/Level.h"
#include "game/world/LevelController.h"

#include "engine/ui/Localization.h"

namespace Vorlan::Testing {
namespace {

class QuitAndStartTest : public GameFixture {
protected:
    /// Puts the app away for good, as closing the window does, and starts it again on the same
    /// data.
    void QuitAndStart() {
        engine->SetPaused(true);
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = data.Path()});
    }
};

TEST_F(QuitAndStartTest, TheRecordsAndTheDataStoreSurviveAndThePlayerStartsWhereTheyStood) {
    ASSERT_TRUE(Boot());
    ClientServerShared::ProfileEntityData& record = *ProfileService::EntityData();
    EXPECT_FALSE(record.HasStartedGame);
    EXPECT_EQ(record.FirstTimeAppVersion, "1.0.0");
    Service<DataStore>::Get()->SetString("active_language", "de");
    Service<GameController>::Get()->SetLevel(3);
    record.HardCurrency = 12;
    Service<ProfileService>::Get()->GetClientPlayerInfo()->GetClientEntityData().Save();

    QuitAndStart();
    ASSERT_TRUE(Boot());
    const ClientServerShared::ProfileEntityData& again = *ProfileService::EntityData();
    EXPECT_TRUE(again.HasStartedGame);
    EXPECT_EQ(again.HardCurrency, 12);
    EXPECT_EQ(Service<GameController>::Get()->Level(), 3);
    EXPECT_EQ(Localization::CurrentLanguage(), "de");
    EXPECT_TRUE(log.Contains("The saved language: de is being used."));
    const Ref<Level> level = Service<LevelController>::Get()->ActiveLevel();
    ASSERT_TRUE(level && level->GetPlayerStart());
    // The pause on quitting saved where the player stood, and the start moved there.
    EXPECT_NE(again.PlayerPosition, Vector3());
    EXPECT_EQ(level->GetPlayerStart()->Object().Position(), again.PlayerPosition);
}

} // namespace
} // namespace Vorlan::Testing
