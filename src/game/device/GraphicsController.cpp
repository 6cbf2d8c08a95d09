/*
 * Applies the saved drawing quality and the current map's look to the renderer. At start it puts
 * the default look in force and then restores the stored quality; each game reset switches to the
 * active map's look. The renderer holds the quality level, and this class stores it and announces
 * it. Looks are compared by pointer, so a config edited in place needs a forced update.
 */
#include "game/device/GraphicsController.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/device/GraphicsConfig.h"
#include "game/device/SceneLook.h"
#include "game/world/GameController.h"
#include "game/world/LevelController.h"
#include "game/world/Map.h"

namespace Vorlan {

VORLAN_COMPONENT(GraphicsController);

void GraphicsController::OnCreate() {
    // The first controller keeps the service slot. `_registered` remembers who holds it, so
    // destroying a second controller does not unregister the first.
    if (!Service<GraphicsController>::Exists()) {
        Service<GraphicsController>::Register(this);
        _registered = true;
    }
    if (const ConfigFinder* finder = ConfigFinder::Instance())
        _defaultGraphicsConfig = finder->DefaultGraphicsConfig();
}

void GraphicsController::OnDestroy() {
    if (_registered)
        Service<GraphicsController>::Unregister(this, true);
}

void GraphicsController::OnStart() {
    _gameController = Service<GameController>::Get();
    if (_gameController)
        _gameController->OnResetGame.Subscribe(this, &GraphicsController::OnReset);
    _levelController = Service<LevelController>::Get();
    // The one call in this class that passes the camera on, so its sky and far plane are set here
    // and not on a reset.
    UpdateGraphicsSettings(_defaultGraphicsConfig, true,
                           _gameController ? _gameController->CameraObject().Get() : nullptr);
    if (Preferences::HasKey(cGraphicsQualitySetKey)) {
        // The stored level goes to the renderer first, because `GraphicsQualitySet` saves whatever
        // the renderer reports; the other order would overwrite the player's choice. With no
        // choice stored, the renderer keeps its own level and no event is raised here.
        SceneLook::SetQuality(Preferences::GetInt(cGraphicsLevelKey, SceneLook::Quality()));
        GraphicsQualitySet();
    }
}

void GraphicsController::OnReset() {
    // The map's look is already the active one when the next call compares them, so it is applied
    // only because a camera is given, which forces the update.
    _activeGraphicsConfig = GetVisualsConfigForMap();
    SetCorrectGraphicsConfig(_gameController ? _gameController->CameraObject().Get() : nullptr);
}

GraphicsController::GraphicsQuality GraphicsController::GraphicsQualityLevel() const {
    return GraphicsQuality(SceneLook::Quality());
}

void GraphicsController::SetGraphicsQuality(GraphicsQuality qualityLevel) {
    SceneLook::SetQuality(int(qualityLevel));
    GraphicsQualitySet();
}

void GraphicsController::GraphicsQualitySet() {
    // Read back from the renderer, so the level in force is what gets stored and announced.
    const GraphicsQuality level = GraphicsQualityLevel();
    Log::Info("[GraphicsController] Current graphics level is: {}", NameOf(level));
    // Writes only on a difference: with 2 stored and High (2) in force, the preference is left
    // alone. The event below is raised either way.
    if (!Preferences::HasKey(cGraphicsLevelKey) ||
        Preferences::GetInt(cGraphicsLevelKey) != int(level))
        Preferences::SetInt(cGraphicsLevelKey, int(level));
    if (Preferences::GetString(cGraphicsQualitySetKey) != "true")
        Preferences::SetString(cGraphicsQualitySetKey, "true");
    OnGraphicsQualityChangedOrSet.Raise(level);
}

void GraphicsController::UpdateGraphicsSettings(GraphicsConfig* graphicsConfig, bool forceUpdate,
                                                SceneObject* camera) {
    // A null config leaves the current look untouched, even when forced.
    if (!graphicsConfig || (graphicsConfig == _activeGraphicsConfig && !forceUpdate))
        return;
    _activeGraphicsConfig = graphicsConfig;
    SceneLook::ApplyFogAndAmbient(*graphicsConfig);
    if (camera)
        SceneLook::ApplyToCamera(*graphicsConfig, *camera);
}

GraphicsConfig* GraphicsController::GetVisualsConfigForMap() const {
    // No level controller, no active map and a map without its own look all end at the default,
    // which may itself be null.
    const Ref<Map> map = _levelController ? _levelController->ActiveMap() : nullptr;
    if (map && map->VisualsConfig())
        return map->VisualsConfig();
    return _defaultGraphicsConfig;
}

void GraphicsController::SetCorrectGraphicsConfig(SceneObject* camera) {
    // Only the fog and ambient light are applied again here, forced when a camera asks.
    UpdateGraphicsSettings(GetVisualsConfigForMap(), camera != nullptr, nullptr);
}

} // namespace Vorlan
