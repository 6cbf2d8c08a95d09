#pragma once

#include "engine/audio/SoundName.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class Image;
class RectTransform;

/// A switch that a tap turns on or off. It shows `onGraphic` or `offGraphic`, slides its `knob`
/// from one end of its travel to the other and tints its `background`, so one component serves a
/// check box and a slide switch alike.
class Toggle : public Component, public TouchTarget {
public:
    void Describe(Fields& fields) override;

    /// Raised with the new state, after the operations of `onValueChanged`.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool TakesTouches() const override { return IsInteractable(); }
    void OnPress(const TouchEvent& touch) override;
    void OnRelease(const TouchEvent& touch, bool click) override;

protected:
    void OnCreate() override;

private:
    void ShowState(bool animate);

    bool _isOn = false;
    bool _interactable = true;
    Ref<SceneObject> _onGraphic;
    Ref<SceneObject> _offGraphic;
    Ref<RectTransform> _knob;
    float _knobTravel = 0; ///< The knob sits at -travel/2 when off and +travel/2 when on.
    Ref<Image> _background;
    std::optional<Color> _onColor, _offColor;
    std::vector<Callback<>> _onValueChanged;
    SoundName _clickSound{"GenericClick"};
    Tween _motion;
};

} // namespace Vorlan
