/*
 * Shows the stored settings and account state, and passes the player's changes on to the
 * controllers and sign-in services. Creation subscribes to switches and services, enabling checks
 * the connection, and Show refreshes the rows, texts and switches. Events for language, graphics
 * quality, saved player data and connection then keep an open screen current. Sign-in answers
 * arrive later through callbacks, which set the toggle and take down the spinner. For Facebook,
 * _waitingForFacebook links those callbacks to a timeout routine. Handlers that need a connection
 * check it themselves, as the buttons are only dimmed when offline.
 */
#include "game/shell/SettingsViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ClientSettings.h"
#include "game/core/Service.h"
#include "game/core/player/ClientEntityData.h"
#include "game/core/player/ClientPlayerData.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/device/GraphicsController.h"
#include "game/device/SoundController.h"
#include "game/device/VibrationController.h"
#include "game/economy/EconomyService.h"
#include "game/online/FacebookManager.h"
#include "game/online/GoogleManager.h"
#include "game/online/ProfileService.h"
#include "game/online/VorlanError.h"
#include "game/shell/FlagsConfig.h"
#include "game/shell/ScreenLookup.h"
#include "game/shell/SettingsWidgets.h"
#include "game/store/currency/CurrencyService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/ui/toasts/NotificationService.h"

namespace Vorlan {

VORLAN_COMPONENT(SettingsViewModel);

namespace {

// The longest time, in seconds, that SpinnerTimeoutRoutine waits for an answer.
constexpr double cFacebookAnswerSeconds = 15;
// Indexed by the value of the graphics quality level, lowest first: level 0 reads "graphics-low".
// A new level needs a term here, in the same order, or UpdateGraphicsText reads past the end.
constexpr std::string_view cQualityTerms[] = {"graphics-low", "graphics-medium", "graphics-high",
                                              "graphics-ultra"};

// Needs a CanvasGroup on the object itself; an object without one keeps its look.
void SetAlpha(const Ref<SceneObject>& object, float alpha) {
    if (object)
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>())
            group->SetAlpha(alpha);
}

} // namespace

void SettingsViewModel::Describe(Fields& fields) {
    fields("scrollRect", _scrollRect);
    fields("onlineFeatureButtons", _onlineFeatureButtons);
    fields("onlineFeatureContainers", _onlineFeatureContainers);
    fields("localizedPlayerIDTag", _localizedPlayerIDTag);
    fields("playerID", _playerID);
    fields("displayNameText", _displayNameText);
    fields("currentGraphicsText", _currentGraphicsText);
    fields("profileArea", _profileArea);
    fields("backFromSettingsButton", _backFromSettingsButton);
    fields("backgroundImage", _backgroundImage);
    fields("flagImage", _flagImage);
    fields("musicButton", _musicButton);
    fields("sfxAndMusicButton", _sfxAndMusicButton);
    fields("vibrationButton", _vibrationButton);
    fields("facebookToggle", _facebookToggle);
    fields("googlePlayToggle", _googlePlayToggle);
    fields.Operation("PressedConnectWithFacebook", this,
                     &SettingsViewModel::PressedConnectWithFacebook);
    fields.Operation("PressedConnectWithGoogle", this,
                     &SettingsViewModel::PressedConnectWithGoogle);
    fields.Operation("OnChangeGraphicsButton", this, &SettingsViewModel::OnChangeGraphicsButton);
    fields.Operation("OnChangeLanguageButton", this, &SettingsViewModel::OnChangeLanguageButton);
    fields.Operation("CopyIDToClipboard", this, &SettingsViewModel::CopyIDToClipboard);
    fields.Operation("OnChangeName", this, &SettingsViewModel::OnChangeName);
    fields.Operation("OnDeleteAccount", this, &SettingsViewModel::OnDeleteAccount);
    fields.Operation("BackButtonPressed", this, &SettingsViewModel::BackButtonPressed);
    fields.Operation("OnGDPRPressed", this, &SettingsViewModel::OnGDPRPressed);
}

// Subscriptions are made here and not in Show, so opening the screen again does not add a second
// handler.
void SettingsViewModel::OnCreate() {
    _soundController = Service<SoundController>::Get();
    _vibrationController = Service<VibrationController>::Get();
    _uiManager = Service<UIService>::Get();
    _networkService = Service<NetworkService>::Get();
    _profileService = Service<ProfileService>::Get();
    _graphicsController = Service<GraphicsController>::Get();
    if (_sfxAndMusicButton)
        _sfxAndMusicButton->OnToggled.Subscribe(this, &SettingsViewModel::OnSFXAndMusicToggle);
    if (_vibrationButton)
        _vibrationButton->OnToggled.Subscribe(this, &SettingsViewModel::OnVibrationToggle);
    if (_musicButton)
        _musicButton->OnToggled.Subscribe(this, &SettingsViewModel::OnMusicToggle);
    if (_graphicsController)
        _graphicsController->OnGraphicsQualityChangedOrSet.Subscribe(
            this, &SettingsViewModel::UpdateGraphicsText);
    if (const Ref<FacebookManager> facebook = Service<FacebookManager>::Get()) {
        facebook->OnPlayfabFBAuthSuccess.Subscribe(this, &SettingsViewModel::FacebookLoginSuccess);
        facebook->OnFacebookLoginError.Subscribe(this, &SettingsViewModel::FacebookLoginError);
    }
    if (_profileService && _profileService->GetClientPlayerInfo())
        _profileService->GetClientPlayerInfo()
            ->GetClientEntityData()
            .OnClientEntityDataSaved.Subscribe(this, &SettingsViewModel::OnClientEntityDataSaved);
    if (Localization::Exists())
        Localization::Get().OnLanguageChanged.Subscribe(this,
                                                        &SettingsViewModel::OnLanguageChanged);
    // The flag records that the network event is bound, so it is not subscribed twice.
    if (_networkService && !_subscribedToNetwork) {
        _networkService->OnNetworkServiceStatusChanged.Subscribe(
            this, &SettingsViewModel::NetworkStatusChanged);
        _subscribedToNetwork = true;
    }
}

// The connection is checked at every activation, because NetworkStatusChanged ignores changes
// while the screen is inactive.
void SettingsViewModel::OnEnable() {
    StartRoutine(CheckConnectivityRoutine());
    if (!_profileService)
        _profileService = Service<ProfileService>::Get();
    if (const Ref<FacebookManager> facebook = Service<FacebookManager>::Get();
        facebook && _facebookToggle) {
        // Connected is tested before the error, so an earlier error does not hide a working link.
        // With neither, the toggle is left as it is.
        if (facebook->IsConnectedWithFacebook())
            _facebookToggle->ShowActive();
        else if (facebook->FacebookErrorOccurred())
            _facebookToggle->ShowError();
    }
}

// Waits for the end of the frame, then sets the look of the online buttons from the connection at
// that moment. Later changes come through NetworkStatusChanged.
Routine SettingsViewModel::CheckConnectivityRoutine() {
    co_await EndOfFrame();
    if (!_networkService)
        _networkService = Service<NetworkService>::Get();
    if (_networkService && _networkService->HasConnectivity())
        EnableAllOnlineButtons();
    else
        DisableAllOnlineButtons();
}

// A missing network service counts as offline, so the handlers that ask here show the offline
// toast.
bool SettingsViewModel::Connected() const {
    return _networkService && _networkService->HasConnectivity();
}

void SettingsViewModel::Show() {
    ViewModel::Show();
    // As a tab, the screen is left by the tab bar, so it hides its own back button and background.
    // Opened over another screen, it shows both.
    const bool isTab =
        TitleDataService::CurrentTitleData().Features.MajorFeatures.Settings.ShowInTabMenu;
    if (_backFromSettingsButton)
        _backFromSettingsButton->SetActive(!isTab);
    if (_backgroundImage)
        _backgroundImage->SetActive(!isTab);
    if (_profileArea)
        _profileArea->SetActive(false);
    UpdateFlag();
    // Goes before UpdateLoginRows, which hides single rows. In the other order, showing the online
    // containers could bring back a row just hidden, if that row is one of them.
    UpdateSocialButtons();
    PrepareUI();
    UpdateLoginRows();
    // The switches start as the settings are stored.
    if (!_soundController)
        _soundController = Service<SoundController>::Get();
    if (!_vibrationController)
        _vibrationController = Service<VibrationController>::Get();
    // The switch shows sound on, so it is the opposite of Muted. Without a sound controller it
    // shows on, whereas the vibration switch below shows off without its controller.
    if (_sfxAndMusicButton) {
        if (!_soundController || !_soundController->Muted())
            _sfxAndMusicButton->ShowActive();
        else
            _sfxAndMusicButton->ShowInActive();
    }
    if (_vibrationButton) {
        if (_vibrationController && _vibrationController->Vibration())
            _vibrationButton->ShowActive();
        else
            _vibrationButton->ShowInActive();
    }
    UpdateGraphicsText();
}

void SettingsViewModel::OnLanguageChanged() {
    // The texts that the screen fills itself follow a new language at once.
    PrepareUI();
    UpdateGraphicsText();
}

// Also the handler for a change of quality, so the text follows a choice made elsewhere while this
// screen is open.
void SettingsViewModel::UpdateGraphicsText() {
    if (!_graphicsController)
        _graphicsController = Service<GraphicsController>::Get();
    if (_currentGraphicsText && _graphicsController)
        _currentGraphicsText->SetText(Localization::Translate(
            cQualityTerms[int(_graphicsController->GraphicsQualityLevel())]));
}

void SettingsViewModel::UpdateFlag() {
    _languageCode = Localization::CurrentLanguage();
    // There may be no flags configuration; the flag then stays as it was. The flag is set as text,
    // looked up by language code.
    const FlagsConfig* flags = FlagsConfig::Find();
    if (_flagImage && flags)
        _flagImage->SetText(flags->GetFlagFromLanguage(_languageCode));
}

void SettingsViewModel::UpdateSocialButtons() {
    // Chosen when the code is compiled. This is not a template, so the branch not taken must still
    // compile.
    if constexpr (ClientSettings::ONLINE_SUPPORTED) {
        ShowAllOnlineButtons();
    } else {
        Log::Info("Social features disabled, hiding social buttons.");
        HideAllOnlineButtons();
    }
}

// Fills the texts that depend on the player or the language. Show and OnLanguageChanged both call
// it, so it must stay harmless to repeat.
void SettingsViewModel::PrepareUI() {
    if (_localizedPlayerIDTag)
        _localizedPlayerIDTag->SetText(Localization::Translate("profile-playerID"));
    if (_playerID)
        _playerID->SetText(ClientPlayerInfo::MasterPlayerID());
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    if (_displayNameText && player)
        _displayNameText->SetText(
            player->GetClientEntityData().ReadOnlyData().DisplayName.value_or(""));
}

void SettingsViewModel::UpdateLoginRows() {
    using SignIn = ClientServerShared::TDNativeFeatureState::SignInState;
    const ClientServerShared::TDLoginFeatures& logins =
        TitleDataService::CurrentTitleData().Features.LoginFeatures;
    // The login is offered when its service exists and the title data does not disable it. The
    // toggle's parent is switched, so the whole row goes and not just the toggle. Since offered
    // implies a service, the calls below need no null check of their own. With the state Disabled,
    // the row is hidden and the toggle is not touched.
    if (_googlePlayToggle) {
        const Ref<GoogleManager> google = Service<GoogleManager>::Get();
        const bool offered = google && logins.GooglePlaySocialLogin.State != SignIn::Disabled;
        if (SceneObject* row = _googlePlayToggle->Object().Parent())
            row->SetActive(offered);
        if (offered && google->IsLoggedInWithGoogle())
            _googlePlayToggle->ShowActive();
        else if (offered)
            _googlePlayToggle->ShowInActive();
    }
    // The same rule as for Google, with the state taken from the Facebook manager.
    if (_facebookToggle) {
        const Ref<FacebookManager> facebook = Service<FacebookManager>::Get();
        const bool offered = facebook && logins.FacebookSocialLogin.State != SignIn::Disabled;
        if (SceneObject* row = _facebookToggle->Object().Parent())
            row->SetActive(offered);
        if (offered && facebook->IsConnectedWithFacebook())
            _facebookToggle->ShowActive();
        else if (offered)
            _facebookToggle->ShowInActive();
    }
    // The name and account rows lead to popups of the account feature; a row whose popup the
    // game does not have yet stays hidden rather than do nothing.
    for (const auto& [row, popup] : {std::pair{"ChangeName", "ChangeNameViewModel"},
                                     std::pair{"DeleteAccount", "DeleteAccountViewModel"}})
        if (const Ref<SceneObject> object = Object().Find(row))
            object->SetActive(HasScreen(_uiManager, popup));
}

// Refreshes just the name after a save, so a name changed in a popup over this screen shows
// without another Show.
void SettingsViewModel::OnClientEntityDataSaved() {
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    if (_displayNameText && player)
        _displayNameText->SetText(
            player->GetClientEntityData().ReadOnlyData().DisplayName.value_or(""));
}

void SettingsViewModel::PressedConnectWithFacebook() {
    const Ref<FacebookManager> facebook = Service<FacebookManager>::Get();
    // Comes before the test for an existing link, so logging out of Facebook needs a connection
    // too.
    if (!Connected()) {
        ShowOfflineToast(Localization::Translate("offline"));
        return;
    }
    if (!facebook)
        return;
    // The one button both links and unlinks: when already connected, the press logs out, and the
    // toggle goes off once the logout calls back.
    if (facebook->IsConnectedWithFacebook()) {
        facebook->LogoutWithFacebook({this, [this] {
                                          if (_facebookToggle)
                                              _facebookToggle->ShowInActive();
                                      }});
        return;
    }
    if (_uiManager)
        _uiManager->ShowSpinner();
    // Set before the routine starts, as its loop ends at once while this is false, and before the
    // link call, so that an immediate answer can clear it. Set after the call, it would undo that
    // answer and leave the routine waiting.
    _waitingForFacebook = true;
    StartRoutine(SpinnerTimeoutRoutine());
    facebook->LinkAccountWithFacebook({this, &SettingsViewModel::FacebookLoginSuccess},
                                      {this, &SettingsViewModel::FacebookLoginFailure});
}

Routine SettingsViewModel::SpinnerTimeoutRoutine() {
    // A sign-in that the player cancels answers neither way: the spinner must not stay up.
    const double until = Time::Now() + cFacebookAnswerSeconds;
    while (_waitingForFacebook && Time::Now() < until)
        co_await NextFrame();
    // Clears the flag and learns whether it was still set. Started at 100, the wait runs to 115.
    // An answer at 104 has cleared the flag and hidden the spinner, so nothing is left to do here;
    // with no answer the flag is still true at 115 and the spinner is hidden now.
    if (std::exchange(_waitingForFacebook, false) && _uiManager)
        _uiManager->HideSpinner();
}

// Reached from two sides: the callback of the link request and the manager's authentication event.
// The toggle and spinner are updated on each call, the reward part below runs once.
void SettingsViewModel::FacebookLoginSuccess() {
    _waitingForFacebook = false;
    if (_facebookToggle)
        _facebookToggle->ShowActive();
    if (_uiManager)
        _uiManager->HideSpinner();
    // exchange returns the old value: the first call gets false and goes on to the reward, a
    // second gets true and stops, so one link does not claim twice.
    if (std::exchange(_facebookHasCalledOnSuccess, true))
        return;
    ClientPlayerInfo* player = _profileService ? _profileService->GetClientPlayerInfo() : nullptr;
    if (!player)
        return;
    // The player's data remembers a reward from an earlier link, which the flag above can't know
    // about, as it lives only as long as this screen.
    if (player->GetClientReadOnlyPlayerData().Data().OneOffRewards.FacebookLoginReward) {
        Log::Info("Linked Facebook account, not rewarding player as they have already linked "
                  "account");
        return;
    }
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    if (!economy)
        return;
    // The currency is awarded in the success callback, so a refused claim adds nothing and shows
    // the error popup instead.
    economy->GetOneOffRewards().ClaimOneOffReward(
        OneOffRewardType::Facebook,
        {this,
         [this] {
             if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get())
                 currency->AwardCurrency(ClientServerShared::CurrencyType::HC, 5,
                                         _facebookToggle ? _facebookToggle->Object().Position()
                                                         : Vector3{});
             // Marks the reward as taken in the local copy of the data, so the check above sees it
             // from now on.
             if (ClientPlayerInfo* info =
                     _profileService ? _profileService->GetClientPlayerInfo() : nullptr)
                 info->GetClientReadOnlyPlayerData().Data().OneOffRewards.FacebookLoginReward =
                     true;
         }},
        {this, [this](const ErrorCodes::VorlanError& error) {
             if (_uiManager)
                 _uiManager->ShowErrorPopup(Localization::Translate("error"),
                                            Localization::Translate("unknown-error") +
                                                error.ToString());
         }});
}

// Bound to the manager's login error event. It puts the toggle in its error look, whereas
// FacebookLoginFailure, the answer to a link request, just shows it off. Both clear the waiting
// flag, which ends the timeout routine.
void SettingsViewModel::FacebookLoginError() {
    _waitingForFacebook = false;
    Log::Error("Facebook login error when attempting to refresh key!");
    if (_facebookToggle)
        _facebookToggle->ShowError();
    if (_uiManager)
        _uiManager->HideSpinner();
}

void SettingsViewModel::FacebookLoginFailure() {
    _waitingForFacebook = false;
    if (_facebookToggle)
        _facebookToggle->ShowInActive();
    if (_uiManager)
        _uiManager->HideSpinner();
}

void SettingsViewModel::PressedConnectWithGoogle() {
    const Ref<GoogleManager> google = Service<GoogleManager>::Get();
    if (!google || !_googlePlayToggle)
        return;
    // Tested before the connection, so signing out of Google works offline, unlike the Facebook
    // logout.
    if (google->IsLoggedInWithGoogle()) {
        google->SignOut();
        _googlePlayToggle->ShowInActive();
        return;
    }
    if (!Connected()) {
        ShowOfflineToast(Localization::Translate("offline"));
        return;
    }
    if (_uiManager)
        _uiManager->ShowSpinner();
    // The answer comes later, so the toggle and the UI service are checked again inside the
    // callback. The spinner is hidden whether or not the account was linked.
    google->SignInAndLink({this, [this](bool linked) {
                               if (_uiManager)
                                   _uiManager->HideSpinner();
                               if (!_googlePlayToggle)
                                   return;
                               if (linked)
                                   _googlePlayToggle->ShowActive();
                               else
                                   _googlePlayToggle->ShowInActive();
                           }});
}

// Switches whole containers on or off, according to whether the build supports online features.
// The connection affects just the opacity of the buttons, through the Enable and Disable methods
// below.
void SettingsViewModel::HideAllOnlineButtons() {
    for (const Ref<SceneObject>& container : _onlineFeatureContainers)
        if (container)
            container->SetActive(false);
}

void SettingsViewModel::ShowAllOnlineButtons() {
    for (const Ref<SceneObject>& container : _onlineFeatureContainers)
        if (container)
            container->SetActive(true);
}

void SettingsViewModel::EnableAllOnlineButtons() {
    for (const Ref<SceneObject>& button : _onlineFeatureButtons)
        SetAlpha(button, 1);
}

void SettingsViewModel::DisableAllOnlineButtons() {
    // They stay pressable: their handlers check the connection themselves.
    for (const Ref<SceneObject>& button : _onlineFeatureButtons)
        SetAlpha(button, 0.5f);
}

void SettingsViewModel::NetworkStatusChanged(NetworkService::ConnectionType type) {
    // An inactive screen skips the update, since OnEnable checks the connection again when it
    // comes back.
    if (!Object().IsActive())
        return;
    if (type == NetworkService::ConnectionType::Connected) {
        EnableAllOnlineButtons();
        return;
    }
    // Every type other than Connected is treated as offline. The name and account popups can't do
    // their work then, so they are closed if they exist.
    DisableAllOnlineButtons();
    if (!_uiManager || !_uiManager->ViewStack())
        return;
    for (std::string_view popup : {"ChangeNameViewModel", "DeleteAccountViewModel"})
        if (HasScreen(_uiManager, popup))
            if (ViewModel* screen = _uiManager->ViewStack()->FindViewModel(popup))
                screen->Hide();
}

void SettingsViewModel::OnSFXAndMusicToggle(bool on) {
    // The sound controller takes the switch as text, so true becomes "True" and false "False".
    if (_soundController)
        _soundController->ToggleSound(on ? "True" : "False");
}

void SettingsViewModel::OnVibrationToggle(bool on) {
    if (_vibrationController)
        _vibrationController->EnableVibration(on);
}

void SettingsViewModel::OnChangeGraphicsButton() {
    OpenScreen(_uiManager, "GraphicsPopupViewModel");
    // The sound and the vibration answer the press itself and do not depend on whether the popup
    // was found.
    Audio::Play("GenericPopup");
    if (_vibrationController)
        _vibrationController->ButtonVibration();
}

void SettingsViewModel::OnChangeLanguageButton() {
    OpenScreen(_uiManager, "LanguagePopupViewModel");
    Audio::Play("GenericPopup");
}

// Copies the same ID that PrepareUI shows on the screen.
void SettingsViewModel::CopyIDToClipboard() {
    if (Display::Exists())
        Display::Get().SetClipboard(ClientPlayerInfo::MasterPlayerID());
    if (const Ref<NotificationService> toasts = Service<NotificationService>::Get())
        toasts->ShowFeedbackNotification(Localization::Translate("copied-to-clipboard"));
    Audio::Play("CopyIDToClipboard");
}

void SettingsViewModel::OnChangeName() {
    // This check is what stops an offline press, as a dimmed button still reacts. It returns
    // before the sound and the popup.
    if (!Connected()) {
        ShowOfflineToast(Localization::Translate("offline"));
        return;
    }
    Audio::Play("ChangeDisplayName");
    OpenScreen(_uiManager, "ChangeNameViewModel");
}

// Just opens the popup; nothing is deleted by this press. The connection is checked first, as for
// the name change.
void SettingsViewModel::OnDeleteAccount() {
    if (!Connected()) {
        ShowOfflineToast(Localization::Translate("offline"));
        return;
    }
    Audio::Play("GenericOK");
    OpenScreen(_uiManager, "DeleteAccountViewModel");
}

} // namespace Vorlan
