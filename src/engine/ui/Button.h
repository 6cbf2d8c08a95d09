#pragma once

#include "engine/audio/SoundName.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class Graphic;

/// A pressable control. It squashes while held and springs back on release, plays its click
/// sound, and on a click calls the operations that content binds in `onClick`, then `OnClick`.
/// One that is not interactable dims its graphic and ignores touches, but still blocks them.
class Button : public Component, public TouchTarget {
public:
    void Describe(Fields& fields) override;

    Event<> OnClick;

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }
    /// Clicks it as a tap would, sound and all.
    void Click();

    bool TakesTouches() const override { return IsInteractable(); }
    void OnPress(const TouchEvent& touch) override;
    void OnRelease(const TouchEvent& touch, bool click) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Squash(float to, float seconds, Ease ease);

    std::vector<Callback<>> _onClick;
    bool _interactable = true;
    SoundName _clickSound{"GenericClick"};
    float _pressedScale = 0.9f;
    Ref<Graphic> _targetGraphic;
    Color _disabledTint{0.62f, 0.62f, 0.62f, 0.8f};

    bool _pressed = false;
    bool _shownInteractable = true;
    Color _graphicColor; ///< Before it was dimmed.
    Tween _squash;
};

} // namespace Vorlan
