#pragma once

#include "engine/scene/Component.h"

namespace Vorlan {

/// Touches, read the same way on a phone and with a mouse.
class InputHandler : public Component {
public:
    static bool IsTouching();
    static bool TouchStart();
    /// More than two fingers.
    static bool IsTouchingSecond();
    /// The first touch in screen pixels, (0, 0) without touches.
    static Vector2 GetTouchPosition();
};

/// The floating joystick: the first contact sets its base, which the finger drags along beyond
/// 100 pixels, and the offset from the base gives a direction of length up to 1.
class XYInputHandler : public InputHandler {
public:
    static constexpr float Reach = 100;

    void Describe(Fields& fields) override;
    float Horizontal() const { return _horizontal; }
    float Vertical() const { return _vertical; }
    bool Jump() const { return _jump; }
    /// Where the joystick's base and the finger are, while touching, for the on-screen stick.
    Vector2 BasePosition() const { return _basePosition; }
    bool IsSteering() const { return _steering; }

    /// One frame of the joystick, with the finger at `touch` when `touching`.
    void Step(bool touching, bool began, Vector2 touch);

protected:
    void Update() override;

private:
    /// Shows the stick's base and knob where the finger is, while it steers.
    void ShowStick(Vector2 touch);

    Ref<SceneObject> _debugBase;
    Ref<SceneObject> _debugCurrent;
    float _horizontal = 0;
    float _vertical = 0;
    bool _jump = false;
    bool _steering = false;
    Vector2 _basePosition;
    Vector2 _lastPosition;
};

} // namespace Vorlan
