/*
 * Flips a stored on/off state on a click and makes the graphics, knob and background match it.
 * State changes pass through SetIsOnWithoutNotify to ShowState, and SetIsOn adds the notifications
 * after that, so listeners find the new state in place.
 */
#include "engine/ui/Toggle.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Vorlan {

VORLAN_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    fields("isOn", _isOn);
    fields("interactable", _interactable);
    fields("onGraphic", _onGraphic);
    fields("offGraphic", _offGraphic);
    fields("knob", _knob);
    fields("knobTravel", _knobTravel);
    fields("background", _background);
    fields("onColor", _onColor);
    fields("offColor", _offColor);
    fields("onValueChanged", _onValueChanged);
    fields("clickSound", _clickSound);
}

bool Toggle::IsInteractable() const { return _interactable && GroupsAllowInteraction(Object()); }

// Snaps to the stored state, so a new toggle does not slide into place.
void Toggle::OnCreate() { ShowState(false); }

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    SetIsOnWithoutNotify(on);
    // A copy, so that an operation may change the list while the loop runs.
    const std::vector<Callback<>> operations = _onValueChanged;
    for (const Callback<>& operation : operations)
        operation();
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    // Animates just when active and enabled; otherwise the look jumps to its end state.
    ShowState(IsActiveAndEnabled());
}

void Toggle::OnPress(const TouchEvent&) {
    if (const Ref<RectTransform> rect = Get<RectTransform>())
        rect->SetPressScale(0.95f);
}

void Toggle::OnRelease(const TouchEvent&, bool click) {
    // The scale is restored before the click check, so a press that ends without a click does not
    // leave the toggle shrunk.
    if (const Ref<RectTransform> rect = Get<RectTransform>())
        rect->SetPressScale(1);
    if (!click)
        return;
    // The sound belongs to the click, so SetIsOn called from code is silent.
    _clickSound.Play();
    SetIsOn(!_isOn);
}

void Toggle::ShowState(bool animate) {
    if (_onGraphic)
        _onGraphic->SetActive(_isOn);
    if (_offGraphic)
        _offGraphic->SetActive(!_isOn);
    if (_knob) {
        // A travel of 40 puts the knob at 20 when on and -20 when off.
        const float x = (_isOn ? 0.5f : -0.5f) * _knobTravel;
        // Stops a slide still under way, which would otherwise pull the knob against the new
        // target.
        _motion.Kill();
        if (animate)
            _motion = UITween::AnchorMoveX(*_knob, x, 0.18f).SetEase(Ease::OutBack);
        else
            _knob->SetAnchoredPosition({x, _knob->AnchoredPosition().y});
    }
    // A colour left unset for the current state leaves the background as it is.
    const std::optional<Color>& tint = _isOn ? _onColor : _offColor;
    if (_background && tint) {
        if (animate)
            UITween::Tint(*_background, *tint, 0.18f);
        else
            _background->SetColor(*tint);
    }
}

} // namespace Vorlan
