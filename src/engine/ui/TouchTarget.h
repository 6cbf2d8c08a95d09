#pragma once

#include "engine/base/Math.h"

namespace Vorlan {

/// One touch as a control sees it.
struct TouchEvent {
    int id = 0;
    Vector2 screenPosition; ///< Pixels from the bottom left.
    Vector2 screenDelta;    ///< Since the last frame.
    Vector2 startPosition;  ///< Where the touch began, in pixels.
    /// Canvas units per screen pixel on the control's canvas, to turn deltas into canvas units.
    float unitsPerPixel = 1;
};

/// What a control mixes in to receive touches. The UI routes each touch that begins on a graphic
/// to the nearest control at or above it. A touch that moves beyond a few units turns into a drag
/// of the nearest control above that can drag in that direction (a scroll view inside a page
/// strip scrolls vertically, the strip takes the sideways swipes), and the press is then released
/// without a click. A click is a release on the control, unmoved, and not cancelled by a pause.
class TouchTarget {
public:
    virtual ~TouchTarget() = default;

    /// Whether it reacts now. A control that does not still blocks the touch.
    virtual bool TakesTouches() const { return true; }

    virtual void OnPress(const TouchEvent&) {}
    virtual void OnRelease(const TouchEvent&, bool click) { (void)click; }

    /// Whether a drag by `canvasDelta` from the press is this control's to take.
    virtual bool CanDrag(Vector2 canvasDelta) const { return (void)canvasDelta, false; }
    /// A slider drags from the press on, with no threshold.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnDragBegin(const TouchEvent&) {}
    virtual void OnDrag(const TouchEvent&) {}
    virtual void OnDragEnd(const TouchEvent&) {}

    /// Mouse-wheel notches over it; returns whether it used them.
    virtual bool OnWheel(float notches) { return (void)notches, false; }
};

} // namespace Vorlan
