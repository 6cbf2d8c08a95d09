#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/rendertextures/RTEnviroments.h"

namespace Vorlan {

class DataStore;
class GameConfig;
class LevelController;
class LoadingController;
class MainCameraController;
class NetworkService;
class UIService;
class VibrationController;

/// Owns the state of play: the level number, whether a game is under way, won or complete, the
/// play counters, and the two events the rest of the game resets and begins on. It is also the
/// game's pause hook, which saves progress when the app leaves the screen.
class GameController : public Component {
public:
    void Describe(Fields& fields) override;

    /// The game camera's object, the camera that draws the canvas, and the sun.
    Ref<SceneObject> CameraObject() const { return _cameraController; }
    Ref<SceneObject> GUICameraObject() const { return _guiCamera; }
    Ref<SceneObject> DirectionalLight() const { return _directionalLight; }
    /// The game camera's controller; its caller includes the controller's header.
    template <class T = MainCameraController> Ref<T> CameraController() const {
        return _cameraController ? _cameraController->Get<T>() : nullptr;
    }

    /// The 3D scenes that draw into render textures. Made with the controller and kept by
    /// `Init`, since those scenes register as they start, before start-up initialises the game.
    Vorlan::RTEnviroments& RTEnviroments() { return _rtEnviroments; }

    int Level() const { return _level; }
    bool IsGameInProgress() const { return _isGameInProgress; }
    bool IsLevelWon() const { return _isLevelWon; }
    bool IsLevelComplete() const { return _isLevelComplete; }
    int Collectables() const { return _collectables; }
    int FailsOnLevel() const { return _failsOnLevel; }
    int LevelAttempts() const { return _levelAttempts; }
    int TotalFails() const { return _totalFails; }
    // Each of these writes through to the data store.
    void SetLevel(int level);
    void SetCollectables(int count);
    void SetFailsOnLevel(int count);
    void SetLevelAttempts(int count);
    void SetTotalFails(int count);

    /// Called once by start-up, after the main scene has loaded and before the first map loads.
    void Init();
    bool IsInitialised() const { return _initialised; }
    void BeginGame();
    void LevelComplete();
    void FailedLevel();
    /// Reloads the active level and begins again.
    void RestartGame();
    void ContinueNextLevel();
    void SetLevelAndRestart(int level);

    /// After a level has loaded, before the game begins.
    Event<> OnResetGame;
    /// On every begin.
    Event<> OnGameBegin;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void Update() override;

    void SetStored(int& field, std::string_view key, int value);
    void ShowScreen(std::string_view typeName);
    void HideScreen(std::string_view typeName);
    Routine FailedRoutine();
    Routine RestartRoutine();

    Ref<SceneObject> _cameraController;
    Ref<SceneObject> _guiCamera;
    Ref<SceneObject> _directionalLight;

    int _level = 1;
    bool _isGameInProgress = false;
    bool _isLevelWon = false;
    bool _isLevelComplete = false;
    int _collectables = 0;
    int _failsOnLevel = 0;
    int _levelAttempts = 0;
    int _totalFails = 0;
    bool _initialised = false;
    /// Set by the first begin: only from then on are the balances loaded and worth saving.
    bool _hasBegun = false;

    Vorlan::RTEnviroments _rtEnviroments;
    GameConfig* _gameConfig = nullptr;
    Ref<LoadingController> _loadingController;
    Ref<LevelController> _levelController;
    Ref<VibrationController> _vibrationController;
    Ref<DataStore> _datastore;
    Ref<NetworkService> _networkService;
    Ref<UIService> _uiManager;
};

} // namespace Vorlan
