#pragma once

#include "game/economy/inventory/InventoryItem.h"
#include "game/ui/Popup.h"

#include <optional>

namespace Vorlan {

namespace ErrorCodes {
class VorlanError;
}

class CatalogContainerConfig;
class EconomyService;
class GameController;
class Image;
class LocalizedText;
class PinataEnvironment;
class ProfileService;
class UIService;
struct PinataConfig;

/// The offer made before an upgradable pinata is opened: upgrade it to the next tier for free,
/// or open it as it is.
class PinataUpgradeOptionViewModel : public Popup {
public:
    void Describe(Fields& fields) override;

    void Show(const InventoryItem& item);
    /// The upgrade button: the pinata goes, and the one it upgrades to comes.
    void OnUpgradePinata();
    void OnUpgradeSuccess(const std::string& upgradedItemID);
    /// Hides the spinner and shows the error.
    void OnRefreshFailure(const ErrorCodes::VorlanError& error);
    /// The decline button: opens the pinata as it is.
    void DeclineUpgrade();

private:
    void ShowPinata(const CatalogContainerConfig* config, Image* icon, LocalizedText* name);

    Ref<GameController> _gameController;
    Ref<EconomyService> _economyService;
    Ref<ProfileService> _profileService;
    Ref<UIService> _uiManager;
    Ref<PinataEnvironment> _pinataEnvironment;
    const CatalogContainerConfig* _containerConfig = nullptr;
    std::string _originalItemID;
    const PinataConfig* _originalPinataConfig = nullptr;
    std::optional<InventoryItem> _originalItem;

    Ref<Image> _originalIcon;
    Ref<LocalizedText> _originalName;
    Ref<Image> _upgradedIcon;
    Ref<LocalizedText> _upgradedName;
};

} // namespace Vorlan
