/*
 * Checks the arithmetic that turns a level number into a map, a place in that map and a zone. The
 * fixture writes the config files, loads the services and hands the controller its list of maps;
 * the tests then ask the controller directly and compare its answers with the two map configs kept
 * as pointers. Bad input is judged by the returned value together with the text in the log.
 */
#include "game/core/Service.h"
#include "game/support/GameFixture.h"
#include "game/world/LevelController.h"
#include "game/world/LevelsConfig.h"

#include "engine/content/Assets.h"

namespace Vorlan::Testing {
namespace {

/// Two maps of five levels each.
class LevelIndexTest : public GameFixture {
protected:
    LevelIndexTest() {
        WriteContent("config/test/First.json",
                     R"({"type": "MapConfig", "Name": "First", "SceneName": "First",
                         "LevelCount": 5})");
        WriteContent("config/test/Second.json",
                     R"({"type": "MapConfig", "Name": "Second", "SceneName": "Second",
                         "LevelCount": 5})");
        WriteContent("config/test/Levels.json",
                     R"({"type": "LevelsConfig", "Maps": ["test/First", "test/Second"]})");
        LoadServices("Levels", R"("LevelController": {})");
        levels = Service<LevelController>::Get();
        levels->SetLevelsConfig(
            &dynamic_cast<LevelsConfig&>(Assets::Load<ConfigAsset>("test/Levels")));
        // The tests compare maps by address, so these must be the same objects that the
        // controller's list leads to.
        first = &dynamic_cast<MapConfig&>(Assets::Load<ConfigAsset>("test/First"));
        second = &dynamic_cast<MapConfig&>(Assets::Load<ConfigAsset>("test/Second"));
    }

    Ref<LevelController> levels;
    MapConfig* first = nullptr;
    MapConfig* second = nullptr;
};

TEST_F(LevelIndexTest, LevelsWrapOverEveryMapAndZonesCountOn) {
    EXPECT_EQ(levels->TotalLevels(), 10);
    const struct {
        int level; // 1-based, as the game controller keeps it
        MapConfig* map;
        int indexInMap;
        int zone;
    } cases[] = {
        {1, first, 0, 0},   {5, first, 4, 0},  {6, second, 0, 1}, {11, first, 0, 2},
        {17, second, 1, 3}, {21, first, 0, 4}, {25, first, 4, 4},
    };
    for (const auto& [level, map, indexInMap, zone] : cases) {
        EXPECT_EQ(levels->MapConfigFromLevel(level - 1), map) << level;
        // Level 17 has index 16, which wraps over 10 levels to 6; the second map starts at 5, so
        // its place there is 1. The zone does not wrap: 16 / 5 gives 3.
        const int global = levels->IndexedLevel(level - 1, levels->TotalLevels());
        EXPECT_EQ(global - levels->MapFirstLevelIndex(map), indexInMap) << level;
        EXPECT_EQ(levels->ZoneIndexFromLevel(level), zone) << level;
    }
    EXPECT_FALSE(log.Contains("incorrect"));
}

TEST_F(LevelIndexTest, AnIndexOutsideIsClampedWithTwoErrors) {
    EXPECT_EQ(levels->IndexedLevel(-1, levels->TotalLevels()), 0);
    EXPECT_TRUE(log.Contains("Level -1, indexed to -1 is incorrect!"));
    EXPECT_TRUE(log.Contains("looped = 0"));
    // A map with fewer levels than its count keeps the index inside it.
    EXPECT_EQ(levels->IndexedLevel(4, 2), 1);
}

TEST_F(LevelIndexTest, MapsOutsideTheListAreReported) {
    MapConfig stranger;
    // The fallback 0 is also the right answer for the first map, so the log entry is what tells an
    // unknown map from it.
    EXPECT_EQ(levels->MapFirstLevelIndex(&stranger), 0);
    EXPECT_EQ(levels->IndexForMap(&stranger), 0);
    EXPECT_EQ(levels->IndexForMap(second), 1);
    EXPECT_EQ(levels->MapFirstLevelIndex(second), 5);
    EXPECT_TRUE(log.Contains("Trying to locate index for map not in the level config maps list"));
}

} // namespace
} // namespace Vorlan::Testing
