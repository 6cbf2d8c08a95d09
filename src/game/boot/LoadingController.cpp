/*
 * Takes the game from its first scene to play. OnStart prepares the services and starts LoadChain,
 * which awaits its stages one after another, from the remote config to the post-load work. Whether
 * the chain finishes or throws, LoadingComplete follows, and its routine begins the game and hides
 * the loading screen. The stages leave their progress and the controllers they find in fields that
 * later stages and LoadingProgress read. A restart is a separate path that loads the restart
 * scene, passes on the reason and unloads the earlier scenes.
 */
#include "game/boot/LoadingController.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "game/boot/RestartSceneService.h"
#include "game/boot/StartupParticipants.h"
#include "game/boot/UILoadingController.h"
#include "game/core/AppVersion.h"
#include "game/core/DataStore.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/core/remoteconfig/FirebaseService.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/online/FacebookManager.h"
#include "game/online/ProfileService.h"
#include "game/ui/UIService.h"
#include "game/world/FlowParticipants.h"
#include "game/world/GameController.h"
#include "game/world/Level.h"
#include "game/world/LevelController.h"

namespace Vorlan {

VORLAN_COMPONENT(LoadingController);

namespace {

constexpr std::string_view cLanguageKey = "active_language";

template <class T> T* Find() { return Service<T>::Get(); }

} // namespace

void LoadingController::Describe(Fields& fields) {
    fields("uiLoadingController", _uiLoadingController);
    fields("loadingUI", _loadingUI);
}

void LoadingController::OnCreate() { Service<LoadingController>::Register(this); }

void LoadingController::OnDestroy() { Service<LoadingController>::Unregister(this, true); }

// The three parts weigh the same: main scene at 1, map at 0.5 and UI at 0 give 0.5. Without a UI
// loading controller its part stays 0.
float LoadingController::LoadingProgress() const {
    const float ui = _uiLoadingController ? _uiLoadingController->UISceneProgress() : 0;
    return (_mainSceneProgress + _mapSceneProgress + ui) / 3;
}

void LoadingController::OnStart() {
    StartupAnalytics* analytics = Find<StartupAnalytics>();
    // The libraries are started before anything else here, ahead of the first event and of any
    // error that the chain may report.
    if (analytics)
        analytics->InitSdks();
    _networkService = Service<NetworkService>::Get();
    if (ProfileService* profile = Find<ProfileService>())
        profile->Init();
    if (StartupAds* ads = Find<StartupAds>())
        ads->Init();
    // LoadingCompleteRoutine subtracts this from the time at the end, so the reported load time
    // leaves out the service set-up above.
    _loadStartTime = Time::Now();
    if (analytics)
        analytics->TrackLoadStart();
    ApplySavedLanguage();
    StartRoutine(LoadChain(), {this, &LoadingController::ChainFailed});
}

void LoadingController::ApplySavedLanguage() {
    DataStore* dataStore = Find<DataStore>();
    if (!dataStore || !Localization::Exists())
        return;
    const std::string saved = dataStore->GetString(cLanguageKey).value_or("");
    // With no choice saved yet, the current language is stored as the choice, and later starts
    // then apply it.
    if (saved.empty() || saved == "none-set") {
        dataStore->SetString(cLanguageKey, Localization::CurrentLanguage());
        return;
    }
    Localization::SetLanguage(saved);
    Log::Info("The saved language: {} is being used.", saved);
}

// The order is fixed because stages build on each other: PlacePlayer, for one, needs the level
// controller that LoadMainScene finds. An exception that leaves a stage skips the remaining ones
// and ends in ChainFailed.
Routine LoadingController::LoadChain() {
    Routine remoteConfig = WaitForRemoteConfig();
    co_await remoteConfig;
    Routine mainScene = LoadMainScene();
    co_await mainScene;
    if (_uiLoadingController) {
        Routine uiScenes = _uiLoadingController->LoadScenes();
        co_await uiScenes;
    }
    Routine settle = Settle();
    co_await settle;
    Routine player = PlacePlayer();
    co_await player;
    Routine facebook = StartFacebook();
    co_await facebook;
    Routine postLoad = PostLoad();
    co_await postLoad;
    LoadingComplete();
}

// An error from any stage lands here, not only one from the main scene. Loading is still
// completed: if the game controller was found before the failure, the game begins without the
// skipped stages; if not, the completing routine throws and its handler hides the loading screen.
void LoadingController::ChainFailed(const std::exception& error) {
    const std::string text = fmt::format("LoadMainScene Error In Coroutine = {}", error.what());
    Log::Error("{}", text);
    if (StartupAnalytics* analytics = Find<StartupAnalytics>())
        analytics->SendCriticalError(text);
    LoadingComplete();
}

Routine LoadingController::WaitForRemoteConfig() {
    FirebaseService* firebase = Find<FirebaseService>();
    if (!firebase)
        co_return;
    firebase->Init();
    const Ref<FirebaseService> remoteConfig = firebase;
    // The wait also ends when the reference goes empty, so a service that disappears meanwhile
    // does not hold up the load.
    co_await WaitUntil([&] { return !remoteConfig || remoteConfig->IsReady(); });
}

Routine LoadingController::LoadMainScene() {
    Log::Info("LOADING MAIN SCENE...");
    _isLoading = true;
    co_await WaitFrames(2);
    const SceneOperation main = Scenes::Load(cMainScene);
    const SceneOperation audio = Scenes::Load(cAudioScene);
    while (!main.IsDone() || !audio.IsDone()) {
        // Progress is scaled so that 0.9 counts as complete: 0.45 gives 0.5. Only the main scene
        // is measured, though the loop waits for the audio scene too; the line after it sets
        // exactly 1.
        _mainSceneProgress = main.Progress() / 0.9f;
        co_await NextFrame();
    }
    _mainSceneProgress = 1;
    // These lookups have to follow the loop, since the controllers come with the main scene.
    _gameController = Service<GameController>::Get();
    _levelController = Service<LevelController>::Get();
    _iconRenderQueue = Service<StartupIconRenderer>::Get();
    Routine avatarGenerator = LoadAvatarGenerator();
    co_await avatarGenerator;
    // The stages and the game itself cannot go on without both, so this throws and leaves the rest
    // to ChainFailed.
    if (!_gameController || !_levelController)
        throw std::runtime_error("The main scene has no game controller or level controller");
    _gameController->Init();
    _levelController->Initiate();
    // The reference is tested again each frame because the controller may go away between frames.
    while (_levelController && _levelController->IsLoading()) {
        _mapSceneProgress = _levelController->LoadingProgress();
        co_await NextFrame();
    }
    _mapSceneProgress = 1;
    // Icons may still be rendering when the map is done, so this stage lasts a little longer than
    // its progress shows. Without a renderer there is no wait.
    co_await WaitWhile([&] { return _iconRenderQueue && _iconRenderQueue->IsRendering(); });
}

// Fetches the avatar generator out of a scene that is needed only to deliver it. Only root objects
// are searched and the first match is taken. When it cannot be moved, an error is logged and the
// load goes on.
Routine LoadingController::LoadAvatarGenerator() {
    const SceneOperation load = Scenes::Load(cAvatarGeneratorScene);
    co_await load.Completion();
    const Ref<Scene> scene = Scenes::Find(cAvatarGeneratorScene);
    Ref<SceneObject> generator;
    if (scene)
        for (SceneObject* root : scene->Roots())
            if (!generator && root->Get<StartupAvatarGenerator>())
                generator = root;
    // Unloading a scene destroys the objects in it, so the generator is first hung under the game
    // controller, and is made a root again once its own scene is gone.
    if (generator && _gameController)
        generator->SetParent(&_gameController->Object());
    else
        Log::Error("No AvatarGenerator found in scene {}", cAvatarGeneratorScene);
    const SceneOperation unload = Scenes::Unload(cAvatarGeneratorScene);
    co_await unload.Completion();
    // A root of the scenes that remain.
    if (generator)
        generator->SetParent(nullptr);
}

Routine LoadingController::Settle() {
    _allScenesLoaded = true;
    co_await WaitFrames(5);
}

Routine LoadingController::PlacePlayer() {
    ClientServerShared::ProfileEntityData* record = ProfileService::EntityData();
    if (!record)
        co_return;
    // Until the player has started the game there is no position to restore, and the app version
    // is recorded instead. Later loads leave that version alone, so analytics can keep reporting
    // it as the first one.
    if (!record->HasStartedGame) {
        record->FirstTimeAppVersion = std::string(AppVersion());
        co_return;
    }
    // The saved position is given to the level's start point, not to a player object. With no
    // active level or no start point nothing is moved.
    const Ref<Level> level = _levelController ? _levelController->ActiveLevel() : nullptr;
    if (const Ref<PlayerStart> start = level ? level->GetPlayerStart() : nullptr)
        start->Object().SetPosition(record->PlayerPosition);
    co_await NextFrame();
}

Routine LoadingController::StartFacebook() {
    // PostLoad asks whether the game is online, so an online build waits here until the attempt to
    // go online is over.
    if (IsOnlineBuild())
        co_await WaitWhile(
            [&] { return _networkService && _networkService->EnablingOnlineMode(); });
    if (FacebookManager* facebook = Find<FacebookManager>()) {
        // The error is caught here so that a Facebook failure does not end the chain and cost the
        // player the post-load work.
        try {
            facebook->InitFacebook();
        } catch (const std::exception& error) {
            Log::Error("InitFacebook Error In Coroutine = {}", error.what());
        }
    }
}

// Unseen counts are worked out only online, and daily rewards only when the title data enables
// them, but default items are granted in either case. The rewards and the items are awaited in
// turn before the player is asked to try online mode.
Routine LoadingController::PostLoad() {
    if (_networkService && _networkService->InOnlineMode())
        if (StartupUnread* unread = Find<StartupUnread>())
            unread->CalculateAllUnseen();
    const bool dailyRewards = TitleDataService::CurrentTitleData().Features.DailyRewardsEnabled;
    if (StartupDailyRewards* rewards = Find<StartupDailyRewards>(); rewards && dailyRewards) {
        Routine initRewards = rewards->InitDailyRewards();
        co_await initRewards;
    }
    if (StartupInventory* inventory = Find<StartupInventory>()) {
        Routine grant = inventory->GrantDefaultItems();
        co_await grant;
    }
    if (FlowPlayer* player = Find<FlowPlayer>())
        player->PostTryEnableOnlineMode();
}

void LoadingController::LoadingComplete() {
    // Runs as a routine of its own, so its errors do not reach ChainFailed. The handler hides the
    // loading screen before it logs, so a failure does not leave the screen up.
    StartRoutine(LoadingCompleteRoutine(), {this, [this](const std::exception& error) {
                                                FinishLoading();
                                                Log::Error("LoadUI() Error In Coroutine = {}",
                                                           error.what());
                                            }});
}

void LoadingController::FinishLoading() {
    if (_loadingUI)
        _loadingUI->SetActive(false);
    _isLoading = false;
}

Routine LoadingController::LoadingCompleteRoutine() {
    co_await NextFrame();
    // Cleared a frame before the reset event, so its listeners already see loading as over.
    _isLoading = false;
    co_await NextFrame();
    if (_gameController)
        _gameController->OnResetGame.Raise();
    if (_levelController) {
        // Subscribed only now, so these handlers serve the level loads that come after start-up;
        // during the first one the screen is left to this routine.
        _levelController->OnLoadStart.Subscribe(this, [this] {
            if (_loadingUI)
                _loadingUI->SetActive(true);
        });
        _levelController->OnLoadEnd.Subscribe(this, [this] {
            if (_loadingUI)
                _loadingUI->SetActive(false);
        });
    }
    if (StartupAnalytics* analytics = Find<StartupAnalytics>()) {
        // The services are looked up before the first event that is sent after loading. Both calls
        // precede the check below, so the load time is reported even when there is no game
        // controller.
        analytics->Init();
        analytics->TrackLoadEnd(float(Time::Now() - _loadStartTime));
    }
    if (!_gameController)
        throw std::runtime_error("No game controller to begin the game");
    // The game begins while the loading screen is still up; the screen goes next, and a popup
    // about the reload comes last so that it is not covered.
    _gameController->BeginGame();
    FinishLoading();
    ShowReloadConfirmation();
}

// Only a deleted or a recovered account gets a message; for other reasons nothing is shown.
void LoadingController::ShowReloadConfirmation() {
    UIService* ui = Find<UIService>();
    if (!ui)
        return;
    if (_reloadReason == ReloadGameReason::DeletedAccount)
        ui->ShowConfirmationPopup(Localization::Translate("success"),
                                  Localization::Translate("new-account-created"));
    else if (_reloadReason == ReloadGameReason::RecoveredAccount)
        ui->ShowConfirmationPopup(Localization::Translate("success"),
                                  Localization::Translate("account-recovered"));
}

void LoadingController::UnloadAllScenesAndRestart(ReloadGameReason reason) {
    StartRoutine(RestartRoutine(reason));
}

Routine LoadingController::RestartRoutine(ReloadGameReason reason) {
    // The names are gathered before the restart scene is loaded, which keeps that scene off the
    // list and so out of the unloading below.
    for (const Ref<Scene>& scene : Scenes::Loaded())
        if (scene)
            _allScenes.push_back(scene->Name());
    const SceneOperation load = Scenes::Load(cRestartScene);
    co_await load.Completion();
    // The service may register later than the scene's load completes, so it is waited for before
    // use. The reason is handed over before any unloading begins.
    co_await WaitUntil([] { return Service<RestartSceneService>::Exists(); });
    Service<RestartSceneService>::Get()->SetReloadGameReason(reason);
    for (const std::string& name : _allScenes)
        Scenes::Unload(name);
}

} // namespace Vorlan
