#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Tween.h"

namespace Vorlan {

class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

/// Tweens of UI values, which belong to the component that they change.
namespace UITween {

Tween AnchorMove(RectTransform& rect, Vector2 to, float seconds);
Tween AnchorMoveX(RectTransform& rect, float to, float seconds);
Tween AnchorMoveY(RectTransform& rect, float to, float seconds);
Tween SizeDelta(RectTransform& rect, Vector2 to, float seconds);
Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween MinSize(LayoutElement& element, Vector2 to, float seconds);
/// Shakes the anchored position around where it is, and puts it back at the end.
Tween ShakeAnchor(RectTransform& rect, float strength, float seconds, int vibrato = 10,
                  float randomness = 90);

} // namespace UITween
} // namespace Vorlan
