#pragma once

#include "engine/scene/Component.h"
#include "game/boot/ReloadGameReason.h"

namespace Vorlan {

class GameController;
class LevelController;
class NetworkService;
class StartupIconRenderer;
class UILoadingController;

/// Boots the game from the loading screen: one chain of steps, each starting when the previous
/// one ends. It waits for remote config, loads the main and audio scenes, lets the game and the
/// level controller load the current map, loads the UI scenes onto the view stack, places the
/// player, runs the post-load steps of the other features, and begins the game. A failing step
/// is logged and skips the rest, but the game still begins. Also runs a full restart.
class LoadingController : public Component {
public:
    static constexpr std::string_view cMainScene = "MainScene";
    static constexpr std::string_view cAudioScene = "AudioScene";
    static constexpr std::string_view cAvatarGeneratorScene = "AvatarGenerator";
    static constexpr std::string_view cRestartScene = "RestartScene";

    void Describe(Fields& fields) override;

    bool IsLoading() const { return _isLoading; }
    bool AllScenesLoaded() const { return _allScenesLoaded; }
    ReloadGameReason ReloadReason() const { return _reloadReason; }
    void SetReloadReason(ReloadGameReason reason) { _reloadReason = reason; }
    /// 0 to 1 over the main scene, the map and the UI scenes.
    float LoadingProgress() const;

    /// Unloads every scene and boots the game again, which then says why.
    void UnloadAllScenesAndRestart(ReloadGameReason reason);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ApplySavedLanguage();
    Routine LoadChain();
    Routine WaitForRemoteConfig();
    Routine LoadMainScene();
    Routine LoadAvatarGenerator();
    Routine Settle();
    Routine PlacePlayer();
    Routine StartFacebook();
    Routine PostLoad();
    void ChainFailed(const std::exception& error);

    void LoadingComplete();
    Routine LoadingCompleteRoutine();
    void ShowReloadConfirmation();
    void FinishLoading();

    Routine RestartRoutine(ReloadGameReason reason);

    Ref<UILoadingController> _uiLoadingController;
    Ref<SceneObject> _loadingUI;
    bool _isLoading = true;
    bool _allScenesLoaded = false;
    ReloadGameReason _reloadReason = ReloadGameReason::None;
    double _loadStartTime = 0;
    float _mainSceneProgress = 0;
    float _mapSceneProgress = 0;
    std::vector<std::string> _allScenes;

    Ref<GameController> _gameController;
    Ref<LevelController> _levelController;
    Ref<StartupIconRenderer> _iconRenderQueue;
    Ref<NetworkService> _networkService;
};

} // namespace Vorlan
