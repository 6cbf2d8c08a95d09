#pragma once

#include "engine/base/Event.h"
#include "engine/content/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"

namespace Vorlan {

class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;

/// An image button that switches between on and off: full or half opacity, and a sprite each.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    bool ButtonActive() const { return _buttonActive; }
    /// Changes the look without raising `OnToggled`.
    void SetButtonActive(bool active);
    /// Bound to the button.
    void OnButtonPressed();

    Event<bool> OnToggled;

private:
    void OnCreate() override;
    void UpdateLook();

    Asset<Sprite> _activeSprite;
    Asset<Sprite> _inactiveSprite;
    bool _activeByDefault = false;
    bool _buttonActive = true;
};

/// Springs in from a larger scale, and may fade in, each time its object is enabled.
class AnimateOnEnable : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    float _duration = 1;
    float _startDelay = 0;
    float _startScale = 1.2f;
    Ease _easeType = Ease::OutQuad;
    bool _fadeIn = false;
    float _fadeDuration = 0.5f;
};

/// Makes a text's opacity pulse.
class TextFlash : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float _speed = 1;
    float _minAlpha = 0.3f;
    Ref<Text> _text;
};

/// Makes a text's scale swell and shrink.
class TextScaleWave : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float _speed = 1;
    float _amount = 0.3f;
    Ref<Text> _text;
};

/// Keeps its rectangle as wide as its text wants to be.
class WidthFromText : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void LateUpdate() override;

    Ref<Text> _text;
    Ref<RectTransform> _rectTransform;
};

/// Scrolls a list back to its top whenever it shows.
class ResetScrollPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ScrollRect> _scroll;
};

} // namespace Vorlan
