/*
 * Drives a round of play from begin to win or failure and on to the next. `Init` collects the
 * services and stored counters; `BeginGame` sets the flags and raises `OnGameBegin`;
 * `LevelComplete` and `FailedLevel` act only while a game is in progress and swap the screens. The
 * restarting calls all pass through `RestartGame`, whose routine waits for the level, raises
 * `OnResetGame` and begins again. Pausing and resuming save progress and switch the network mode.
 */
#include "game/world/GameController.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "game/boot/LoadingController.h"
#include "game/core/ConfigFinder.h"
#include "game/core/DataStore.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/device/VibrationController.h"
#include "game/store/config/GameConfig.h"
#include "game/store/currency/CurrencyDisplay.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/world/FlowParticipants.h"
#include "game/world/LevelController.h"

namespace Vorlan {

VORLAN_COMPONENT(GameController);

namespace {

constexpr std::string_view cInGameScreen = "InGameViewModel";
constexpr std::string_view cLevelCompleteScreen = "LevelCompleteViewModel";
constexpr std::string_view cFailedScreen = "FailedViewModel";

void LogLevel(int level) { Log::Filtered("Player", "Level: {}", level); }

} // namespace

void GameController::Describe(Fields& fields) {
    fields("cameraController", _cameraController);
    fields("guiCamera", _guiCamera);
    fields("directionalLight", _directionalLight);
}

void GameController::OnCreate() {
    // Registered at creation, so other code can look the controller up before `Init` has run.
    Service<GameController>::Register(this);
    // Without a finder the config stays null, and `Update` leaves gravity alone.
    if (const ConfigFinder* finder = ConfigFinder::Instance())
        _gameConfig = finder->GameConfig();
}

void GameController::Update() {
    // Straight down, as strong as the game's config says, whatever a level changed it to.
    if (_gameConfig)
        Physics::SetGravity({0, -_gameConfig->Gravity, 0});
}

void GameController::OnDestroy() { Service<GameController>::Unregister(this, true); }

void GameController::SetStored(int& field, std::string_view key, int value) {
    // The field changes even when there is no data store, as before `Init`; the value is then held
    // in memory only.
    field = value;
    if (_datastore)
        _datastore->SetInt(key, value);
}

void GameController::SetLevel(int level) { SetStored(_level, "level", level); }
void GameController::SetCollectables(int count) { SetStored(_collectables, "collectables", count); }
void GameController::SetFailsOnLevel(int count) { SetStored(_failsOnLevel, "failsonlevel", count); }
void GameController::SetLevelAttempts(int count) {
    SetStored(_levelAttempts, "level_attempts", count);
}
void GameController::SetTotalFails(int count) { SetStored(_totalFails, "total_fails", count); }

void GameController::Init() {
    // A lookup may give null, so the methods that use these references test them first.
    _loadingController = Service<LoadingController>::Get();
    _levelController = Service<LevelController>::Get();
    _vibrationController = Service<VibrationController>::Get();
    _datastore = Service<DataStore>::Get();
    _networkService = Service<NetworkService>::Get();
    if (_datastore) {
        SetFailsOnLevel(_datastore->GetInt("failsonlevel"));
        SetCollectables(_datastore->GetInt("collectables"));
        SetLevelAttempts(_datastore->GetInt("level_attempts"));
        SetTotalFails(_datastore->GetInt("total_fails"));
        // Assigned directly, since the value has just come from the store. Without a store the
        // level stays at 1.
        _level = _datastore->GetInt("level");
    }
    LogLevel(_level);
    _uiManager = Service<UIService>::Get();
    _initialised = true;
}

// Does nothing when the UI service, its stack or the named screen is missing, so play goes on
// without a UI.
void GameController::ShowScreen(std::string_view typeName) {
    if (!_uiManager || !_uiManager->ViewStack())
        return;
    if (ViewModel* screen = _uiManager->ViewStack()->GetViewModelAndPushToTop(typeName))
        screen->Show();
}

void GameController::HideScreen(std::string_view typeName) {
    if (!_uiManager || !_uiManager->ViewStack())
        return;
    if (ViewModel* screen = _uiManager->ViewStack()->FindViewModel(typeName))
        screen->Hide();
}

void GameController::BeginGame() {
    ShowScreen(cInGameScreen);
    if (_uiManager)
        if (const Ref<SceneObject> tabMenu = _uiManager->MainTabMenuObject())
            tabMenu->SetActive(false);
    // The flags are set before the event, so listeners to `OnGameBegin` already see a game in
    // progress that is neither won nor complete.
    _isGameInProgress = true;
    _isLevelWon = false;
    _isLevelComplete = false;
    _hasBegun = true;
    OnGameBegin.Raise();
}

void GameController::LevelComplete() {
    // A win leaves the game in progress, so it is `_isLevelComplete` that keeps a second call from
    // repeating the vibration and the screens.
    if (!_isGameInProgress || _isLevelComplete)
        return;
    _isLevelWon = true;
    _isLevelComplete = true;
    if (_vibrationController)
        _vibrationController->LargeVibration();
    const Ref<FlowPlayer> player = Service<FlowPlayer>::Get();
    SceneObject* character = player ? player->CharacterObject() : nullptr;
    // The negated difference points from the character to the camera. With the character at (0, 0,
    // 5) and the camera at the origin it is (0, 0, -1), so the player turns to face the camera.
    if (character && _cameraController)
        player->FaceDirection(
            -(character->Position() - _cameraController->Position()).Normalized());
    HideScreen(cInGameScreen);
    ShowScreen(cLevelCompleteScreen);
}

void GameController::FailedLevel() {
    if (!_isGameInProgress)
        return;
    // Cleared at once, not after the routine's delay, so further calls during that delay return
    // early and one failure is counted once.
    _isGameInProgress = false;
    _isLevelWon = false;
    ++_totalFails;
    StartRoutine(FailedRoutine());
}

Routine GameController::FailedRoutine() {
    // Leaves the in-game screen up for half a second before the failure screen replaces it.
    co_await WaitSeconds(0.5f);
    HideScreen(cInGameScreen);
    ShowScreen(cFailedScreen);
}

void GameController::RestartGame() {
    // Cleared before the level is reloaded, so that wins and failures reported during the load are
    // ignored until `BeginGame`.
    _isLevelComplete = false;
    _isGameInProgress = false;
    _isLevelWon = false;
    if (_uiManager)
        if (const Ref<CurrencyDisplay> currencies = _uiManager->CurrencyDisplay())
            currencies->Show();
    StartRoutine(RestartRoutine());
}

Routine GameController::RestartRoutine() {
    if (_levelController) {
        Routine setLevel = _levelController->SetActiveLevel();
        // Waiting here means that reset listeners run after the level controller has finished.
        // Without a controller the reset follows directly.
        co_await setLevel;
    }
    // The reset comes before the begin, so what its listeners clear belongs to the last round and
    // not to the one just started.
    OnResetGame.Raise();
    BeginGame();
}

void GameController::ContinueNextLevel() {
    // `RestartGame` takes no level number, so the new one has to be in place before the call.
    SetLevel(_level + 1);
    LogLevel(_level);
    RestartGame();
}

void GameController::SetLevelAndRestart(int level) {
    _isGameInProgress = false;
    SetLevel(level);
    RestartGame();
}

// The early return skips the network switch as well as the save, so a pause during loading leaves
// the network mode as it was.
void GameController::OnPause(bool paused) {
    // Before start-up has finished there is no map, and before the first begin the balances are
    // not loaded yet: a save then would store them as nothing.
    if (!_initialised || !_hasBegun || !_loadingController || _loadingController->IsLoading() ||
        !_levelController || !_levelController->ActiveMap())
        return;
    // Runs on resuming as well as on pausing, and before the network mode changes.
    if (const Ref<ProgressSaver> progress = Service<ProgressSaver>::Get())
        progress->SaveProgress();
    if (!_networkService)
        return;
    if (paused)
        _networkService->ForceOfflineMode();
    else
        _networkService->TryEnableOnlineMode();
}

} // namespace Vorlan
