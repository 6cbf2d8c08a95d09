/*
 * Slides a toast vertically by tweening its anchored position, first killing any running tween so
 * that an earlier hide cannot deactivate a toast that was just shown again.
 */
#include "game/ui/toasts/Notification.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Vorlan {

RectTransform* Notification::Rect() {
    if (!_rectTransform)
        _rectTransform = Get<RectTransform>();
    return _rectTransform;
}

void Notification::Show(float yDistance) {
    Object().SetActive(true);
    RectTransform* rect = Rect();
    if (!rect)
        return;
    Tween::KillAll(*rect);
    // With 70 the toast starts at y 70 and settles at -70, overshooting slightly before it rests.
    rect->SetAnchoredPosition({0, yDistance});
    UITween::AnchorMove(*rect, {0, -yDistance}, 0.5f).SetEase(Ease::OutBack);
}

void Notification::Hide() {
    RectTransform* rect = Rect();
    if (!rect) {
        Object().SetActive(false);
        return;
    }
    Tween::KillAll(*rect);
    // Ends at 70 whatever distance `Show` was given.
    UITween::AnchorMove(*rect, {0, 70}, 0.5f)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this] { Object().SetActive(false); }});
}

} // namespace Vorlan
