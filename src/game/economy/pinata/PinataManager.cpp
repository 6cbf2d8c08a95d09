/*
 * Checks that a container is a pinata the player still owns, then hands it to the upgrade offer or
 * unlocks it directly. The offer leads back here: declining it, or reaching the end of the upgrade
 * animation, calls the same unlock. Unlocking is asynchronous, so the spinner goes up before the
 * request and both callbacks take it down. On success the granted items go to the smash screen and
 * the inventory is refreshed.
 */
#include "game/economy/pinata/PinataManager.h"

#include "engine/base/Log.h"
#include "engine/ui/Localization.h"
#include "game/core/Service.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/economy/pinata/PinataUpgradeOptionViewModel.h"
#include "game/economy/pinata/PinataViewModel.h"
#include "game/online/ProfileService.h"
#include "game/online/VorlanError.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

namespace Vorlan {

using ClientServerShared::Economy::ContainerType;

PinataManager::PinataManager()
    : _profileService(Service<ProfileService>::Get()),
      _economyService(Service<EconomyService>::Get()) {}

void PinataManager::TryOpenPinata(const InventoryItem& item) {
    // The cast gives null for an item that is not a container, so the test below turns away both
    // that case and a container of another type.
    const auto* config = dynamic_cast<const CatalogContainerConfig*>(&item.GetCatalogBaseConfig());
    if (!config || config->ContainerType != ContainerType::Pinata) {
        Log::Error("Trying to open a pinata but a container that is not a pinata is passed in '{}'",
                   item.ID());
        return;
    }
    // A shelf button may still show a pinata that was opened since; show the shelf as it is.
    ClientInventory* inventory = EconomyService::Inventory();
    if (!inventory || !inventory->ContainersInventory().Owns(item.ID())) {
        Log::Error("Trying to open the pinata '{}' that is no longer owned", item.ID());
        if (inventory)
            inventory->RefreshedInventory();
        return;
    }
    const Ref<UIService> ui = Service<UIService>::Get();
    // The offer needs an upgradable config, the UI service, its view stack and the screen itself.
    // If one of them is missing, control falls through to the plain unlock and the pinata still
    // opens.
    if (config->Upgradable && ui && ui->ViewStack()) {
        if (auto* offer = ui->ViewStack()->GetViewModelAndPushToTop<PinataUpgradeOptionViewModel>())
            return offer->Show(item);
    }
    UnlockPinata(item);
}

void PinataManager::UnlockPinata(const InventoryItem& item) {
    ClientInventory* inventory = EconomyService::Inventory();
    const auto* config = dynamic_cast<const CatalogContainerConfig*>(&item.GetCatalogBaseConfig());
    // Returning before the spinner is shown matters, since no callback would run to hide it.
    if (!inventory || !config)
        return;
    const Ref<UIService> ui = Service<UIService>::Get();
    if (ui)
        ui->ShowSpinner();
    // The success callback captures the config pointer and not `item`, so the catalog entry must
    // outlive the request while the caller's item is not read by the callbacks.
    inventory->ContainersInventory().Unlock(
        item.ID(),
        {this,
         [config](const std::vector<InventoryItem>& granted) {
             // The UI service is looked up again because the answer comes later, when the one
             // found above may be gone.
             const Ref<UIService> ui = Service<UIService>::Get();
             if (ui && ui->ViewStack())
                 if (auto* screen = ui->ViewStack()->GetViewModelAndPushToTop<PinataViewModel>())
                     screen->Show(*config, granted);
             if (ui)
                 ui->HideSpinner();
             // The shelf shows what is left at once, and what the backend holds once it answers.
             if (ClientInventory* opened = EconomyService::Inventory()) {
                 opened->RefreshedInventory();
                 opened->RefreshInventory(nullptr, nullptr);
             }
         }},
        {this, [](const ErrorCodes::VorlanError& error) {
             // ShowError() also hides the spinner, which balances the ShowSpinner() above on the
             // failure path.
             ShowError(Service<UIService>::Get().Get(), error);
             Log::Error("Error trying to unlock the pinata");
         }});
}

void PinataManager::ShowError(UIService* ui, const ErrorCodes::VorlanError& error) {
    if (!ui)
        return;
    ui->HideSpinner();
    // An error without a message falls back to the translated generic text.
    ui->ShowErrorPopup(EconomyService::cErrorPopupTitle,
                       error.ErrorMessage.value_or(Localization::Translate("unknown-error")));
}

} // namespace Vorlan
