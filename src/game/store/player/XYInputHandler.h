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

/// How far the finger (or the mouse, held) moved since the last frame, in screen pixels: zero on
/// the frame it comes down and while nothing is held.
class InputVelocityHandler : public InputHandler {
public:
    Vector2 Velocity() const { return _velocity; }

    /// One frame, with the pointer at `pointer`.
    void Step(bool held, Vector2 pointer);

protected:
    void Update() override;

private:
    Vector2 _velocity;
    Vector2 _lastPosition;
    /// The next held frame is the first: it only takes the position.
    bool _delayVelocityUpdate = true;
};

/// Where across the screen the finger is, from -1 at the left edge to 1 at the right, made more
/// sensitive the wider the screen is.
class HorizontalInput : public Component {
public:
    void Describe(Fields& fields) override;
    float Side() const { return _side; }
    float SideSensitivity() const { return _sideSensitivity; }

    /// One frame, with the finger at `x` pixels across a screen of `size`.
    void Step(float x, Vector2 size);

protected:
    void Update() override;

private:
    float _side = 0;
    float _sideSensitivity = 1.5f;
};

} // namespace Vorlan
