/*
 * Runs the equipment page and the picture in which its character turns. The first Show joins the
 * character list to the display; after that, showing and hiding just switch the display's
 * rendering and refresh the list. The same switch follows the component's enabling and disabling,
 * so the preview has two ways on and two ways off. A texture handed to SwitchRenderTexture goes
 * into the raw image, which the picture component crops anew in each LateUpdate, while sideways
 * drags go to the display as spin.
 */
#include "game/economy/equipment/EquipmentViewModel.h"

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Service.h"
#include "game/economy/equipment/CharacterSelectUI.h"
#include "game/economy/equipment/EquipmentCharacterDisplay.h"
#include "game/world/GameController.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(EquipmentViewModel);
VORLAN_COMPONENT(EquipmentPreviewPicture);

void EquipmentViewModel::Describe(Fields& fields) {
    fields("selectUI", _selectUI);
    fields("characterDisplay", _characterDisplay);
    fields("characterRenderImage", _characterRenderImage);
    fields.Operation("Show", this, &EquipmentViewModel::Show);
    fields.Operation("Hide", this, &EquipmentViewModel::Hide);
}

void EquipmentViewModel::Show() {
    ViewModel::Show();
    if (!_initiated) {
        _initiated = true;
        _gameController = Service<GameController>::Get();
        if (_selectUI && _characterDisplay)
            _selectUI->Init(*_characterDisplay);
        if (_characterDisplay)
            _characterDisplay->Init();
    }
    if (_characterDisplay)
        _characterDisplay->RenderEquipmentMenu(true);
    Refresh();
}

void EquipmentViewModel::Hide() {
    ViewModel::Hide();
    if (_characterDisplay)
        _characterDisplay->RenderEquipmentMenu(false);
}

void EquipmentViewModel::Refresh() {
    if (_selectUI)
        _selectUI->Refresh();
}

void EquipmentViewModel::SwitchRenderTexture(std::shared_ptr<RenderTexture> texture) {
    // A null texture is refused before the image is touched, so the picture keeps the one it had.
    if (!texture) {
        Log::Error("NULL rendertexture passed into EquipmentViewModel");
        return;
    }
    if (_characterRenderImage)
        _characterRenderImage->SetRenderTexture(std::move(texture));
}

// The menu shows and hides its pages by hiding the whole strip, as when a game begins, without
// telling them; the preview draws only while its page can be seen.
void EquipmentViewModel::OnEnable() {
    // Until the first Show has run, the display has not had its Init, so enabling the page early
    // must not start the rendering.
    if (_initiated && _characterDisplay)
        _characterDisplay->RenderEquipmentMenu(true);
}

void EquipmentViewModel::OnDisable() {
    if (_characterDisplay)
        _characterDisplay->RenderEquipmentMenu(false);
}

void EquipmentPreviewPicture::Describe(Fields& fields) {
    fields("characterDisplay", _characterDisplay);
}

bool EquipmentPreviewPicture::CanDrag(Vector2 canvasDelta) const {
    // A tie is refused: a move of (6, -4) turns the character, while (3, 5) and (4, 4) do not.
    return std::abs(canvasDelta.x) > std::abs(canvasDelta.y);
}

void EquipmentPreviewPicture::OnDrag(const TouchEvent& touch) {
    // Pixels become canvas units here, so 40 pixels at 0.5 units each spin by 20, whatever the
    // screen's resolution.
    if (_characterDisplay)
        _characterDisplay->SpinBy(touch.screenDelta.x * touch.unitsPerPixel);
}

void EquipmentPreviewPicture::LateUpdate() {
    const Ref<RawImage> image = Get<RawImage>();
    const Ref<RectTransform> rect = Get<RectTransform>();
    const std::shared_ptr<RenderTexture>& texture = image ? image->GetRenderTexture() : nullptr;
    // A rect without width or height would make the proportions below zero or a division by zero.
    if (!texture || !rect || rect->Size().x <= 0 || rect->Size().y <= 0)
        return;
    // Cut the texture to the picture's proportions: evenly from the sides, and more from the
    // bottom than the top, so that a short picture keeps the character's head.
    const float picture = rect->Size().x / rect->Size().y;
    const float drawn = float(texture->Width()) / float(texture->Height());
    const Vector2 shown =
        picture < drawn ? Vector2(picture / drawn, 1) : Vector2(1, drawn / picture);
    // For a square texture, a 300 by 400 picture shows (0.75, 1) from corner (0.125, 0). A 400 by
    // 200 one shows (1, 0.5) from (0, 0.375), losing 0.375 at the bottom and 0.125 at the top.
    const Vector2 corner = (Vector2(1, 1) - shown) * Vector2(0.5f, 0.75f);
    image->SetUVRect({corner, corner + shown});
}

} // namespace Vorlan
