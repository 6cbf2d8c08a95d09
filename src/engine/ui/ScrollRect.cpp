/*
 * Moves content behind a viewport in response to drags, the wheel and direct requests. Overshoot
 * is the shared measure of how far a position lies past the limits: Clamped movement subtracts it,
 * while Elastic movement uses it to resist a drag and later to spring back. OnDrag moves the
 * content and records a velocity, and once the drag ends LateUpdate uses that velocity to coast.
 * These moves go through SetContentPosition, which applies the clamp and raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"

namespace Vorlan {

VORLAN_COMPONENT(ScrollRect);

void ScrollRect::Describe(Fields& fields) {
    fields("content", _content);
    fields("viewport", _viewport);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("movement", _movement);
    fields("elasticity", _elasticity);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate);
    fields("wheelSensitivity", _wheelSensitivity);
}

RectTransform* ScrollRect::Content() const { return _content; }

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport)
        return *viewport;
    // Without an assigned viewport the object's own rectangle serves, and one is added if it has
    // none.
    Ref<RectTransform> own = Get<RectTransform>();
    if (!own)
        own = &Object().Add<RectTransform>();
    return *own;
}

// Positive means too far right or up, so subtracting the result brings the content back to its
// limit. With a view from 0 to 100, content from 20 to 320 gives 20, and content from -220 to 80
// gives -20. Axes that do not scroll report 0.
Vector2 ScrollRect::Overshoot(Vector2 contentPosition) const {
    RectTransform* content = Content();
    if (!content)
        return {};
    const Rect view = Viewport().CurrentCanvasRect();
    Rect box = content->CurrentCanvasRect();
    const Vector2 shift = contentPosition - content->AnchoredPosition();
    box = {box.min + shift, box.max + shift};
    Vector2 over;
    // Content smaller than the view rests against its left or top edge.
    if (box.Width() <= view.Width())
        over.x = box.min.x - view.min.x;
    else if (box.min.x > view.min.x)
        over.x = box.min.x - view.min.x;
    else if (box.max.x < view.max.x)
        over.x = box.max.x - view.max.x;
    if (box.Height() <= view.Height())
        over.y = box.max.y - view.max.y;
    else if (box.min.y > view.min.y)
        over.y = box.min.y - view.min.y;
    else if (box.max.y < view.max.y)
        over.y = box.max.y - view.max.y;
    return {_horizontal ? over.x : 0, _vertical ? over.y : 0};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content)
        return;
    if (_movement == Movement::Clamped)
        position -= Overshoot(position);
    // LateUpdate comes here each frame even at rest, and this check keeps it from raising the
    // event when nothing moved.
    if (position == content->AnchoredPosition())
        return;
    content->SetAnchoredPosition(position);
    OnValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* content = Content();
    if (!content)
        return {};
    const Rect view = Viewport().CurrentCanvasRect();
    const Rect box = content->CurrentCanvasRect();
    const Vector2 room = box.Size() - view.Size();
    // 0 is the left or bottom and 1 the right or top. A view 100 wide over content 300 wide that
    // starts 50 to its left gives 50 / 200 = 0.25. The value is not clamped, so it can leave 0 to
    // 1 while the content is past an edge.
    return {room.x > 0 ? (view.min.x - box.min.x) / room.x : 0,
            room.y > 0 ? (view.min.y - box.min.y) / room.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content)
        return;
    const Rect view = Viewport().CurrentCanvasRect();
    const Rect box = content->CurrentCanvasRect();
    const Vector2 room = box.Size() - view.Size();
    Vector2 shift;
    // Inverts NormalizedPosition: 0.25 with 200 units of room puts the content's left edge 50
    // before the view's. An axis without room keeps its place.
    if (room.x > 0)
        shift.x = (view.min.x - room.x * position.x) - box.min.x;
    if (room.y > 0)
        shift.y = (view.min.y - room.y * position.y) - box.min.y;
    if (const RectTransform* parent = content->ParentRect())
        shift = parent->LocalToCanvas().Inverse().ApplyVector(shift);
    _velocity = {};
    SetContentPosition(content->AnchoredPosition() + shift);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

bool ScrollRect::CanDrag(Vector2 delta) const {
    if (!Content())
        return false;
    if (_horizontal && _vertical)
        return true;
    // With one scrolling axis the drag must run mainly along it; an exact diagonal is refused.
    return _vertical ? std::abs(delta.y) > std::abs(delta.x)
                     : _horizontal && std::abs(delta.x) > std::abs(delta.y);
}

// Touching the content stops it from coasting, even if no drag follows.
void ScrollRect::OnPress(const TouchEvent&) { _velocity = {}; }

void ScrollRect::OnDragBegin(const TouchEvent&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const TouchEvent& touch) {
    RectTransform* content = Content();
    if (!content)
        return;
    Vector2 delta = touch.screenDelta * touch.unitsPerPixel;
    if (const RectTransform* parent = content->ParentRect())
        delta = parent->LocalToCanvas().Inverse().ApplyVector(delta);
    delta = {_horizontal ? delta.x : 0, _vertical ? delta.y : 0};
    const Vector2 over = Overshoot(content->AnchoredPosition());
    // Past an edge the content follows the finger reluctantly, like a rubber band.
    if (_movement == Movement::Elastic) {
        const Vector2 view = Viewport().Size();
        // Equal signs mean that the drag pushes further out; a drag back towards the limit keeps
        // full speed. At 100 units past the edge of a view 300 wide the factor is 1 / (1 + 1), so
        // the content moves half as far as the finger.
        if (over.x * delta.x > 0)
            delta.x *= 1 / (1 + 3 * std::abs(over.x) / std::max(view.x, 1.f));
        if (over.y * delta.y > 0)
            delta.y *= 1 / (1 + 3 * std::abs(over.y) / std::max(view.y, 1.f));
    }
    SetContentPosition(content->AnchoredPosition() + delta);
    _velocity = Lerp(_velocity, delta / Time::Delta, 0.6f);
}

void ScrollRect::OnDragEnd(const TouchEvent&) { _dragging = false; }

bool ScrollRect::OnWheel(float notches) {
    RectTransform* content = Content();
    if (!content || (!_vertical && !_horizontal))
        return false;
    // Vertical scrolling takes the wheel when both axes are enabled. Positive notches move the
    // content down, towards showing its top.
    const Vector2 step = _vertical ? Vector2(0, -notches * _wheelSensitivity)
                                   : Vector2(notches * _wheelSensitivity, 0);
    _velocity = {};
    SetContentPosition(content->AnchoredPosition() + step);
    return true;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = Content();
    if (!content || _dragging)
        return;
    Vector2 position = content->AnchoredPosition();
    const Vector2 over = Overshoot(position);
    // Each axis is handled alone, so one can spring back while the other coasts.
    for (int axis = 0; axis < 2; ++axis) {
        float& at = axis == 0 ? position.x : position.y;
        float& speed = axis == 0 ? _velocity.x : _velocity.y;
        const float off = axis == 0 ? over.x : over.y;
        if (off != 0 && _movement == Movement::Elastic) {
            // Springs back over about `elasticity` seconds.
            const float pull = 1 - std::exp(-Time::Delta / std::max(_elasticity * 0.35f, 0.005f));
            // The pull is exponential in time, so the speed of return does not depend on the frame
            // rate; about 6% of the distance is left after `elasticity` seconds. The last half
            // unit is closed in one step, since the decay alone would never quite finish.
            at -= std::abs(off) < 0.5f ? off : off * pull;
            speed = 0;
        } else if (_inertia && speed != 0) {
            // The rate is the share of speed left after one second: at 0.135, a speed of 1000
            // falls to 135. Below 5 units a second the motion is cut off.
            speed *= std::pow(_decelerationRate, Time::Delta);
            if (std::abs(speed) < 5)
                speed = 0;
            at += speed * Time::Delta;
        } else {
            speed = 0;
        }
    }
    // Called even when nothing moved, so that Clamped content returns to its limits after the view
    // or content changes size.
    SetContentPosition(position);
}

} // namespace Vorlan
