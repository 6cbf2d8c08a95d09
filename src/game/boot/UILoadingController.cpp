/*
 * Brings the start-up screens in through temporary scenes. LoadScenes awaits LoadViewModel for one
 * scene at a time, and that loads the scene, finds its canvas, hands the canvas's screens to the
 * view stack and unloads what is left. The counter it raises at the end feeds UISceneProgress, so
 * three finished scenes give 0.375.
 */
#include "game/boot/UILoadingController.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/Service.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

namespace Vorlan {

VORLAN_COMPONENT(UILoadingController);

Routine UILoadingController::LoadScenes() {
    Routine mainMenu = LoadViewModel(std::string(cMainMenuScene));
    co_await mainMenu;
    Routine gameMenu = LoadViewModel(std::string(cGameMenuScene));
    co_await gameMenu;
    Routine settings = LoadViewModel(std::string(cSettingsPopupScene));
    co_await settings;
}

// The name is taken by value so that the coroutine owns it: the callers pass a temporary that is
// gone before they await the routine.
Routine UILoadingController::LoadViewModel(std::string sceneName) {
    Log::Info("Loading UI scene '{}'", sceneName);
    if (!Scenes::CanLoad(sceneName)) {
        Log::Error("No scene with the name '{}' exists, have you added it to the build settings?",
                   sceneName);
        co_return;
    }
    const SceneOperation load = Scenes::Load(sceneName);
    co_await load.Completion();
    const Ref<Scene> scene = Scenes::Find(sceneName);
    SceneObject* canvas = nullptr;
    if (scene)
        for (SceneObject* root : scene->Roots())
            if (!canvas && root->Get<Canvas>())
                canvas = root;
    if (!canvas) {
        Log::Error("No canvas found in scene {}", sceneName);
    } else {
        // Screens are gathered first and pushed afterwards, since moving a screen onto the stack
        // can change the child list this loop walks. Direct children of the canvas are considered,
        // not deeper ones.
        std::vector<Ref<ViewModel>> screens;
        for (SceneObject* child : canvas->Children())
            if (const Ref<ViewModel> screen = child->Get<ViewModel>())
                screens.push_back(screen);
        const Ref<UIService> ui = Service<UIService>::Get();
        const Ref<ViewStack> stack = ui ? ui->ViewStack() : nullptr;
        if (!stack && !screens.empty())
            Log::Error("No view stack to take the screens of {}", sceneName);
        for (const Ref<ViewModel>& screen : screens) {
            if (!screen || !stack)
                continue;
            screen->Object().SetActive(false);
            stack->PushViewModel(*screen);
        }
    }
    // Runs after the push, so that the screens have left the scene before it goes.
    const SceneOperation unload = Scenes::Unload(sceneName);
    co_await unload.Completion();
    ++_uiScenesLoaded;
}

} // namespace Vorlan
