/*
 * Prepares a loaded map scene and switches between its levels. Initiate has to come first: it
 * gathers the levels, stores the config, lights the scene and loads the saved store data.
 * ActivateLevel then works on that list and keeps at most one level in _activeLevel. Lighting is
 * written to the game controller's directional light, not to a light of the map.
 */
#include "game/world/Map.h"

#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/device/GraphicsConfig.h"
#include "game/device/GraphicsController.h"
#include "game/device/SceneLook.h"
#include "game/online/ProfileService.h"
#include "game/store/Store.h"
#include "game/store/config/GameConfig.h"
#include "game/world/GameController.h"
#include "game/world/Level.h"
#include "game/world/LevelsConfig.h"

namespace Vorlan {

VORLAN_COMPONENT(Map);

void Map::Describe(Fields& fields) {
    fields("visualsConfig", _visualsConfig);
    fields("playerStore", _playerStore);
}

void Map::OnCreate() { _gameController = Service<GameController>::Get(); }

void Map::Initiate(MapConfig* mapConfig) {
    // The list is rebuilt from the child objects, and their order there gives the level indices
    // used by ActivateLevel.
    _levels.clear();
    for (SceneObject* child : Object().Children()) {
        if (const Ref<Level> level = child->Get<Level>()) {
            level->Initiate();
            _levels.push_back(level);
        }
    }
    // Set before SetLighting, which reads the map's light override from it.
    _mapConfig = mapConfig;
    _mapActive = true;
    SetLighting();
    const ClientServerShared::ProfileEntityData* record = ProfileService::EntityData();
    // Loading needs both a store on the map and saved store data; otherwise the store is left as
    // it is.
    if (_playerStore && record && record->PlayerStoreData)
        _playerStore->Load(*record->PlayerStoreData);
}

// levelIndex must be zero or more; LevelController clamps it before the call. A refused call
// leaves the previous level active.
void Map::ActivateLevel(int levelIndex) {
    const std::string mapName = _mapConfig ? _mapConfig->Name : Object().Name();
    Log::Info("Activating level '{}', for Map '{}'..", levelIndex, mapName);
    if (!_mapActive) {
        Log::Error("Trying to activate level in an inactive Map");
        return;
    }
    if (_levels.empty()) {
        Log::Error("Trying to load level '{}' but no levels exist for this Map '{}'", levelIndex,
                   mapName);
        return;
    }
    if (levelIndex >= LevelsInMap()) {
        Log::Error("Trying to load level '{}' but Map '{}' only has {} levels in it!", levelIndex,
                   mapName, LevelsInMap());
        return;
    }
    // This also runs when the index names the current level, which is then deactivated and
    // activated again.
    if (_activeLevel)
        _activeLevel->Deactivate();
    _activeLevel = _levels[levelIndex];
    _activeLevel->Activate();
}

void Map::SetLighting() {
    const Ref<GraphicsController> graphics = Service<GraphicsController>::Get();
    const GraphicsConfig* active = graphics ? graphics->ActiveGraphicsConfig() : nullptr;
    // The game's default sun, unless the look in force or this map overrides it.
    Vector3 direction{50, -30, 0};
    float intensity = 1;
    const ConfigFinder* finder = ConfigFinder::Instance();
    if (const GameConfig* game = finder ? finder->GameConfig() : nullptr) {
        direction = game->LightDefaultDirection;
        intensity = game->LightDefaultIntensity;
    }
    // The graphics config's override beats the map's, and either one replaces both the direction
    // and the intensity of the game default.
    if (active && active->LightingOveride) {
        direction = active->LightDirection;
        intensity = active->LightIntensity;
    } else if (_mapConfig && _mapConfig->LightOverride) {
        direction = _mapConfig->LightDirection;
        intensity = _mapConfig->LightIntensity;
    }
    const Ref<SceneObject> light = _gameController ? _gameController->DirectionalLight() : nullptr;
    if (!light)
        return;
    light->SetRotation(Quaternion::Euler(direction));
    if (const Ref<Light> sun = light->Get<Light>()) {
        sun->intensity = intensity;
        // Without an active graphics config shadows are turned off, while their strength keeps its
        // current value.
        sun->shadows = active && active->Shadows;
        sun->shadowStrength = active ? active->ShadowIntensity : sun->shadowStrength;
    }
}

void Map::RefreshVisualsConfigInScene() {
    if (!_visualsConfig)
        return;
    // Fog and ambient light are applied even if there is no game camera to receive the rest.
    SceneLook::ApplyFogAndAmbient(*_visualsConfig);
    const Ref<GameController> game = Service<GameController>::Get();
    if (const Ref<SceneObject> camera = game ? game->CameraObject() : nullptr)
        SceneLook::ApplyToCamera(*_visualsConfig, *camera);
}

} // namespace Vorlan
