/*
 * Offers the quality levels as buttons and applies the pressed one through `GraphicsController`.
 * Showing the popup connects the buttons first and colours them second; a press changes the level
 * and then has the popup recolour them all. The highlight is worked out from the controller's
 * level each time, so there is no separate selection to keep in step.
 */
#include "game/device/GraphicsPopupViewModel.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/device/VibrationController.h"

namespace Vorlan {

VORLAN_COMPONENT(GraphicsPopupViewModel);
VORLAN_COMPONENT(GraphicsButton);

void GraphicsPopupViewModel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("ultraGraphicsButton", _ultraGraphicsButton);
    fields("graphicsButtons", _graphicsButtons);
    fields.Operation("ShowPopup", this, &GraphicsPopupViewModel::ShowPopup);
    fields.Operation("HidePopup", this, &GraphicsPopupViewModel::HidePopup);
}

void GraphicsPopupViewModel::ShowPopup() {
    _graphicsController = Service<GraphicsController>::Get();
    // The popup offers the levels up to High.
    if (_ultraGraphicsButton)
        _ultraGraphicsButton->Object().SetActive(false);
    // Must come before `UpdateStates`: a button compares itself with the controller that `Init`
    // looks up, and without one it would be drawn as off.
    InitButtons();
    UpdateStates();
    Popup::ShowPopup();
}

void GraphicsPopupViewModel::InitButtons() {
    // Empty entries in the list are skipped.
    for (const Ref<GraphicsButton>& button : _graphicsButtons)
        if (button)
            button->Init(*this);
}

void GraphicsPopupViewModel::UpdateStates() {
    for (const Ref<GraphicsButton>& button : _graphicsButtons)
        if (button)
            button->UpdateButtonStates();
}

void GraphicsButton::Describe(Fields& fields) {
    fields("buttonGraphicsQuality", _buttonGraphicsQuality);
    fields("buttonText", _buttonText);
    fields("buttonImage", _buttonImage);
    fields("on", _on);
    fields("off", _off);
    fields.Operation("OnPressed", this, &GraphicsButton::OnPressed);
}

void GraphicsButton::Init(GraphicsPopupViewModel& viewmodel) {
    _graphicsPopupViewmodel = &viewmodel;
    // Looked up again on each showing, so a service that registered since the last one is found.
    _graphicsController = Service<GraphicsController>::Get();
    _vibrationController = Service<VibrationController>::Get();
}

void GraphicsButton::UpdateButtonStates() {
    // With the level at Medium, the button set to Medium takes `_on` and the others `_off`.
    // Without a controller every button takes `_off`.
    const bool current = _graphicsController &&
                         _graphicsController->GraphicsQualityLevel() == _buttonGraphicsQuality;
    if (_buttonImage)
        _buttonImage->SetColor(current ? _on : _off);
}

void GraphicsButton::OnPressed() {
    // The level changes before the redraw, which reads it back; the other way round the old button
    // would stay lit.
    if (_graphicsController)
        _graphicsController->SetGraphicsQuality(_buttonGraphicsQuality);
    // Goes through the popup and not just this button, because the previously lit one has to go
    // dark too.
    if (_graphicsPopupViewmodel)
        _graphicsPopupViewmodel->UpdateStates();
    Audio::Play("GenericOK");
    if (_vibrationController)
        _vibrationController->ButtonVibration();
}

} // namespace Vorlan
