/*
 * Turns touches into clicks and shows whether the control responds. A press squashes the rectangle
 * through a tween; a release springs it back and, when it counts as a click, runs the bound
 * operations and then the event. Whether it responds depends on its own flag and on the canvas
 * groups above it.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vorlan {

VORLAN_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    fields("onClick", _onClick);
    fields("interactable", _interactable);
    fields("clickSound", _clickSound);
    fields("pressedScale", _pressedScale);
    fields("targetGraphic", _targetGraphic);
    fields("disabledTint", _disabledTint);
    fields.Operation("Click", this, &Button::Click);
}

void Button::OnCreate() {
    if (!_targetGraphic)
        _targetGraphic = Get<Graphic>();
    if (_targetGraphic)
        _graphicColor = _targetGraphic->GetColor();
}

bool Button::IsInteractable() const { return _interactable && GroupsAllowInteraction(Object()); }

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    LateUpdate();
}

void Button::Click() {
    if (!IsInteractable())
        return;
    _clickSound.Play();
    // A copy, since an operation may change the button.
    const std::vector<Callback<>> operations = _onClick;
    for (const Callback<>& operation : operations)
        operation();
    OnClick.Raise();
}

void Button::OnPress(const TouchEvent&) {
    _pressed = true;
    Squash(_pressedScale, 0.08f, Ease::OutQuad);
}

void Button::OnRelease(const TouchEvent&, bool click) {
    _pressed = false;
    Squash(1, 0.35f, Ease::OutBack);
    if (click)
        Click();
}

// Starts from the current press scale, so a release that comes when the press has only reached
// 0.95 springs back from there without a jump. The old tween is killed first, or two would write
// the same scale.
void Button::Squash(float to, float seconds, Ease ease) {
    _squash.Kill();
    const Ref<RectTransform> rect = Get<RectTransform>();
    if (!rect)
        return;
    _squash = Tween::Value(*this, rect->PressScale(), to, seconds, [rect](float scale) {
                  if (rect)
                      rect->SetPressScale(scale);
              }).SetEase(ease);
}

// The tween that would restore the scale is killed here, so the full size is set directly.
void Button::OnDisable() {
    _pressed = false;
    _squash.Kill();
    if (const Ref<RectTransform> rect = Get<RectTransform>())
        rect->SetPressScale(1);
}

// Polled, since a group above can change without telling the button. It acts only on a change;
// otherwise the tint would multiply into the colour again on each call.
void Button::LateUpdate() {
    const bool interactable = IsInteractable();
    if (interactable == _shownInteractable || !_targetGraphic)
        return;
    _shownInteractable = interactable;
    if (interactable) {
        _targetGraphic->SetColor(_graphicColor);
    } else {
        _graphicColor = _targetGraphic->GetColor();
        _targetGraphic->SetColor(_graphicColor * _disabledTint);
    }
}

} // namespace Vorlan
