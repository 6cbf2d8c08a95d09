#pragma once

#include "engine/ui/TouchTarget.h"
#include "game/ui/ViewModel.h"

#include <memory>

namespace Vorlan {

class CharacterSelectUI;
class EquipmentCharacterDisplay;
class GameController;
class RawImage;
class RenderTexture;

/// The Equipment tab's page, where the player picks the character to play: the list of
/// characters, and the picked one's name and turning 3D model.
class EquipmentViewModel : public ViewModel {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void Refresh();
    /// Shows what the 3D preview's camera draws.
    void SwitchRenderTexture(std::shared_ptr<RenderTexture> texture);

    Ref<CharacterSelectUI> SelectUI() const { return _selectUI; }
    Ref<EquipmentCharacterDisplay> CharacterDisplay() const { return _characterDisplay; }
    Ref<RawImage> CharacterRenderImage() const { return _characterRenderImage; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<CharacterSelectUI> _selectUI;
    Ref<EquipmentCharacterDisplay> _characterDisplay;
    Ref<RawImage> _characterRenderImage;
    Ref<GameController> _gameController;
    bool _initiated = false;
};

/// The equipment preview's picture: it turns the character with sideways swipes (the page strip
/// still takes the swipes that start elsewhere), and shows as much of the texture as fits without
/// stretching it, however tall the screen leaves the picture.
class EquipmentPreviewPicture : public Component, public TouchTarget {
public:
    void Describe(Fields& fields) override;

    bool CanDrag(Vector2 canvasDelta) const override;
    void OnDrag(const TouchEvent& touch) override;

protected:
    void LateUpdate() override;

private:
    Ref<EquipmentCharacterDisplay> _characterDisplay;
};

} // namespace Vorlan
