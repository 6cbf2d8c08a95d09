/*
 * Gives UI objects small independent behaviours: a two-state button, an entrance tween, pulsing
 * opacity and scale, a width that follows text, and a scroll reset. They share no state with each
 * other; each acts on its own object or on references named in `Describe`. The two pulses are
 * computed from the clock and not accumulated, so components with equal speeds stay in step.
 */
#include "game/ui/widgets/Widgets.h"

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(ToggleButton);
VORLAN_COMPONENT(AnimateOnEnable);
VORLAN_COMPONENT(TextFlash);
VORLAN_COMPONENT(TextScaleWave);
VORLAN_COMPONENT(WidthFromText);
VORLAN_COMPONENT(ResetScrollPanel);

void ToggleButton::Describe(Fields& fields) {
    fields("activeSprite", _activeSprite);
    fields("inactiveSprite", _inactiveSprite);
    fields("activeByDefault", _activeByDefault);
    fields.Operation("OnButtonPressed", this, &ToggleButton::OnButtonPressed);
}

void ToggleButton::OnCreate() {
    // Replaces the field's initial value, and draws the state without raising `OnToggled`.
    _buttonActive = _activeByDefault;
    UpdateLook();
}

void ToggleButton::UpdateLook() {
    const Ref<Image> image = Get<Image>();
    if (!image)
        return;
    // With no sprite for the state, the image keeps the one it has and only the opacity tells the
    // states apart.
    if (Sprite* sprite = _buttonActive ? _activeSprite : _inactiveSprite)
        image->SetSprite(sprite);
    image->SetColor(Color::White.WithAlpha(_buttonActive ? 1 : 0.5f));
}

void ToggleButton::SetButtonActive(bool active) {
    _buttonActive = active;
    UpdateLook();
}

void ToggleButton::OnButtonPressed() {
    _buttonActive = !_buttonActive;
    // State and look change before the event, so a listener that reads `ButtonActive` gets the new
    // value.
    UpdateLook();
    OnToggled.Raise(_buttonActive);
}

void AnimateOnEnable::Describe(Fields& fields) {
    fields("duration", _duration);
    fields("startDelay", _startDelay);
    fields("startScale", _startScale);
    fields("easeType", _easeType);
    fields("fadeIn", _fadeIn);
    fields("fadeDuration", _fadeDuration);
}

void AnimateOnEnable::OnEnable() {
    // Set at once and not after the delay, so the object waits at its starting scale until the
    // tween begins.
    Object().SetLocalScale(_startScale);
    Tween::Scale(Object(), 1, _duration).SetEase(_easeType).SetDelay(_startDelay);
    if (!_fadeIn)
        return;
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    if (!group) {
        Log::Error("Trying to fade in on object that has no canvas group");
        return;
    }
    // The group is hidden straight away, and the fade shares the scale tween's delay so that both
    // start together.
    group->SetAlpha(0);
    UITween::Fade(*group, 1, _fadeDuration).SetDelay(_startDelay);
}

void TextFlash::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("minAlpha", _minAlpha);
    fields("text", _text);
}

void TextFlash::Update() {
    if (!_text)
        return;
    // Moves the sine from -1..1 to 0..1. With a minimum of 0.3, a wave of 0 gives alpha 0.3, 0.5
    // gives 0.65 and 1 gives 1.
    const float wave = std::sin(float(Time::Now()) * _speed) * 0.5f + 0.5f;
    _text->SetAlpha(_minAlpha + (1 - _minAlpha) * wave);
}

void TextScaleWave::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("amount", _amount);
    fields("text", _text);
}

void TextScaleWave::Update() {
    // Without a text, the component scales its own object. An amount of 0.3 swings the scale
    // between 0.7 and 1.3.
    SceneObject& target = _text ? _text->Object() : Object();
    target.SetLocalScale(1 + std::sin(float(Time::Now()) * _speed) * _amount);
}

void WidthFromText::Describe(Fields& fields) {
    fields("text", _text);
    fields("rectTransform", _rectTransform);
}

void WidthFromText::OnStart() {
    // Looks on its own object only for what was not assigned, so assigned references win.
    if (!_text)
        _text = Get<Text>();
    if (!_rectTransform)
        _rectTransform = Get<RectTransform>();
}

void WidthFromText::LateUpdate() {
    if (_text && _rectTransform)
        _rectTransform->SetWidth(_text->PreferredWidth());
}

void ResetScrollPanel::Describe(Fields& fields) {
    fields("scroll", _scroll);
    fields.Operation("Reset", this, &ResetScrollPanel::Reset);
}

void ResetScrollPanel::OnCreate() { Reset(); }

void ResetScrollPanel::OnEnable() {
    Reset();
    Log::Info("CalledOnEnable");
}

void ResetScrollPanel::Reset() {
    // A normalised position of 1 is the top of the list.
    if (_scroll)
        _scroll->SetVerticalNormalizedPosition(1);
}

} // namespace Vorlan
