#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class RectTransform;

/// A value picked by dragging a handle along a track. The fill stretches from the start to the
/// handle. The handle follows the finger from the press; a tap on the track jumps there.
class Slider : public Component, public TouchTarget {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    void Describe(Fields& fields) override;

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    bool TakesTouches() const override { return _interactable; }
    bool DragsAtOnce() const override { return true; }
    bool CanDrag(Vector2) const override { return _interactable; }
    void OnPress(const TouchEvent& touch) override;
    void OnDrag(const TouchEvent& touch) override;

protected:
    void LateUpdate() override;

private:
    float Clean(float value) const;
    void MoveTo(Vector2 screenPixels);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = true;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    std::vector<Callback<>> _onValueChanged;
};

} // namespace Vorlan
