/*
 * Draws one character card in an open or a locked look and reacts to presses on it. Init stores
 * the catalog entry and the callback, then runs Refresh, which asks the characters inventory about
 * ownership and goes through InitOpen or InitLocked into ShowLook. OnPressed asks the inventory
 * again instead of relying on the look last drawn, and the callback runs only for an owned
 * character. Selection is set apart from this through SetActive, so a Refresh leaves it as it was.
 */
#include "game/economy/equipment/CharacterSelectButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(CharacterSelectButton);

namespace {

/// The cards a character needs for its next level, shown against those the player has.
constexpr int cCardsForUpgrade = 10;
const Color cLockedTint{0.75f, 0.75f, 0.75f, 1};

} // namespace

void CharacterSelectButton::Describe(Fields& fields) {
    fields("cardsIcon", _cardsIcon);
    fields("lockedIcon", _lockedIcon);
    fields("selectedColor", _selectedColor);
    fields("unselectedColor", _unselectedColor);
    fields("statusBarColor", _statusBarColor);
    fields("statusBarLockedColor", _statusBarLockedColor);
    fields("lockedText", _lockedText);
    fields("upgradeText", _upgradeText);
    fields("characterImage", _characterImage);
    fields("greyscaleEffect", _greyscaleEffect);
    fields("statusBarBG", _statusBarBG);
    fields("statusIcon", _statusIcon);
    fields("selectedBadge", _selectedBadge);
    fields.Operation("OnPressed", this, &CharacterSelectButton::OnPressed);
}

IInventory* CharacterSelectButton::CharacterInventory() {
    ClientInventory* inventory = EconomyService::Inventory();
    return inventory ? &inventory->CharactersInventory() : nullptr;
}

void CharacterSelectButton::Init(const CatalogCharacterConfig& config,
                                 Callback<CharacterSelectButton&> onPressedCallback) {
    // Only the address is kept, so the catalog entry has to outlive the card. While it is null,
    // Refresh does nothing and a press counts as one on a locked card.
    _characterConfig = &config;
    _onPressedCallback = std::move(onPressedCallback);
    _bgImage = Get<Image>();
    if (_characterImage)
        _characterImage->SetSprite(config.Icon);
    Refresh();
}

void CharacterSelectButton::Refresh() {
    if (!_characterConfig)
        return;
    IInventory* characters = CharacterInventory();
    // Get is asked only after Owns has said yes; a missing inventory and an unowned character both
    // end as null and give the locked look.
    InventoryItem* item = characters && characters->Owns(_characterConfig->ItemId)
                              ? characters->Get(_characterConfig->ItemId)
                              : nullptr;
    if (item)
        InitOpen(*item);
    else
        InitLocked();
}

void CharacterSelectButton::InitOpen(const InventoryItem& item) {
    ShowLook(true);
    if (_upgradeText) {
        // An item with 4 remaining uses reads "4/10"; one that carries no count leaves the left
        // side blank.
        const std::optional<int>& uses = item.ItemInstance().RemainingUses;
        _upgradeText->SetText(
            fmt::format("{0}/{1}", uses ? std::to_string(*uses) : "", cCardsForUpgrade));
    }
}

void CharacterSelectButton::InitLocked() { ShowLook(false); }

void CharacterSelectButton::ShowLook(bool open) {
    _open = open;
    if (_characterImage)
        _characterImage->SetColor(open ? Color::White : cLockedTint);
    if (_statusIcon)
        _statusIcon->SetSprite(open ? _cardsIcon : _lockedIcon);
    if (_greyscaleEffect)
        _greyscaleEffect->SetAmount(open ? 0 : 1);
    if (_statusBarBG)
        _statusBarBG->SetColor(open ? _statusBarColor : _statusBarLockedColor);
    if (_lockedText)
        _lockedText->SetActive(!open);
    if (_upgradeText)
        _upgradeText->Object().SetActive(open);
}

// Touches the colour and the badge only. Whether the scene object itself is active is a separate
// state, which the character list uses to hide spare cards.
void CharacterSelectButton::SetActive(bool selected) {
    if (_bgImage)
        _bgImage->SetColor(selected ? _selectedColor : _unselectedColor);
    if (_selectedBadge)
        _selectedBadge->SetActive(selected);
}

void CharacterSelectButton::OnPressed() {
    // A second press can land while the last punch is still swinging. Going back to scale 1 first
    // keeps the card from settling at a size caught in mid-swing.
    Tween::KillAll(Object());
    Object().SetLocalScale(1);
    const IInventory* characters = CharacterInventory();
    if (_characterConfig && characters && characters->Owns(_characterConfig->ItemId)) {
        Tween::PunchScale(Object(), Vector3::One * -0.05f, 0.5f, 7, 1);
        Audio::Play("GenericWhoosh");
        _onPressedCallback(*this);
        return;
    }
    Tween::PunchScale(Object(), Vector3::One * -0.02f, 0.5f, 7, 1);
    if (_statusIcon) {
        SceneObject& icon = _statusIcon->Object();
        Tween::KillAll(icon);
        // The same reset for the lock: the punch swings around the rotation it starts from, so it
        // has to start upright.
        icon.SetLocalRotation({});
        Tween::PunchRotation(icon, {0, 0, 20}, 1, 5, 1).SetEase(Ease::OutElastic);
    }
    Audio::Play("HourGlassWiggle");
}

} // namespace Vorlan
