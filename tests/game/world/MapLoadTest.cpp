/*
 * Loads real map scenes through the level controller and checks which scene is active, in what
 * order the events fire and how a map applies its visuals config. The fixture writes two maps and
 * their scenes, then records load and reset events in one shared list, so a test can compare the
 * order across two services. Loading goes on over several frames, so the tests run the engine
 * between a request and its checks.
 */
#include "game/support/GameFixture.h"
#include "game/world/Level.h"
#include "game/world/LevelController.h"
#include "game/world/LevelsConfig.h"
#include "game/world/Map.h"

#include "engine/content/Assets.h"
#include "engine/render/RenderSettings.h"

namespace Vorlan::Testing {
namespace {

/// Two map scenes of one level each, played in order.
class MapLoadTest : public GameFixture {
protected:
    MapLoadTest() {
        // The element type is std::string, not a character pointer, so that the paths below can be
        // joined with +.
        for (const std::string name : {"First", "Second"}) {
            WriteContent("config/test/" + name + ".json",
                         fmt::format(R"({{"type": "MapConfig", "Name": "{0}",
                                         "SceneName": "Map{0}", "LevelCount": 1}})",
                                     name));
            WriteContent("scenes/Map" + name + ".json", R"({"objects": [
                {"name": "EditingCamera", "Camera": {}},
                {"name": "Map", "Map": {}, "children": [
                    {"name": "Level", "Level": {},
                     "children": [{"name": "Start", "PlayerStart": {}}]}]}]})");
        }
        WriteContent("config/test/Levels.json",
                     R"({"type": "LevelsConfig", "Maps": ["test/First", "test/Second"]})");
        LoadServices("Main", std::string(R"("DataStore": {"defaultData": )") +
                                 std::string(cDefaultRecords) +
                                 R"(}, "GameController": {}, "LevelController": {})");
        levels = Service<LevelController>::Get();
        levels->SetLevelsConfig(
            &dynamic_cast<LevelsConfig&>(Assets::Load<ConfigAsset>("test/Levels")));
        // The handlers are subscribed before Init, so whatever the game starts there is recorded
        // too. Tests that care about a later load clear the list first.
        levels->OnLoadStart.Subscribe(levels.Get(), [this] { events.push_back("start"); });
        levels->OnLoadEnd.Subscribe(levels.Get(), [this] { events.push_back("end"); });
        game = Service<GameController>::Get();
        game->OnResetGame.Subscribe(game.Get(), [this] { events.push_back("reset"); });
        game->Init();
    }

    // Runs frames until the load is over, but 60 at most, so a load that hangs ends in a failed
    // check and not in an endless test.
    void RunWhileLoading() {
        for (int i = 0; i < 60 && levels->IsLoading(); ++i)
            engine->RunFrame();
    }

    Ref<LevelController> levels;
    Ref<GameController> game;
    std::vector<std::string> events;
};

TEST_F(MapLoadTest, TheFirstLoadActivatesTheMapAndDropsItsEditingCamera) {
    // The controller already counts as loading before Initiate is called, so RunWhileLoading does
    // not return at once.
    EXPECT_TRUE(levels->IsLoading());
    levels->Initiate();
    RunWhileLoading();
    // One more frame after the load, before the scene's roots are counted.
    RunFrames(1);
    ASSERT_TRUE(levels->ActiveMap());
    EXPECT_EQ(levels->ActiveMap()->Object().GetScene().Name(), "MapFirst");
    EXPECT_TRUE(levels->ActiveLevel()->GetPlayerStart());
    // The scene file has two roots, EditingCamera and Map; the one left is the map, so the camera
    // is gone.
    EXPECT_EQ(Scenes::Find("MapFirst")->Roots().size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>({"start", "end"}));
}

TEST_F(MapLoadTest, CrossingIntoTheNextMapSwapsTheScenesBeforeTheReset) {
    levels->Initiate();
    RunWhileLoading();
    events.clear();
    // Levels are 1-based here and the first map has a single level, so level 2 is the first level
    // of the second map.
    game->SetLevelAndRestart(2);
    RunFrames(30);
    ASSERT_TRUE(levels->ActiveMap());
    EXPECT_EQ(levels->ActiveMap()->Object().GetScene().Name(), "MapSecond");
    EXPECT_FALSE(Scenes::Find("MapFirst"));
    // The reset comes last: the new map has finished loading by the time the game starts over.
    EXPECT_EQ(events, std::vector<std::string>({"start", "end", "reset"}));
    EXPECT_TRUE(game->IsGameInProgress());
}

TEST_F(MapLoadTest, AMapThatIsAlreadyActiveRefusesASecondLoad) {
    levels->Initiate();
    RunWhileLoading();
    events.clear();
    // The index here is 0-based, so 1 picks the second map. Another map is asked for on purpose:
    // the refusal depends on a map being active, not on it being the same one.
    Routine load = levels->LoadMap(levels->MapConfigFromLevel(1), true, 0);
    levels->StartRoutine(std::move(load));
    RunFrames(2);
    EXPECT_TRUE(log.Contains("A map is allready active, unload a map before loading a new one!"));
    // A refused load fires neither event, and the controller is not left in its loading state.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(levels->IsLoading());
}

TEST_F(MapLoadTest, AMapGivesTheSceneItsOwnLookWhenAsked) {
    WriteContent("config/test/Look.json", R"({"type": "VisualsConfig", "Fog": true, "FogStart": 12,
        "FogEnd": 34, "FogColorHighDefault": "#102030", "AmbiantColor": "#405060"})");
    // The scene itself turns fog off, so the fog found on below can only come from the map's
    // config.
    LoadScene("Looks", R"({"objects": [
        {"name": "Air", "RenderSettings": {"fog": false}},
        {"name": "LookMap", "Map": {"visualsConfig": "test/Look"}}]})");
    Map& map = *Named("LookMap").Get<Map>();
    map.RefreshVisualsConfigInScene();
    const Ref<RenderSettings> air = RenderSettings::Active();
    ASSERT_TRUE(air);
    EXPECT_TRUE(air->fog);
    EXPECT_EQ(air->fogStart, 12);
    EXPECT_EQ(air->fogEnd, 34);
    EXPECT_EQ(air->fogColor, *Color::FromHex("#102030"));
    EXPECT_EQ(air->ambientSky, *Color::FromHex("#405060"));
}

} // namespace
} // namespace Vorlan::Testing
