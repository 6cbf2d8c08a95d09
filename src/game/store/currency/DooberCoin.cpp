/*
 * Two tweens queued together carry the coin to a random point and then into its target; landing
 * hands control back through the callback stored at the start.
 */
#include "game/store/currency/DooberCoin.h"

#include "engine/base/Random.h"
#include "engine/scene/Tween.h"

namespace Vorlan {

VORLAN_COMPONENT(DooberCoin);

void DooberCoin::Doober(Vector3 start, Vector3 end, float canvasScale, Callback<> onComplete) {
    _onComplete = std::move(onComplete);
    _doobering = true;
    // Moves left from an earlier flight would compete with the new ones for the position.
    Tween::KillAll(Object());
    Object().SetPosition(start);
    Object().SetActive(true);
    const Vector3 burst = start + Random::InsideUnitSphere() * 150 * canvasScale;
    // With `out` at 1.0 the drop starts at 1.25 s and lands at 1.85 s.
    const float out = Random::Range(0.5f, 1.2f);
    Tween::Move(Object(), burst, out).SetEase(Ease::OutCubic);
    Tween::Move(Object(), end, 0.6f)
        .SetEase(Ease::InQuad)
        .SetDelay(out + 0.25f)
        .OnComplete({this, &DooberCoin::Arrived});
}

void DooberCoin::Arrived() {
    _doobering = false;
    const Callback<> done = std::move(_onComplete);
    _onComplete = nullptr;
    done();
    Object().SetActive(false);
}

} // namespace Vorlan
