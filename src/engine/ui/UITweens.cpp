/*
 * Builds tweens from a getter, a setter and an end value, each tied to the component it changes.
 * The callbacks capture a Ref by value, not the reference parameter, because they run after the
 * function has returned.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vorlan::UITween {

Tween AnchorMove(RectTransform& rect, Vector2 to, float seconds) {
    Ref<RectTransform> target = &rect;
    return Tween::Property(
        rect, [target] { return target->AnchoredPosition(); },
        [target](Vector2 v) { target->SetAnchoredPosition(v); }, to, seconds);
}

// Writes back the current y at every step, so it can run beside AnchorMoveY on the same rect
// without either undoing the other.
Tween AnchorMoveX(RectTransform& rect, float to, float seconds) {
    Ref<RectTransform> target = &rect;
    return Tween::Property(
        rect, [target] { return target->AnchoredPosition().x; },
        [target](float x) {
            target->SetAnchoredPosition({x, target->AnchoredPosition().y});
        },
        to, seconds);
}

Tween AnchorMoveY(RectTransform& rect, float to, float seconds) {
    Ref<RectTransform> target = &rect;
    return Tween::Property(
        rect, [target] { return target->AnchoredPosition().y; },
        [target](float y) {
            target->SetAnchoredPosition({target->AnchoredPosition().x, y});
        },
        to, seconds);
}

Tween SizeDelta(RectTransform& rect, Vector2 to, float seconds) {
    Ref<RectTransform> target = &rect;
    return Tween::Property(
        rect, [target] { return target->SizeDelta(); },
        [target](Vector2 v) { target->SetSizeDelta(v); }, to, seconds);
}

Tween Fade(CanvasGroup& group, float to, float seconds) {
    Ref<CanvasGroup> target = &group;
    return Tween::Property(
        group, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, to,
        seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
    Ref<Graphic> target = &graphic;
    return Tween::Property(
        graphic, [target] { return target->GetColor().a; },
        [target](float a) { target->SetAlpha(a); }, to, seconds);
}

// The colour includes alpha, so a Fade running on the same graphic writes the same value, and the
// later write of the two wins.
Tween Tint(Graphic& graphic, Color to, float seconds) {
    Ref<Graphic> target = &graphic;
    return Tween::Property(
        graphic, [target] { return target->GetColor(); },
        [target](Color c) { target->SetColor(c); }, to, seconds);
}

Tween MinSize(LayoutElement& element, Vector2 to, float seconds) {
    Ref<LayoutElement> target = &element;
    return Tween::Property(
        element,
        [target] {
            // A negative minimum is read as 0, so a size of (-1, 40) starts to grow from (0, 40).
            const Vector2 min = target->MinSize();
            return Vector2(std::max(min.x, 0.f), std::max(min.y, 0.f));
        },
        [target](Vector2 v) { target->SetMinSize(v); }, to, seconds);
}

Tween ShakeAnchor(RectTransform& rect, float strength, float seconds, int vibrato,
                  float randomness) {
    Ref<RectTransform> target = &rect;
    // Shared, so that copies of the callback see the same resting position. It is filled at the
    // first offset rather than here, so movement before the shake starts is respected.
    auto rest = std::make_shared<std::optional<Vector2>>();
    return Tween::Shake(rect, Vector3(strength, strength, 0), seconds, vibrato, randomness,
                        [target, rest](Vector3 offset) {
                            if (!*rest)
                                *rest = target->AnchoredPosition();
                            // Offsets are added to the rest, never to the last position, so they
                            // don't pile up: from (100, 50), offsets (3, -2) and then (-1, 0) give
                            // (103, 48) and then (99, 50).
                            target->SetAnchoredPosition(**rest + offset.XY());
                        });
}

} // namespace Vorlan::UITween
