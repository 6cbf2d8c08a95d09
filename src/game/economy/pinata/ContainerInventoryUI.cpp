/*
 * Shows the player's containers on a fixed row of buttons and opens the one that is pressed. While
 * enabled, the shelf listens for inventory refreshes; each one hides every button, then shows and
 * fills as many as there are containers. A button keeps its own copy of its item, which a press
 * hands to the pinata manager.
 */
#include "game/economy/pinata/ContainerInventoryUI.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/economy/pinata/PinataManager.h"
#include "game/online/ProfileService.h"

namespace Vorlan {

VORLAN_COMPONENT(OpenContainerButton);
VORLAN_COMPONENT(ContainerInventoryUI);

void OpenContainerButton::Describe(Fields& fields) {
    fields("icon", _icon);
    fields("countText", _countText);
    fields("countBadge", _countBadge);
    fields.Operation("OnPressed", this, &OpenContainerButton::OnPressed);
}

// An item whose catalog entry is not a container is refused before any field changes, so the
// button keeps what it held.
void OpenContainerButton::Init(const InventoryItem& item) {
    const auto* config = dynamic_cast<const CatalogContainerConfig*>(&item.GetCatalogBaseConfig());
    if (!config) {
        Log::Error(
            "Passed in an InventoryItem '{}' to OpenContainerButton that is not a container!",
            item.ID());
        return;
    }
    _inventoryItem = item;
    _containerConfig = config;
    if (_icon)
        _icon->SetSprite(config->Icon.Get());
    // Uses are optional: 3 left reads "x3", while an item without a number hides both the text and
    // its badge.
    const std::optional<int> uses = item.ItemInstance().RemainingUses;
    if (_countText) {
        _countText->Object().SetActive(uses.has_value());
        if (uses)
            _countText->SetText("x" + std::to_string(*uses));
    }
    if (_countBadge)
        _countBadge->SetActive(uses.has_value());
}

void OpenContainerButton::OnPressed() {
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    if (economy && _inventoryItem)
        economy->PinataManager().TryOpenPinata(*_inventoryItem);
    Audio::Play("GenericPopup");
}

void ContainerInventoryUI::Describe(Fields& fields) {
    fields("containerButtons", _containerButtons);
}

void ContainerInventoryUI::OnCreate() {
    for (const Ref<OpenContainerButton>& button : _containerButtons)
        if (button)
            button->Object().SetActive(false);
    _profileService = Service<ProfileService>::Get();
}

void ContainerInventoryUI::OnEnable() {
    // The inventory is made as start-up loads the player, which may be after the shelf.
    _clientInventory = EconomyService::Inventory();
    if (_clientInventory)
        _clientInventory->OnInventoryRefreshed.Subscribe(this,
                                                         &ContainerInventoryUI::RefreshContainers);
}

// Unsubscribes from the inventory remembered by OnEnable rather than asking the service again, so
// it is the same object that was subscribed to.
void ContainerInventoryUI::OnDisable() {
    if (_clientInventory)
        _clientInventory->OnInventoryRefreshed.Unsubscribe(this);
    _clientInventory = nullptr;
}

// Hiding everything first clears buttons left over from a longer list, and leaves the shelf empty
// when there is no inventory. With 5 buttons, 2 containers light the first two and 7 show only the
// first five. An unset button slot uses up its container instead of passing it to the next.
void ContainerInventoryUI::RefreshContainers() {
    for (const Ref<OpenContainerButton>& button : _containerButtons)
        if (button)
            button->Object().SetActive(false);
    ClientInventory* inventory = EconomyService::Inventory();
    if (!inventory)
        return;
    const std::vector<InventoryItem*> containers = inventory->ContainersInventory().GetAll();
    for (size_t k = 0; k < containers.size() && k < _containerButtons.size(); ++k)
        if (const Ref<OpenContainerButton>& button = _containerButtons[k]) {
            button->Object().SetActive(true);
            button->Init(*containers[k]);
        }
}

} // namespace Vorlan
