/*
 * Ties the character cards to the catalog, the inventory and the preview. Init deals catalog
 * entries out to the cards and has to run first, since it gives each card its config and its
 * callback. Refresh redraws ownership and takes the selection from the equipped item, while
 * OnCharacterPressed goes the other way and makes the pressed card's character the equipped one.
 * Both keep _activeButton as the one card marked as selected.
 */
#include "game/economy/equipment/CharacterSelectUI.h"

#include "engine/base/Log.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/core/player/ClientPlayerInfo.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/EconomyConfig.h"
#include "game/economy/EconomyService.h"
#include "game/economy/equipment/CharacterSelectButton.h"
#include "game/economy/equipment/EquipmentCharacterDisplay.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/online/ProfileService.h"
#include "game/social/avatars/AvatarService.h"
#include "game/store/characters/Character.h"
#include "game/store/player/PlayerController.h"

namespace Vorlan {

VORLAN_COMPONENT(CharacterSelectUI);

void CharacterSelectUI::Describe(Fields& fields) { fields("buttons", _buttons); }

void CharacterSelectUI::Init(EquipmentCharacterDisplay& characterDisplay) {
    _characterDisplay = &characterDisplay;
    const ConfigFinder* finder = ConfigFinder::Instance();
    _economyConfig = finder ? finder->EconomyConfig() : nullptr;
    _profileService = Service<ProfileService>::Get();
    size_t index = 0;
    const size_t characters = _economyConfig ? _economyConfig->CatalogCharacters.size() : 0;
    if (_economyConfig)
        for (const auto& [id, config] : _economyConfig->CatalogCharacters) {
            // With 3 cards and 5 characters the error is logged twice, and the last two characters
            // get no card.
            if (index >= _buttons.size()) {
                Log::Error("NEEDS FIX! Not enough buttons '{0}' for the amount of characters '{1}'",
                           _buttons.size(), characters);
            } else if (const Ref<CharacterSelectButton>& button = _buttons[index];
                       button && config) {
                button->Init(*config, {this, &CharacterSelectUI::OnCharacterPressed});
            }
            // Counts on even when the card or the config is null, so a gap does not shift the
            // later characters to other cards.
            ++index;
        }
    // With 8 cards and 5 characters, cards 5 to 7 are switched off. Without an economy config the
    // count is 0 and the whole row is hidden.
    for (size_t unused = characters; unused < _buttons.size(); ++unused)
        if (_buttons[unused])
            _buttons[unused]->Object().SetActive(false);
}

void CharacterSelectUI::Refresh() {
    for (const Ref<CharacterSelectButton>& button : _buttons)
        if (button && button->Object().IsActive())
            button->Refresh();
    ClientInventory* inventory = EconomyService::Inventory();
    if (!inventory)
        return;
    const std::vector<InventoryItem*> equipped = inventory->CharactersInventory().GetEquipedItems();
    // With nothing equipped, the earlier selection and the preview stay as they are.
    if (equipped.empty())
        return;
    for (const Ref<CharacterSelectButton>& button : _buttons) {
        if (!button || !button->Object().IsActive() || !button->CharacterConfig() ||
            button->CharacterConfig()->ItemId != equipped.front()->ID())
            continue;
        // The old mark is cleared only when the selection moves to another card, so at most one
        // card stays marked.
        if (_activeButton && _activeButton != button)
            _activeButton->SetActive(false);
        button->SetActive(true);
        _activeButton = button;
        if (_characterDisplay)
            _characterDisplay->ShowCharacter(*button->CharacterConfig());
    }
}

// Ownership is not checked here: the card calls back only for an owned character, and any other
// caller has to make sure of that first.
void CharacterSelectUI::OnCharacterPressed(CharacterSelectButton& button) {
    // Clearing comes before marking, so pressing the card that is already selected leaves it
    // selected.
    if (_activeButton)
        _activeButton->SetActive(false);
    _activeButton = &button;
    button.SetActive(true);
    const CatalogCharacterConfig* config = button.CharacterConfig();
    if (!config)
        return;
    if (_characterDisplay)
        _characterDisplay->ShowCharacter(*config);
    if (ClientInventory* inventory = EconomyService::Inventory())
        inventory->CharactersInventory().Equip(config->ItemId);
    const Ref<PlayerController> player = Service<PlayerController>::Get();
    if (const Ref<Character> character = player ? player->Character() : nullptr)
        character->EquipItem(*config);
    // The portrait shows what the player wears.
    if (const Ref<AvatarService> avatars = Service<AvatarService>::Get())
        avatars->ForceRenderOfAvatar(ClientPlayerInfo::TitlePlayerID(), nullptr);
}

} // namespace Vorlan
