/*
 * Shows a pinata beside the one it upgrades to and acts on the player's choice. Accepting runs a
 * chain of requests: the upgrade returns the new item's ID, the inventory is refreshed so that
 * this ID can be found, and the upgrade animation then starts with the old look and the new item.
 * Declining unlocks the original at once. The item and its config are stored when the offer is
 * shown, and the later steps rely on them.
 */
#include "game/economy/pinata/PinataUpgradeOptionViewModel.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/Service.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/economy/pinata/PinataManager.h"
#include "game/economy/pinata/PinataUpgradeViewModel.h"
#include "game/online/ProfileService.h"
#include "game/online/VorlanError.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"
#include "game/world/GameController.h"

namespace Vorlan {

VORLAN_COMPONENT(PinataUpgradeOptionViewModel);

void PinataUpgradeOptionViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("originalIcon", _originalIcon);
    fields("originalName", _originalName);
    fields("upgradedIcon", _upgradedIcon);
    fields("upgradedName", _upgradedName);
    fields.Operation("OnUpgradePinata", this, &PinataUpgradeOptionViewModel::OnUpgradePinata);
    fields.Operation("DeclineUpgrade", this, &PinataUpgradeOptionViewModel::DeclineUpgrade);
}

void PinataUpgradeOptionViewModel::Show(const InventoryItem& item) {
    ShowPopup();
    // The item is kept by value, so DeclineUpgrade() can still unlock it after the caller's
    // reference is gone.
    _originalItem = item;
    _originalItemID = item.ID();
    _containerConfig = dynamic_cast<const CatalogContainerConfig*>(&item.GetCatalogBaseConfig());
    // This points into the catalog config and is not owned. It is kept for the upgrade animation,
    // which needs the old pinata's look after the item itself has been exchanged.
    _originalPinataConfig = _containerConfig ? _containerConfig->PinataConfig : nullptr;
    _gameController = Service<GameController>::Get();
    _economyService = Service<EconomyService>::Get();
    _profileService = Service<ProfileService>::Get();
    _uiManager = Service<UIService>::Get();
    if (_gameController)
        _pinataEnvironment = _gameController->RTEnviroments().PinataRTEnvironment();

    ShowPinata(_containerConfig, _originalIcon, _originalName);
    const CatalogBaseConfig* upgraded =
        _economyService && _containerConfig
            ? _economyService->GetItemConfig(_containerConfig->UpgradesTo)
            : nullptr;
    // A null `upgraded` passes through the cast as null, and ShowPinata() copes with that.
    ShowPinata(dynamic_cast<const CatalogContainerConfig*>(upgraded), _upgradedIcon, _upgradedName);
}

void PinataUpgradeOptionViewModel::ShowPinata(const CatalogContainerConfig* config, Image* icon,
                                              LocalizedText* name) {
    // Without a config the icon is cleared, so the sprite of an earlier offer does not stay, while
    // the name keeps its last term.
    if (icon)
        icon->SetSprite(config ? config->Icon.Get() : nullptr);
    if (name && config)
        name->SetTerm(config->ItemId);
}

void PinataUpgradeOptionViewModel::OnUpgradePinata() {
    HidePopup();
    ClientInventory* inventory = EconomyService::Inventory();
    if (!inventory)
        return;
    if (_uiManager)
        _uiManager->ShowSpinner();
    // The two callbacks part here: success continues with the new item's ID in OnUpgradeSuccess(),
    // while failure ends the chain.
    inventory->ContainersInventory().Upgrade(
        _originalItemID, {this, &PinataUpgradeOptionViewModel::OnUpgradeSuccess},
        {this, [this](const ErrorCodes::VorlanError& error) {
             // The pinata is still owned, and can be opened as it is.
             Log::Error("Could not upgrade the pinata '{}': {}", _originalItemID, error.ToString());
             // The spinner is taken down without a popup; this failure goes to the log.
             if (_uiManager)
                 _uiManager->HideSpinner();
         }});
}

void PinataUpgradeOptionViewModel::OnUpgradeSuccess(const std::string& upgradedItemID) {
    ClientInventory* inventory = EconomyService::Inventory();
    if (!inventory)
        return;
    if (_uiManager)
        _uiManager->ShowSpinner();
    // The upgrade reports just an ID. The item behind it can be looked up once the refresh has
    // brought it into the local inventory.
    inventory->RefreshInventory(
        {this,
         [this, upgradedItemID] {
             // Hiding the spinner comes before the checks below, so their early return cannot
             // leave it turning.
             if (_uiManager)
                 _uiManager->HideSpinner();
             // The inventory is fetched again, not captured, since the refresh finishes later.
             ClientInventory* refreshed = EconomyService::Inventory();
             InventoryItem* upgraded =
                 refreshed ? refreshed->ContainersInventory().Get(upgradedItemID) : nullptr;
             // The ID may still be unknown after the refresh; the animation is then skipped.
             if (!upgraded || !_originalPinataConfig || !_uiManager || !_uiManager->ViewStack())
                 return;
             if (auto* screen =
                     _uiManager->ViewStack()->GetViewModelAndPushToTop<PinataUpgradeViewModel>())
                 screen->Show(*_originalPinataConfig, *upgraded);
         }},
        {this, &PinataUpgradeOptionViewModel::OnRefreshFailure});
}

// The upgraded pinata is owned by now, but the screen cannot see it: say so rather than leave
// the player at a spinner that never ends.
void PinataUpgradeOptionViewModel::OnRefreshFailure(const ErrorCodes::VorlanError& error) {
    Log::Error("Could not refresh the inventory after an upgrade: {}", error.ToString());
    // The shared helper hides the spinner and shows the popup, just as for a failed unlock.
    PinataManager::ShowError(_uiManager, error);
}

void PinataUpgradeOptionViewModel::DeclineUpgrade() {
    HidePopup();
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    // This joins the path of a pinata that has no upgrade. Calling TryOpenPinata() instead would
    // bring the offer up again.
    if (economy && _originalItem)
        economy->PinataManager().UnlockPinata(*_originalItem);
}

} // namespace Vorlan
