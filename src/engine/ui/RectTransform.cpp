/*
 * Converts between a rectangle's settings, its last laid-out shape and points on the canvas or
 * screen. Most setters just store values, and the queries keep answering from `_rect` and
 * `_toCanvas` until the next layout; SetSize places the object at once. CurrentCanvasRect bridges
 * that gap for an object moved since the layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"

namespace Vorlan {

VORLAN_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("anchoredPosition", _anchoredPosition);
    fields("sizeDelta", _sizeDelta);
}

void RectTransform::SetSize(Vector2 size) {
    const RectTransform* parent = ParentRect();
    const Vector2 room = parent ? parent->Size() : Vector2();
    // The anchors already supply part of the size. With anchors from 0 to 1 in a parent 400 wide,
    // a width of 300 needs a delta of -100. Without a parent rectangle the delta is the size
    // itself.
    _sizeDelta = size - room * (_anchorMax - _anchorMin);
    UILayout::Place(*this, parent);
}

// The other axis comes from the rectangle as last laid out, not from a size delta stored since.
void RectTransform::SetWidth(float width) { SetSize({width, Height()}); }
void RectTransform::SetHeight(float height) { SetSize({Width(), height}); }

Rect RectTransform::CanvasRect() const {
    // Starts inside out so that the first corner sets both bounds. All four corners are needed
    // because a turn can make any of them the outermost.
    Rect bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 corner : {_rect.min, _rect.max, Vector2(_rect.min.x, _rect.max.y),
                           Vector2(_rect.max.x, _rect.min.y)}) {
        const Vector2 p = _toCanvas.Apply(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

Rect RectTransform::CurrentCanvasRect() const {
    // Counts this object's own move but not a parent's. The move is in the parent's units: from 40
    // to 65 under a parent scaled by 2 shifts the result by 50.
    Vector2 shift = _anchoredPosition - _placedPosition;
    if (const RectTransform* parent = ParentRect())
        shift = parent->_toCanvas.ApplyVector(shift);
    const Rect placed = CanvasRect();
    return {placed.min + shift, placed.max + shift};
}

Rect RectTransform::ScreenRect() const {
    Rect bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 p : UILayout::ScreenCorners(*this)) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds.min.x > bounds.max.x ? Rect() : bounds;
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const std::array<Vector2, 4> corners = UILayout::ScreenCorners(*this);
    // Inside a convex quad: on the same side of all four edges.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 edge = corners[(i + 1) % 4] - corners[i];
        const Vector2 toPoint = point - corners[i];
        const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
        positive += cross > 0;
        negative += cross < 0;
    }
    // Points on an edge give a zero cross product and count as inside, and either winding is
    // accepted. The corner test rejects a quad collapsed to a point, where every product would be
    // zero.
    return (positive == 0 || negative == 0) && corners[0] != corners[2];
}

Vector2 RectTransform::ScreenToLocal(Vector2 point) const {
    if (!_canvas)
        return {};
    if (_canvas->GetMode() == Canvas::Mode::Screen)
        return _toCanvas.Inverse().Apply(point / _canvas->ScaleFactor());
    // On a world canvas, find the point from the projected corners, as a bilinear guess.
    const std::array<Vector2, 4> c = UILayout::ScreenCorners(*this);
    // Solves p = s * u + t * v, with u along the width and v along the height. The corner c[2] is
    // not used, so perspective makes the result approximate. Nearly parallel edges have no usable
    // solution and give the origin.
    const Vector2 u = c[1] - c[0], v = c[3] - c[0], p = point - c[0];
    const float det = u.x * v.y - u.y * v.x;
    if (std::abs(det) < 1e-6f)
        return {};
    const float s = (p.x * v.y - p.y * v.x) / det, t = (u.x * p.y - u.y * p.x) / det;
    return {Lerp(_rect.min.x, _rect.max.x, s), Lerp(_rect.min.y, _rect.max.y, t)};
}

Canvas* RectTransform::GetCanvas() const {
    if (Canvas* canvas = _canvas)
        return canvas;
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    // The root canvas's own object counts as the top even if it sits under another rectangle.
    // Below it just the direct parent is looked at, so a parent without a rectangle also gives
    // null.
    if (const Ref<Canvas> canvas = Get<Canvas>(); canvas && &canvas->RootCanvas() == canvas.Get())
        return nullptr;
    SceneObject* parent = Object().Parent();
    return parent ? parent->Get<RectTransform>().Get() : nullptr;
}

void RectTransform::ForceUpdate() {
    if (UISystem::Exists())
        UISystem::Get().UpdateLayout();
}

} // namespace Vorlan
