/*
 * Polls the scene count in Update until a single scene is left, then runs ReloadRoutine once,
 * which loads the loading screen, passes on the restart reason and unloads the restart scene.
 */
#include "game/boot/RestartSceneService.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/boot/LoadingController.h"
#include "game/core/Service.h"

namespace Vorlan {

VORLAN_COMPONENT(RestartSceneService);

void RestartSceneService::OnCreate() { Service<RestartSceneService>::Register(this); }

void RestartSceneService::OnDestroy() { Service<RestartSceneService>::Unregister(this, true); }

void RestartSceneService::Update() {
    if (_reloading || Scenes::Loaded().size() != 1)
        return;
    // Set before the routine starts: the count is still one during its half-second wait, so the
    // next Update would start a second reload.
    _reloading = true;
    StartRoutine(ReloadRoutine());
}

Routine RestartSceneService::ReloadRoutine() {
    co_await WaitSeconds(0.5f);
    const SceneOperation load = Scenes::Load(cLoadingScreen);
    co_await load.Completion();
    co_await WaitUntil([] { return Service<LoadingController>::Exists(); });
    Service<LoadingController>::Get()->SetReloadReason(_reloadGameReason);
    Log::Info("Game restart reason: {}", NameOf(_reloadGameReason));
    // Comes last because this component lives in that scene and the routine still reads the reason
    // from it.
    Scenes::Unload(LoadingController::cRestartScene);
}

} // namespace Vorlan
