/*
 * Fills the home page and reacts to its buttons. The services it needs are fetched when the page
 * is created or started, and several methods fetch a missing one again, because a service may
 * appear later than the page. Starting decides which buttons show from the title data, and each
 * Show refreshes what can change between visits: mail button, level, name, containers and avatar.
 * A saved change to the player's data goes straight to the name text through a subscription.
 * Button handlers pass the work on to a service or to the screen lookup helpers, after a
 * connection check where the feature is online.
 */
#include "game/shell/MainMenuViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/DataStore.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/core/player/ClientEntityData.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/device/SoundController.h"
#include "game/economy/dailyrewards/DailyRewardsService.h"
#include "game/economy/pinata/ContainerInventoryUI.h"
#include "game/online/ProfileService.h"
#include "game/shell/ScreenLookup.h"
#include "game/social/avatars/AvatarDisplay.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/ui/toasts/NotificationService.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(MainMenuViewModel);
VORLAN_COMPONENT(EventsViewModel);

namespace {

using State = ClientServerShared::TDFeatureState::FeatureState;

// Takes any component type and ignores a null one, so a layout that lacks one of the buttons needs
// no check at the call.
template <class T> void ShowObject(const Ref<T>& component, bool show) {
    if (component)
        component->Object().SetActive(show);
}

} // namespace

// These strings are the names by which the fields and operations are bound, so a member can be
// renamed freely but a string can't. Members left out, such as the services, are filled at run
// time.
void MainMenuViewModel::Describe(Fields& fields) {
    fields("avatarDisplay", _avatarDisplay);
    fields("levelText", _levelText);
    fields("displayNameText", _displayNameText);
    fields("storeButton", _storeButton);
    fields("settingsButton", _settingsButton);
    fields("dailyRewardsButton", _dailyRewardsButton);
    fields("devMessagesButton", _devMessagesButton);
    fields("containerInventory", _containerInventory);
    fields.Operation("OnPlayPressed", this, &MainMenuViewModel::OnPlayPressed);
    fields.Operation("OnSettingsPressed", this, &MainMenuViewModel::OnSettingsPressed);
    fields.Operation("OnDailyRewardPressed", this, &MainMenuViewModel::OnDailyRewardPressed);
    fields.Operation("OnDevMessagesPressed", this, &MainMenuViewModel::OnDevMessagesPressed);
    fields.Operation("OnStorePressed", this, &MainMenuViewModel::OnStorePressed);
}

void MainMenuViewModel::OnCreate() { _gameController = Service<GameController>::Get(); }

void MainMenuViewModel::OnStart() {
    _soundController = Service<SoundController>::Get();
    _datastore = Service<DataStore>::Get();
    _uiManager = Service<UIService>::Get();
    _profileService = Service<ProfileService>::Get();
    _networkService = Service<NetworkService>::Get();
    if (!_gameController)
        _gameController = Service<GameController>::Get();

    const ClientServerShared::VTDFeatures& features = TitleDataService::CurrentTitleData().Features;
    // Only the Live state shows the store button; every other state hides it.
    ShowObject(_storeButton, features.MajorFeatures.Store.State == State::Live);
    ShowObject(_dailyRewardsButton, features.MiscFeatures.DailyRewards);
    ShowMailButton();
    // Settings are reached from here when they are not a tab of their own.
    ShowObject(_settingsButton, !features.MajorFeatures.Settings.ShowInTabMenu);
    // Passing false hides the button whatever the title data said above. It comes back when
    // ShowDailyRewardsButton is called with true.
    ShowDailyRewardsButton(false);
    // A name changed in the settings, which open over this screen, shows here at once.
    if (ClientPlayerInfo* player =
            _profileService ? _profileService->GetClientPlayerInfo() : nullptr)
        player->GetClientEntityData().OnClientEntityDataSaved.Subscribe(
            this, &MainMenuViewModel::ShowDisplayName);
}

// Runs both from Show and as the handler for saved player data, so it looks up the profile service
// itself and does not count on the caller to have done so.
void MainMenuViewModel::ShowDisplayName() {
    if (!_profileService)
        _profileService = Service<ProfileService>::Get();
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    if (_displayNameText && player)
        _displayNameText->SetText(
            player->GetClientEntityData().ReadOnlyData().DisplayName.value_or(""));
}

void MainMenuViewModel::Show() {
    ViewModel::Show();
    // The screens of the UI scenes reach the view stack after this one has started.
    ShowMailButton();
    if (!_gameController)
        _gameController = Service<GameController>::Get();
    if (_levelText && _gameController)
        _levelText->SetArguments({std::to_string(_gameController->Level())});
    // Goes before the avatar step below: it fetches a missing profile service, which that step
    // then uses.
    ShowDisplayName();
    if (_containerInventory)
        _containerInventory->RefreshContainers();
    if (_avatarDisplay && _profileService)
        _avatarDisplay->Init(_profileService->LocalProfile());
}

void MainMenuViewModel::ShowMailButton() {
    if (!_uiManager)
        _uiManager = Service<UIService>::Get();
    // Mail opens only where the game has a mail popup to show.
    ShowObject(_devMessagesButton,
               TitleDataService::CurrentTitleData().Features.MiscFeatures.DevMessages &&
                   HasScreen(_uiManager, "MailPopup"));
}

void MainMenuViewModel::ShowDailyRewardsButton(bool show) {
    // The button shows only once the game has the screen that it opens.
    if (!_uiManager)
        _uiManager = Service<UIService>::Get();
    // Both conditions must hold. A call with true while the screen does not exist leaves the
    // button hidden, and the caller has to ask again later.
    ShowObject(_dailyRewardsButton, show && HasScreen(_uiManager, "DailyRewardsViewModel"));
}

// A missing network service counts as offline.
bool MainMenuViewModel::Online() const {
    return _networkService && _networkService->HasConnectivity();
}

void MainMenuViewModel::OnPlayPressed() {
    if (_gameController)
        _gameController->BeginGame();
}

void MainMenuViewModel::OnSettingsPressed() { OpenScreen(_uiManager, "SettingsViewModel"); }

// The offline toast depends on the connection alone. When online without a rewards service, the
// press does nothing.
void MainMenuViewModel::OnDailyRewardPressed() {
    const Ref<DailyRewardsService> rewards = Service<DailyRewardsService>::Get();
    if (Online() && rewards)
        rewards->ShowDailyRewards();
    else if (!Online())
        ShowOfflineToast("Offline!");
}

void MainMenuViewModel::OnDevMessagesPressed() {
    if (Online())
        OpenScreen(_uiManager, "MailPopup");
    else
        ShowOfflineToast("Offline!");
    // Plays on either path, after the mail popup as well as after the offline toast.
    Audio::Play("OpenMail");
}

void EventsViewModel::OnStart() { _gameController = Service<GameController>::Get(); }

} // namespace Vorlan
