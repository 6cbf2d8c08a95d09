/*
 * Runs two settings widgets: a switch whose state, colour and term change together, and a button
 * group that slides sideways. A press on the switch flips `_toggled` and raises `OnToggled`, while
 * the Show methods set state and look from code without raising it, so a screen can mirror a
 * stored setting without setting off its own handler. The sliding group ignores presses until
 * `OnStart` has found its RectTransform.
 */
#include "game/shell/SettingsWidgets.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"

namespace Vorlan {

VORLAN_COMPONENT(SettingsToggleButton);
VORLAN_COMPONENT(SettingsButton);

namespace {

constexpr std::string_view cSettingsTween = "SettingsTween";

} // namespace

void SettingsToggleButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("textLocalize", _textLocalize);
    fields("image", _image);
    fields("on", _on);
    fields("off", _off);
    fields("error", _error);
    fields("onKey", _onKey);
    fields("offKey", _offKey);
    fields("errorKey", _errorKey);
    fields("toggled", _toggled);
    fields.Operation("OnPressed", this, &SettingsToggleButton::OnPressed);
}

void SettingsToggleButton::ShowLook(Color color, const Term& term) {
    if (_image)
        _image->SetColor(color);
    if (_textLocalize && !term.Empty())
        _textLocalize->SetTerm(term.name);
}

void SettingsToggleButton::OnPressed() {
    _toggled = !_toggled;
    // Listeners run before the look is chosen, and the next line reads `_toggled` again, so a
    // listener that calls `ShowActive` or `ShowInActive` decides what is shown.
    OnToggled.Raise(_toggled);
    ShowLook(_toggled ? _on : _off, _toggled ? _onKey : _offKey);
    Audio::Play("GenericWhoosh");
}

void SettingsToggleButton::ShowActive() {
    ShowLook(_on, _onKey);
    _toggled = true;
}

void SettingsToggleButton::ShowInActive() {
    ShowLook(_off, _offKey);
    _toggled = false;
}

void SettingsToggleButton::ShowError() {
    ShowLook(_error, _errorKey);
    _toggled = false;
    Audio::Play("GenericError");
}

void SettingsButton::Describe(Fields& fields) {
    fields("closedX", _closedX);
    fields("openX", _openX);
    fields("buttonsHolder", _buttonsHolder);
    fields("gdprButton", _gdprButton);
    fields("featuresConfig", _featuresConfig);
    fields.Operation("OnSettingsPressed", this, &SettingsButton::OnSettingsPressed);
}

void SettingsButton::OnStart() {
    const LocalFeatureLocksConfig* locks = _featuresConfig.Get();
    // A missing config hides the button too; it stays only when the config exists and its flag is
    // set.
    if (_gdprButton && !(locks && locks->GDPRButton))
        _gdprButton->SetActive(false);
    _rectTransform = Get<RectTransform>();
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition({_closedX, 0});
}

void SettingsButton::OnSettingsPressed() {
    if (!_rectTransform)
        return;
    // A press in mid-slide drops the running tween, and the new one starts from the current x, so
    // two tweens never pull at the same position.
    Tween::KillAll(cSettingsTween);
    // A holder 200 wide opens to 245; without a holder the group opens to 45.
    const float target =
        _open ? _closedX : (_buttonsHolder ? _buttonsHolder->SizeDelta().x : 0) + 45;
    const Ref<RectTransform> rect = _rectTransform;
    Tween::Value(*rect, rect->AnchoredPosition().x, target, 0.3f,
                 [rect](float x) {
                     if (rect)
                         rect->SetAnchoredPosition({x, 0});
                 })
        .SetEase(Ease::OutQuad)
        .SetId(std::string(cSettingsTween));
    _open = !_open;
}

} // namespace Vorlan
