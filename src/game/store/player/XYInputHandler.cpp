/*
 * Turns raw touches and the pointer into steering values. Each handler reads the input in Update
 * and hands plain numbers to its Step, which holds the arithmetic and can be driven without a
 * device. The joystick handler ignores touches claimed by the UI, while the other two follow the
 * pointer.
 */
#include "game/store/player/XYInputHandler.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(XYInputHandler);
VORLAN_COMPONENT(InputVelocityHandler);
VORLAN_COMPONENT(HorizontalInput);

namespace {

/// The first touch that the UI did not claim: a finger on a button does not steer.
const Touch* WorldTouch() {
    // The result points into the touch list, so callers use it at once and do not keep it.
    const std::vector<Touch>& touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [](const Touch& t) { return !t.claimedByUI; });
    return touch == touches.end() ? nullptr : &*touch;
}

} // namespace

bool InputHandler::IsTouching() { return WorldTouch() != nullptr; }

bool InputHandler::TouchStart() {
    const Touch* touch = WorldTouch();
    return touch && touch->phase == Touch::Phase::Began;
}

// Counts touches on the UI too, unlike the other queries here.
bool InputHandler::IsTouchingSecond() { return Input::Touches().size() > 2; }

Vector2 InputHandler::GetTouchPosition() {
    const Touch* touch = WorldTouch();
    return touch ? touch->position : Vector2();
}

void XYInputHandler::Describe(Fields& fields) {
    fields("debugBase", _debugBase);
    fields("debugCurrent", _debugCurrent);
}

void XYInputHandler::Update() {
    const Touch* touch = WorldTouch();
    // A touch in its last frame counts as released. That clears the steering state, so the next
    // contact, or another finger still down, starts a new base.
    const bool touching = touch && touch->phase != Touch::Phase::Ended;
    Step(touching, touch && touch->phase == Touch::Phase::Began,
         touch ? touch->position : Vector2());
    _jump = IsTouchingSecond();
}

void XYInputHandler::Step(bool touching, bool began, Vector2 touch) {
    // The second condition also sets a base when a contact turns up without its first phase having
    // been seen.
    if (began || (touching && !_steering))
        _basePosition = _lastPosition = touch;
    _steering = touching;
    if (touching) {
        const Vector2 offset = touch - _basePosition;
        // Pulls the base after the finger to stay 100 pixels behind it. With the base at x 100 and
        // the finger at 250, the base moves to 150 and the stick reads 1; a finger going back to
        // 200 then reads 0.5 at once.
        if (offset.Length() > Reach)
            _basePosition = touch - offset.Normalized() * Reach;
        Vector2 stick = (touch - _basePosition) / Reach;
        // Catches a length that rounding has left slightly above 1.
        if (stick.Length() > 1)
            stick = stick.Normalized();
        _horizontal = stick.x;
        _vertical = stick.y;
    } else {
        _horizontal = _vertical = 0;
    }
    _lastPosition = touch;
    ShowStick(touch);
}

void XYInputHandler::ShowStick(Vector2 touch) {
    if (!_debugBase || !_debugCurrent)
        return;
    _debugBase->SetActive(_steering);
    _debugCurrent->SetActive(_steering);
    if (!_steering)
        return;
    // The stick's pieces sit on a screen canvas anchored at its bottom left: pixels over the
    // canvas's scale are its units.
    const Ref<RectTransform> base = _debugBase->Get<RectTransform>();
    const Ref<RectTransform> knob = _debugCurrent->Get<RectTransform>();
    const Ref<Canvas> canvas = _debugBase->GetInParents<Canvas>();
    // Without a usable scale, pixels count as canvas units. At a scale of 2, pixel 300 lands on
    // unit 150.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    if (base)
        base->SetAnchoredPosition(_basePosition / scale);
    if (knob)
        knob->SetAnchoredPosition(touch / scale);
}

void InputVelocityHandler::Update() { Step(Input::IsPointerHeld(), Input::PointerPosition()); }

void InputVelocityHandler::Step(bool held, Vector2 pointer) {
    if (held) {
        // The pointer may come down far from where it was last seen, so the first held frame gives
        // zero instead of that jump. From then on, 100 followed by 130 gives 30.
        _velocity = _delayVelocityUpdate ? Vector2() : pointer - _lastPosition;
        _delayVelocityUpdate = false;
    } else {
        _velocity = Vector2();
        _delayVelocityUpdate = true;
    }
    _lastPosition = pointer;
}

void HorizontalInput::Describe(Fields& fields) { fields("sideSensitivity", _sideSensitivity); }

void HorizontalInput::Update() {
    // With nothing held, the side keeps its last value.
    if (Input::IsPointerHeld() && Display::Exists())
        Step(Input::PointerPosition().x, Display::Size());
}

void HorizontalInput::Step(float x, Vector2 size) {
    if (size.x <= 0 || size.y <= 0)
        return;
    _side = x / size.x * 2 - 1;
    // The bracket equals twice the width over the height. At sensitivity 1.5 and x at three
    // quarters of the width, the side starts as 0.5: a screen of 1000 by 2000 gives 0.75, while
    // 1000 by 1000 gives 1.5, which is cut to 1.
    _side *= _sideSensitivity * ((size.x / size.y - 0.5f) * 2 + 1);
    _side = std::clamp(_side, -1.f, 1.f);
}

} // namespace Vorlan
