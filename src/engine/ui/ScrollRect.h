#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/TouchTarget.h"

namespace Vorlan {

class RectTransform;

/// A viewport that its content slides behind. A drag moves the content; let go, it glides on and
/// slows (inertia), and past an edge it springs back (elastic) or stops there (clamped). The
/// normalized position is 0 to 1 on each axis: 0 shows the left or bottom end of the content, 1
/// the right or top end, so a list that starts at its top sits at vertical position 1.
class ScrollRect : public Component, public TouchTarget {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    void Describe(Fields& fields) override;

    /// Raised with the normalized position whenever the content moves.
    Event<Vector2> OnValueChanged;

    RectTransform* Content() const;
    RectTransform& Viewport() const;
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    Movement GetMovement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    /// Canvas units a second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    bool CanDrag(Vector2 canvasDelta) const override;
    void OnPress(const TouchEvent& touch) override;
    void OnDragBegin(const TouchEvent& touch) override;
    void OnDrag(const TouchEvent& touch) override;
    void OnDragEnd(const TouchEvent& touch) override;
    bool OnWheel(float notches) override;

protected:
    void LateUpdate() override;

private:
    /// How far the content lies past its limits, in canvas units; zero when within.
    Vector2 Overshoot(Vector2 contentPosition) const;
    void SetContentPosition(Vector2 position);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    Movement _movement = Movement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _wheelSensitivity = 60;

    bool _dragging = false;
    Vector2 _velocity;
    Vector2 _lastPosition;
};

} // namespace Vorlan
