#pragma once

#include "game/core/network/NetworkService.h"
#include "game/ui/ViewModel.h"

namespace Vorlan {

class GraphicsController;
class ProfileService;
class ScrollRect;
class SettingsToggleButton;
class SoundController;
class Text;
class UIService;
class VibrationController;

/// The settings screen: sound, music and vibration switches, the graphics and language rows, the
/// player's id with a copy button, and the account rows, which need the online layer and sit in
/// containers that the shipped game hides. Opened from the home and in-game screens, or a tab.
class SettingsViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    Ref<Text> CurrentGraphicsText() const { return _currentGraphicsText; }

    void OnSFXAndMusicToggle(bool on);
    void OnVibrationToggle(bool on);
    void OnMusicToggle(bool) {}
    void OnChangeGraphicsButton();
    void OnChangeLanguageButton();
    void CopyIDToClipboard();
    void OnChangeName();
    void OnDeleteAccount();
    void BackButtonPressed() { ViewModel::Hide(); }
    void OnGDPRPressed() {}

    /// Shows the flag of the current language; the language popup calls it after a change.
    void UpdateFlag();
    void UpdateSocialButtons();
    void PrepareUI();
    void HideAllOnlineButtons();
    void ShowAllOnlineButtons();
    void EnableAllOnlineButtons();
    void DisableAllOnlineButtons();
    void NetworkStatusChanged(NetworkService::ConnectionType type);

    void PressedConnectWithFacebook();
    void PressedConnectWithGoogle();
    void FacebookLoginSuccess();
    void FacebookLoginError();
    void FacebookLoginFailure();
    void OnClientEntityDataSaved();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CheckConnectivityRoutine();
    Routine SpinnerTimeoutRoutine();
    bool Connected() const;
    void UpdateGraphicsText();
    void OnLanguageChanged();
    /// Shows each account row whose feature title data offers, and whose popup the game has.
    void UpdateLoginRows();

    Ref<ScrollRect> _scrollRect;
    std::vector<Ref<SceneObject>> _onlineFeatureButtons;
    std::vector<Ref<SceneObject>> _onlineFeatureContainers;
    Ref<Text> _localizedPlayerIDTag;
    Ref<Text> _playerID;
    Ref<Text> _displayNameText;
    Ref<Text> _currentGraphicsText;
    Ref<SceneObject> _profileArea;
    Ref<SceneObject> _backFromSettingsButton;
    Ref<SceneObject> _backgroundImage;
    Ref<Text> _flagImage;
    Ref<SettingsToggleButton> _musicButton;
    Ref<SettingsToggleButton> _sfxAndMusicButton;
    Ref<SettingsToggleButton> _vibrationButton;
    Ref<SettingsToggleButton> _facebookToggle;
    Ref<SettingsToggleButton> _googlePlayToggle;

    Ref<SoundController> _soundController;
    Ref<VibrationController> _vibrationController;
    Ref<UIService> _uiManager;
    Ref<NetworkService> _networkService;
    Ref<ProfileService> _profileService;
    Ref<GraphicsController> _graphicsController;
    std::string _languageCode;
    bool _subscribedToNetwork = false;
    bool _facebookHasCalledOnSuccess = false;
    bool _waitingForFacebook = false;
};

} // namespace Vorlan
