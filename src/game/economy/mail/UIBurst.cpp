/*
 * Fans pooled pieces out round a circle, one routine to a piece. Play picks the direction, reach,
 * spin and delay, then PieceRoutine takes a piece from the pool, resets it, tweens it and hands it
 * back. The routines share only the configured fields, so bursts can overlap.
 */
#include "game/economy/mail/UIBurst.h"

#include "engine/base/Random.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(UIBurst);

void UIBurst::Describe(Fields& fields) {
    fields("piece", _piece);
    fields("count", _count);
    fields("distance", _distance);
    fields("seconds", _seconds);
    fields("colors", _colors);
}

void UIBurst::Play() {
    if (!_piece || !Object().IsActive())
        return;
    // A count of zero skips the loop and so the division by it. The jitter stays under one slot,
    // so pieces keep their order: of 10 pieces, number 3 leaves between 108 and 129.6 degrees.
    for (int i = 0; i < _count; ++i) {
        // Spread evenly round the circle with a little jitter, so no side looks bare.
        const float angle = (float(i) + Random::Range(0.f, 0.6f)) / float(_count) * 6.2831853f;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        StartRoutine(PieceRoutine(direction, _distance * Random::Range(0.6f, 1.f),
                                  Random::Range(-360.f, 360.f), Random::Range(0.f, 0.06f)));
    }
}

Routine UIBurst::PieceRoutine(Vector2 direction, float distance, float spin, float delay) {
    if (delay > 0)
        co_await WaitSeconds(delay);
    const Ref<SceneObject> piece = Pool::Spawn(_piece, {}, {}, &Object());
    const Ref<RectTransform> rect = piece ? piece->Get<RectTransform>() : nullptr;
    if (!rect)
        co_return;
    const Ref<Image> image = piece->Get<Image>();
    if (image && !_colors.empty())
        image->SetColor(_colors[size_t(Random::Range(0, int(_colors.size())))]);
    if (image)
        image->SetAlpha(1);
    rect->SetAnchoredPosition(Vector2());
    piece->SetLocalScale(Random::Range(0.7f, 1.2f));
    piece->SetLocalRotation(Quaternion());
    // One copy times both the tween and the wait, so the two end together even if the field
    // changes.
    const float seconds = _seconds;
    Tween::Progress(*piece, seconds, [rect, image, direction, distance, spin](float t) {
        // Out fast, then drifting down a little as it fades.
        const float out = 1 - (1 - t) * (1 - t);
        // Halfway through, a piece sent 100 units has covered 75 and sunk 7.5; at the end it has
        // sunk 30.
        if (rect) {
            rect->SetAnchoredPosition(direction * (distance * out) + Vector2(0, -30 * t * t));
            rect->Object().SetLocalRotation(Quaternion::Euler(Vector3(0, 0, spin * t)));
        }
        if (image)
            image->SetAlpha(t < 0.5f ? 1 : 1 - (t - 0.5f) * 2);
    });
    co_await WaitSeconds(seconds);
    Pool::Despawn(*piece);
}

} // namespace Vorlan
