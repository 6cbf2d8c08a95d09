#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

class CharacterSelectButton;
class EconomyConfig;
class EquipmentCharacterDisplay;
class ProfileService;

/// The equipment screen's list of characters: one card per character of the catalog, in the
/// catalog's order. It marks the one the player wears, and picking an owned one wears it: it is
/// saved, the player's character in the store changes into it and the avatar is drawn again.
class CharacterSelectUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(EquipmentCharacterDisplay& characterDisplay);
    /// Shows which characters are owned and selects the one that is worn.
    void Refresh();
    void OnCharacterPressed(CharacterSelectButton& button);

    Ref<CharacterSelectButton> ActiveButton() const { return _activeButton; }
    const std::vector<Ref<CharacterSelectButton>>& Buttons() const { return _buttons; }

private:
    std::vector<Ref<CharacterSelectButton>> _buttons;
    const EconomyConfig* _economyConfig = nullptr;
    Ref<EquipmentCharacterDisplay> _characterDisplay;
    Ref<ProfileService> _profileService;
    Ref<CharacterSelectButton> _activeButton;
};

} // namespace Vorlan
