/*
 * Turns touches on a track into a value, and the value into anchors for the fill and the handle. A
 * press or drag runs through MoveTo and SetNormalizedValue to SetValue, which cleans and stores
 * the number, places the parts, then notifies. LateUpdate works from the stored value alone, so
 * changes from code and from touch show alike.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vorlan {

VORLAN_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    fields("minValue", _minValue);
    fields("maxValue", _maxValue);
    fields("value", _value);
    fields("wholeNumbers", _wholeNumbers);
    fields("interactable", _interactable);
    fields("direction", _direction);
    fields("fillRect", _fillRect);
    fields("handleRect", _handleRect);
    fields("onValueChanged", _onValueChanged);
}

// Sorting the bounds first lets a range run backwards, with minValue above maxValue, and still
// gives Clamp an ordered pair.
float Slider::Clean(float value) const {
    const float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
    value = Clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    value = Clean(value);
    if (value == _value)
        return;
    _value = value;
    // The parts move before the callbacks run, so a listener finds fill and handle already at the
    // new value.
    LateUpdate();
    // Iterating over a copy keeps the loop valid if an operation changes the list.
    const std::vector<Callback<>> operations = _onValueChanged;
    for (const Callback<>& operation : operations)
        operation();
    OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clean(value);
    LateUpdate();
}

void Slider::SetRange(float min, float max) {
    _minValue = min, _maxValue = max;
    // Cleans the old value against the new bounds: 5 in a range cut to 0..3 becomes 3 and
    // notifies, while 2 stays and notifies nobody.
    SetValue(_value);
}

float Slider::NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(_minValue, _maxValue, Clamp01(t))); }

void Slider::OnPress(const TouchEvent& touch) {
    if (_interactable && GroupsAllowInteraction(Object()))
        MoveTo(touch.screenPosition);
}

void Slider::OnDrag(const TouchEvent& touch) { OnPress(touch); }

void Slider::MoveTo(Vector2 screenPixels) {
    const Ref<RectTransform> track = Get<RectTransform>();
    if (!track)
        return;
    const Vector2 local = track->ScreenToLocal(screenPixels);
    const Rect box = track->LocalRect();
    const bool horizontal =
        _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    // The floor on the size avoids dividing by zero on a collapsed track. With min.x -100, width
    // 200 and a touch at local x 50, t is 0.75, or 0.25 from right to left.
    float t = horizontal ? (local.x - box.min.x) / std::max(box.Width(), 1e-3f)
                         : (local.y - box.min.y) / std::max(box.Height(), 1e-3f);
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::LateUpdate() {
    const float t = NormalizedValue();
    const bool horizontal =
        _direction == Direction::LeftToRight || _direction == Direction::RightToLeft;
    const bool reversed =
        _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    // Anchors count from the left or bottom, so reversed directions mirror t. At t 0.25 reversed,
    // the handle sits at 0.75 and the fill spans 0.75 to 1.
    const float at = reversed ? 1 - t : t;
    if (_fillRect) {
        const float low = reversed ? at : 0, high = reversed ? 1 : at;
        _fillRect->SetAnchors(horizontal ? Vector2(low, 0) : Vector2(0, low),
                              horizontal ? Vector2(high, 1) : Vector2(1, high));
    }
    if (_handleRect) {
        // The anchors across the track are read back and kept; the slider drives one axis.
        Vector2 min = _handleRect->AnchorMin(), max = _handleRect->AnchorMax();
        (horizontal ? min.x : min.y) = at;
        (horizontal ? max.x : max.y) = at;
        _handleRect->SetAnchors(min, max);
    }
}

} // namespace Vorlan
