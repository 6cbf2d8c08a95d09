#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

namespace Vorlan {

class CatalogCharacterConfig;
class Greyscale;
class Image;
class IInventory;
class InventoryItem;
class Sprite;
class Text;

/// One card of the equipment screen's character list: the character's portrait with a status bar
/// below it, open with its card count when the player owns the character and greyed out with a
/// lock when not. Pressing an owned card picks its character; a locked one only wiggles its lock.
class CharacterSelectButton : public Component {
public:
    void Describe(Fields& fields) override;

    const CatalogCharacterConfig* CharacterConfig() const { return _characterConfig; }

    void Init(const CatalogCharacterConfig& config,
              Callback<CharacterSelectButton&> onPressedCallback);
    /// Shows whether the player owns the character now.
    void Refresh();
    void InitOpen(const InventoryItem& item);
    void InitLocked();
    /// The selected or unselected look of the card.
    void SetActive(bool selected);
    void OnPressed();

    /// Whether the card shows its open look.
    bool IsOpen() const { return _open; }

private:
    /// The characters inventory of the local player, or null before it is set up.
    static IInventory* CharacterInventory();
    /// The parts that the open and the locked looks share.
    void ShowLook(bool open);

    Asset<Sprite> _cardsIcon;
    Asset<Sprite> _lockedIcon;
    Color _selectedColor = Color::White;
    Color _unselectedColor = Color::White;
    Color _statusBarColor = Color::White;
    Color _statusBarLockedColor = Color::White;
    Ref<SceneObject> _lockedText;
    Ref<Text> _upgradeText;
    Ref<Image> _characterImage;
    Ref<Greyscale> _greyscaleEffect;
    Ref<Image> _statusBarBG;
    Ref<Image> _statusIcon;
    /// Shown on the selected card only; optional.
    Ref<SceneObject> _selectedBadge;

    const CatalogCharacterConfig* _characterConfig = nullptr;
    Ref<Image> _bgImage;
    Callback<CharacterSelectButton&> _onPressedCallback;
    bool _open = false;
};

} // namespace Vorlan
