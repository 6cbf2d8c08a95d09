/*
 * Holds small tween helpers for fades, slides, stamps and punches that screens call on their
 * objects. Each sets its start state or settles older motion at once, then leaves the rest to
 * tweens bound to the object.
 */
#include "game/store/screens/ScreenAnimations.h"

#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/store/core/Visuals.h"

namespace Vorlan::ScreenAnimations {

void FadeIn(SceneObject& object, float seconds, float delay) {
    // Set at once rather than by the tween, so the object is not visible during the delay.
    Visuals::SetAlpha(object, 0);
    Tween::Value(object, 0.f, 1.f, seconds, [&object](float alpha) {
        Visuals::SetAlpha(object, alpha);
    }).SetDelay(delay);
}

void SlideInFrom(SceneObject& object, Vector2 from, float seconds) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (!rect)
        return;
    rect->SetAnchoredPosition(from);
    // Only x moves; y stays at the start value. From (-800, 40) the panel ends at (0, 40).
    Tween::Value(object, from.x, 0.f, seconds, [rect, from](float x) {
        if (rect)
            rect->SetAnchoredPosition({x, from.y});
    }).SetEase(Ease::OutBack);
}

void Stamp(SceneObject& object) {
    object.SetActive(true);
    // The fade takes half as long as the landing, so the stamp is fully opaque while it still
    // bounces.
    FadeIn(object, 0.2f, 0);
    object.SetLocalScale(1.5f);
    Tween::Scale(object, 1, 0.4f).SetEase(Ease::OutBounce);
}

void Punch(SceneObject& object, float amount, float seconds, int vibrato) {
    // Finishes running tweens first, so a quick second punch springs from the resting scale and
    // not from one caught in mid-swing.
    Tween::CompleteAll(object);
    Tween::PunchScale(object, Vector3::One * amount, seconds, vibrato, 1);
}

} // namespace Vorlan::ScreenAnimations
