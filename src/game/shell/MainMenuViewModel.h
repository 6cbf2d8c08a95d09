#pragma once

#include "game/ui/ViewModel.h"

namespace Vorlan {

class AvatarDisplay;
class Button;
class ContainerInventoryUI;
class DataStore;
class GameController;
class LocalizedText;
class NetworkService;
class ProfileService;
class SoundController;
class Text;
class UIService;

/// The home screen, the Play tab's page: the player's avatar, level and name, the buttons for
/// Play, settings, daily rewards and mail, and the shelf of pinatas to open.
class MainMenuViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void ShowDailyRewardsButton(bool show);
    Ref<Vorlan::AvatarDisplay> AvatarDisplay() const { return _avatarDisplay; }

    void OnPlayPressed();
    void OnSettingsPressed();
    void OnDailyRewardPressed();
    void OnDevMessagesPressed();
    void OnStorePressed() {}

private:
    void OnCreate() override;
    void OnStart() override;
    bool Online() const;
    /// Shown when the title data turns mail on and the game has the mail popup.
    void ShowMailButton();
    void ShowDisplayName();

    Ref<Vorlan::AvatarDisplay> _avatarDisplay;
    Ref<LocalizedText> _levelText;
    Ref<Text> _displayNameText;
    Ref<Button> _storeButton;
    Ref<Button> _settingsButton;
    Ref<Button> _dailyRewardsButton;
    Ref<Button> _devMessagesButton;
    Ref<ContainerInventoryUI> _containerInventory;

    Ref<UIService> _uiManager;
    Ref<GameController> _gameController;
    Ref<SoundController> _soundController;
    Ref<DataStore> _datastore;
    Ref<ProfileService> _profileService;
    Ref<NetworkService> _networkService;
};

/// The Events tab's page, which has nothing on it yet.
class EventsViewModel : public ViewModel {
public:
    void Show() override { ViewModel::Show(); }

private:
    void OnStart() override;

    Ref<GameController> _gameController;
};

} // namespace Vorlan
