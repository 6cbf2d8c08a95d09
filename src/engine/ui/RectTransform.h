#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"

namespace Vorlan {

class Canvas;

/// Places a UI object inside its parent's rectangle. The anchors choose a region of the parent
/// (0 to 1 on each axis); the anchored position moves the pivot from the anchors' reference point,
/// and the size delta is what the rectangle adds to the region that the anchors span. With both
/// anchors at one point the size delta is simply the size. Canvas units, y up. The object's local
/// scale and its turn about z apply around the pivot, so tweens of scale and rotation work as
/// they do in the world.
///
/// The UI lays every canvas out in `UISystem::Update`, so that rectangles are known on frames that
/// draw nothing; `ForceUpdate` does it at once.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min, _anchorMax = max; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    void SetSizeDelta(Vector2 sizeDelta) { _sizeDelta = sizeDelta; }

    /// Sets the size delta so that the rectangle gets this size within the parent as it stands.
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The rectangle around the pivot, in the object's own units, as last laid out.
    Rect LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.Width(); }
    float Height() const { return _rect.Height(); }

    /// Maps the object's own units (pivot at the origin) onto its canvas.
    const Affine2& LocalToCanvas() const { return _toCanvas; }
    /// The bounds of the rectangle on its canvas, from the canvas's bottom left.
    Rect CanvasRect() const;
    /// The bounds of the rectangle on the screen, in pixels from the bottom left. For a world-space
    /// canvas this is the projection seen by the main camera.
    Rect ScreenRect() const;
    /// Whether a screen point lies on the rectangle, turned and scaled as it is drawn.
    bool ContainsScreenPoint(Vector2 screenPixels) const;
    /// A screen point in the object's own units; see `LocalRect`.
    Vector2 ScreenToLocal(Vector2 screenPixels) const;

    /// The canvas that this object is drawn on, or null outside any.
    Canvas* GetCanvas() const;
    /// The rectangle of the parent object, or null at the top.
    RectTransform* ParentRect() const;

    /// Lays out the canvas that this object is on, now.
    void ForceUpdate();

    /// The anchored position as of the last layout, which the rectangles above still reflect.
    Vector2 PlacedPosition() const { return _placedPosition; }
    /// `CanvasRect`, moved by however far the anchored position changed since the last layout,
    /// for controls that move their content between layouts.
    Rect CurrentCanvasRect() const;

    /// A second scale on top of the object's own, which controls animate (a pressed button
    /// squashes) without fighting tweens of the object's scale.
    void SetPressScale(float scale) { _pressScale = scale; }
    float PressScale() const { return _pressScale; }

private:
    friend class UILayout;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};

    float _pressScale = 1;
    Vector2 _placedPosition;
    Rect _rect{{-50, -50}, {50, 50}};
    Affine2 _toCanvas;
    Ref<Canvas> _canvas; ///< Set by the layout pass.
};

} // namespace Vorlan
