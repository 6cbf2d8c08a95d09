/*
 * Maps a running level number onto one map scene and one level inside it, and drives the
 * coroutines that load and unload that scene. Initiate and SetLevel both find a MapConfig by
 * walking the config's maps with a running sum, then hand it to LoadMap with the level counted
 * from that map's first. LoadMap loads the scene, InitiateMap finds and prepares its Map, and
 * SetLevelInMap activates the level. _activeMap links these steps: LoadMap refuses to run while it
 * is set, so UnloadActiveMap has to finish first.
 */
#include "game/world/LevelController.h"

#include "engine/base/Log.h"
#include "engine/platform/Launch.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/world/GameController.h"
#include "game/world/Level.h"
#include "game/world/LevelsConfig.h"
#include "game/world/Map.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(LevelController);

namespace {

// Gives the config walks below an empty list to refer to when no config is set. Being static, it
// outlives the call, so the reference stays valid.
const std::vector<Asset<MapConfig>>& NoMaps() {
    static const std::vector<Asset<MapConfig>> none;
    return none;
}

} // namespace

void LevelController::OnCreate() {
    Service<LevelController>::Register(this);
    _gameController = Service<GameController>::Get();
    // The playtest runner may ask for the short test levels.
    UseTestZones(Launch::TestLevels());
    Log::Info("{} Total levels in game", TotalLevels());
}

void LevelController::OnDestroy() { Service<LevelController>::Unregister(this, true); }

int LevelController::TotalLevels() const {
    return _levelsConfig ? _levelsConfig->TotalLevels() : 0;
}

Ref<Level> LevelController::ActiveLevel() const {
    return _activeMap ? _activeMap->ActiveLevel() : nullptr;
}

// Without a ConfigFinder the config set earlier stays in force.
void LevelController::UseTestZones(bool useTestZones) {
    if (const ConfigFinder* finder = ConfigFinder::Instance())
        _levelsConfig = useTestZones ? finder->LevelsTestConfig() : finder->LevelsConfig();
}

// Integer division drops the full passes: with 10 levels in the config, level 23 gives looped 2
// and result 3. Wrapping uses the config's total, while the range check uses totalLevels, which
// may be a single map's count. A negative level is not wrapped, since -1 / 10 is 0; it is logged
// and clamped to 0. The inner max keeps the clamp bounds in order when totalLevels is 0.
int LevelController::IndexedLevel(int level, int totalLevels) const {
    const int total = TotalLevels();
    const int looped = total == 0 ? 0 : level / total;
    const int result = level - looped * total;
    if (result >= 0 && result <= totalLevels - 1)
        return result;
    Log::Error("Level {}, indexed to {} is incorrect!", level, result);
    Log::Error("looped = {}", looped);
    return std::clamp(result, 0, std::max(totalLevels - 1, 0));
}

int LevelController::GetLevel(const Map& map, int level) const {
    return IndexedLevel(level, map.LevelsInMap());
}

// With maps of 4 and 6 levels, level 15 wraps to 5; 5 is not below 4 but is below 10, so the
// second map is returned. A null entry adds no levels and can't match.
MapConfig* LevelController::MapConfigFromLevel(int level) const {
    const int wrapped = IndexedLevel(level, TotalLevels());
    int sum = 0;
    for (const Asset<MapConfig>& map : _levelsConfig ? _levelsConfig->Maps : NoMaps()) {
        if (map && wrapped < sum + map->LevelCount)
            return map;
        sum += map ? map->LevelCount : 0;
    }
    Log::Error("Could not locate a map config for level '{}' indexed to {}!", level, wrapped);
    return nullptr;
}

// Adds up the levels of the maps listed before this one: for maps of 4 and 6 levels the second
// starts at 4. The result belongs to the first pass, so a level from a later pass minus this index
// still has to go through IndexedLevel. If a map is listed twice, its first place counts.
int LevelController::MapFirstLevelIndex(const MapConfig* map) const {
    int sum = 0;
    for (const Asset<MapConfig>& known : _levelsConfig ? _levelsConfig->Maps : NoMaps()) {
        if (known.Get() == map)
            return sum;
        sum += known ? known->LevelCount : 0;
    }
    Log::Error("Trying to locate first level index for map not in the level config maps list");
    return 0;
}

int LevelController::IndexForMap(const MapConfig* map) const {
    const std::vector<Asset<MapConfig>>& maps = _levelsConfig ? _levelsConfig->Maps : NoMaps();
    for (size_t i = 0; i < maps.size(); ++i)
        if (maps[i].Get() == map)
            return int(i);
    Log::Error("Trying to locate index for map not in the level config maps list");
    return 0;
}

// With maps of 4 and 6 levels, level 15 becomes index 14 and wraps to 4, which falls in map 1. One
// full pass (14 / 10) adds the two maps again, so the zone is 3.
int LevelController::ZoneIndexFromLevel(int level) const {
    const int total = TotalLevels();
    const int wrapped = IndexedLevel(level - 1, total);
    const std::vector<Asset<MapConfig>>& maps = _levelsConfig ? _levelsConfig->Maps : NoMaps();
    int mapIndex = 0;
    int sum = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        const int count = maps[i] ? maps[i]->LevelCount : 0;
        if (wrapped >= sum && wrapped < sum + count) {
            mapIndex = int(i);
            break;
        }
        sum += count;
    }
    const int passes = total == 0 ? 0 : (level - 1) / total;
    return mapIndex + int(maps.size()) * passes;
}

void LevelController::Initiate() {
    Log::Info(" > Initiating loading of levels..");
    if (!_levelsConfig || _levelsConfig->Maps.empty()) {
        Log::Error("Cannot load maps as none are defined!");
        return;
    }
    // The controller's number starts at 1, so it is lowered by one before each lookup; without a
    // controller, the first level is loaded.
    const int level = _gameController ? _gameController->Level() : 1;
    MapConfig* map = MapConfigFromLevel(level - 1);
    StartRoutine(LoadMap(map, true, level - 1 - MapFirstLevelIndex(map)));
}

// The early exits come before _isLoading is set, so they raise neither event. Once OnLoadStart is
// raised, the routine runs on to OnLoadEnd even when the scene can't be loaded or holds no map, so
// listeners must check ActiveMap to learn whether it worked.
Routine LevelController::LoadMap(MapConfig* mapConfig, bool activateMap, int activateLevel) {
    _loadingProgress = 0;
    if (!mapConfig) {
        Log::Info("Cannot load map as MapConfig is null");
        co_return;
    }
    Log::Info("Loading map '{}..'", mapConfig->Name);
    if (_activeMap) {
        Log::Error("A map is allready active, unload a map before loading a new one!");
        co_return;
    }
    if (Scenes::Find(mapConfig->SceneName)) {
        Log::Error("Allready loaded scene '{}'", mapConfig->SceneName);
        co_return;
    }
    _isLoading = true;
    OnLoadStart.Raise();
    co_await NextFrame();

    if (!Scenes::CanLoad(mapConfig->SceneName)) {
        Log::Error("Issue loading map {}", mapConfig->SceneName);
    } else {
        const SceneOperation load = Scenes::Load(mapConfig->SceneName);
        while (!load.IsDone()) {
            // Scales the operation's progress so that 0.9 reads as 1; 0.45 is reported as 0.5.
            _loadingProgress = load.Progress() / 0.9f;
            co_await NextFrame();
        }
        const Ref<Map> map = InitiateMap(*mapConfig);
        if (!map) {
            Log::Error("Unsuccessfull loading map '{}..'", mapConfig->Name);
        } else {
            Log::Info("Successfully loaded map '{}..'", mapConfig->Name);
            // SetLevelInMap works on _activeMap, so the map has to be stored first. A negative
            // activateLevel leaves the map without an activated level.
            if (activateMap)
                _activeMap = map;
            if (activateLevel >= 0)
                SetLevelInMap(activateLevel);
        }
    }
    _isLoading = false;
    OnLoadEnd.Raise();
}

Ref<Map> LevelController::InitiateMap(MapConfig& mapConfig) {
    const Ref<Scene> scene = Scenes::Find(mapConfig.SceneName);
    if (!scene) {
        Log::Error("Trying to initiate scene '{}' before its loaded!", mapConfig.SceneName);
        return nullptr;
    }
    if (scene->Roots().empty())
        Log::Error("No objects found in scene '{}'", mapConfig.SceneName);
    // A map scene keeps an editing camera and sun of its own; the main scene's are the ones used.
    SceneObject* camera = nullptr;
    SceneObject* light = nullptr;
    Ref<Map> map;
    // Only root objects are looked at, so the Map component has to sit on a root of the scene.
    // Destruction waits until the walk over the roots is over.
    for (SceneObject* root : scene->Roots()) {
        if (root->Get<Camera>())
            camera = root;
        if (root->Get<Light>())
            light = root;
        if (const Ref<Map> found = root->Get<Map>())
            map = found;
    }
    if (camera)
        camera->Destroy();
    if (light)
        light->Destroy();
    if (!map) {
        Log::Error("Could not locate map component in '{}' scene root", mapConfig.SceneName);
        return nullptr;
    }
    // Must run before a level is activated: it collects the levels and marks the map active, and
    // ActivateLevel refuses without both.
    map->Initiate(&mapConfig);
    return map;
}

// The level may still carry full passes. For maps of 4 and 6 levels, global level 15 arrives as 15
// - 4 = 11, and GetLevel wraps it over 10 to index 1 of the second map. _mapLevelIndex keeps the
// wrapped index.
void LevelController::SetLevelInMap(int level) {
    if (!_activeMap)
        return;
    const int index = GetLevel(*_activeMap, level);
    Log::Info("Setting new level to {}({})..", index, level);
    _activeMap->ActivateLevel(index);
    _mapLevelIndex = index;
}

Routine LevelController::SetActiveLevel() {
    const int level = _gameController ? _gameController->Level() - 1 : 0;
    Routine setLevel = SetLevel(level);
    co_await setLevel;
}

Routine LevelController::SetLevel(int level) {
    MapConfig* map = MapConfigFromLevel(level);
    // The same config means the scene is already there, so only the level inside it changes and no
    // load events are raised.
    if (_activeMap && map && _activeMap->GetMapConfig() == map) {
        SetLevelInMap(level - MapFirstLevelIndex(map));
        _activeMap->Reset();
        co_return;
    }
    Routine unload = UnloadActiveMap();
    co_await unload;
    Routine load = LoadMap(map, true, level - MapFirstLevelIndex(map));
    co_await load;
    // Loading may have failed and left no active map.
    if (_activeMap)
        _activeMap->Reset();
}

// _activeMap is cleared only after the scene has gone, so ActiveMap still returns the old map
// during the unload. The closing frame wait happens even when there was nothing to unload.
Routine LevelController::UnloadActiveMap() {
    if (_activeMap) {
        const SceneOperation unload = Scenes::Unload(_activeMap->Object().GetScene().Name());
        co_await unload.Completion();
    }
    _activeMap = nullptr;
    co_await NextFrame();
}

} // namespace Vorlan
