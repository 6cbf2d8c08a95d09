/*
 * Animates one currency counter. EarnCurrency splits an award into coins, adds their shares to the
 * amount in flight and starts a routine that releases one coin per frame; each landing lowers that
 * amount and counts the text up. The number aimed at is the balance less what is in flight, which
 * lets awards and spending overlap. A closing pass, timed after the last coin, aims at that
 * difference once more.
 */
#include "game/store/currency/CurrencyUI.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Service.h"
#include "game/store/core/GameHooks.h"
#include "game/store/core/Visuals.h"
#include "game/store/currency/CurrencyService.h"

#include <fmt/core.h>

namespace Vorlan {

VORLAN_COMPONENT(CurrencyUI);

namespace {
/// A coin spreads out for this long before it heads for the counter.
constexpr float SpreadSeconds = 1;
// FlyInRoutine adds this to SpreadSeconds to time its closing pass, so changing either constant
// moves both the coins and that pass.
constexpr float FlightSeconds = 0.45f;
} // namespace

CurrencyUI::Burst CurrencyUI::BurstFor(int gained) {
    // An award of 57 sends 5 coins of 11, one of 7 sends a single coin of 7, and one of 1000 stops
    // at 20 coins of 50. The lower bound of 1 also keeps the division below from dividing by zero.
    const int count = std::clamp(gained / 10, 1, 20);
    return {count, gained / count};
}

void CurrencyUI::Describe(Fields& fields) {
    fields("currencyType", _currencyType);
    fields("currencyText", _currencyText);
    fields("icon", _icon);
    fields("iconVFX", _iconVFX);
    fields("coinPrefab", _coinPrefab);
    fields("flightLayer", _flightLayer);
}

void CurrencyUI::OnStart() {
    // Registering makes the service push its balance straight back through InstantUpdateValue, so
    // the counter does not wait for the next change.
    if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get())
        currency->SetCounter(_currencyType, this);
}

std::string CurrencyUI::TweenId() const {
    // The currency's name in the id keeps one counter from killing the other's running count.
    return fmt::format("CoinCountTween-{}", NameOf(_currencyType));
}

void CurrencyUI::OnDisable() {
    // This must be zeroed before the update below, which subtracts it; shares of coins that no
    // longer land would otherwise stay missing from the number.
    _inFlight = 0;
    InstantUpdateValue(_balance);
}

void CurrencyUI::InstantUpdateValue(int value) {
    _balance = value;
    // A balance of 80 with 30 in flight shows 50, so a spend during a flight does not reveal the
    // coins early.
    _currentValue = _shownValue = value - _inFlight;
    if (_currencyText)
        Visuals::SetText(*_currencyText, std::to_string(_shownValue));
}

void CurrencyUI::EarnCurrency(int newValue, int gained, Vector3 worldPositionStart) {
    const Burst burst = BurstFor(gained);
    _balance = newValue;
    // The coins carry their shares; what is left of the award over them counts at the end.
    _inFlight += burst.count * burst.share;
    // Each award starts its run of rising sounds from the base pitch again.
    _pitch = 1;
    StartRoutine(FlyInRoutine(newValue, burst, worldPositionStart));
}

Vector2 CurrencyUI::ToLayer(Vector2 pixels) const {
    const Ref<Canvas> canvas = _flightLayer ? _flightLayer->GetInParents<Canvas>() : nullptr;
    // Screen pixels shrink by the canvas scale: at a scale of 2, pixel (300, 200) becomes (150,
    // 100). Without a canvas, or with a scale of 0, pixels pass through unchanged.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    return pixels / scale;
}

Routine CurrencyUI::FlyInRoutine(int newValue, Burst burst, Vector3 start) {
    const Ref<Camera> camera = Camera::Main();
    // If the camera, coin, layer or icon is missing, the shares still land one per frame without a
    // visible coin, so the amount in flight returns to zero.
    const bool flies = camera && _coinPrefab && _flightLayer && _icon;
    const Vector2 from = flies ? ToLayer(camera->WorldToScreenPoint(start).XY()) : Vector2();
    // One coin leaves each frame; each spreads out, then flies to the icon with its share.
    for (int i = 0; i < burst.count; ++i) {
        if (flies)
            StartRoutine(CoinRoutine(from, Random::InsideUnitCircle() * 110, burst.share));
        else
            OnParticleComplete(burst.share);
        co_await NextFrame();
    }
    // The last coin needs 1 + 0.45 seconds from its release, and the extra 0.1 lets it land first.
    co_await WaitSeconds(SpreadSeconds + FlightSeconds + 0.1f);
    OnAllParticlesComplete(newValue);
}

Routine CurrencyUI::CoinRoutine(Vector2 from, Vector2 spread, int share) {
    const Ref<SceneObject> coin = Pool::Spawn(_coinPrefab, {}, {}, _flightLayer);
    const Ref<RectTransform> rect = coin ? coin->Get<RectTransform>() : nullptr;
    if (!rect)
        co_return;
    const Vector2 out = from + spread;
    // The move takes half of the spread time, so the coin rests for the other half second before
    // it flies. The captured reference is tested on each step, since the tween may outlast the
    // object.
    Tween::Value(*coin, from, out, SpreadSeconds * 0.5f, [rect](Vector2 at) {
        if (rect)
            rect->SetAnchoredPosition(at);
    }).SetEase(Ease::OutCubic);
    co_await WaitSeconds(SpreadSeconds);
    // The icon's place is read after the spread, so a layout change during that second is still
    // taken into account.
    const Vector2 target =
        ToLayer(_icon->Get<RectTransform>() ? _icon->Get<RectTransform>()->ScreenRect().Center()
                                            : Vector2());
    Tween::Value(*coin, out, target, FlightSeconds, [rect](Vector2 at) {
        if (rect)
            rect->SetAnchoredPosition(at);
    }).SetEase(Ease::InQuad);
    GameHooks::PlaySound("GenericWhoosh", Random::Range(1.f, 1.7f), Random::Range(0.f, 0.3f));
    co_await WaitSeconds(FlightSeconds);
    Pool::Despawn(*coin);
    OnParticleComplete(share);
}

void CurrencyUI::OnParticleComplete(int increment) {
    _inFlight -= increment;
    // From 100, an award of 57 makes the balance 157 with 55 in flight. The first coin of 11
    // leaves 44, so the counter aims at 113, and the fifth leaves 0 and aims at 157.
    const int landed = _balance - _inFlight;
    if (_icon) {
        // Coins can land a frame apart, faster than the 0.1 second pulse, so the running pulse is
        // ended before the icon jumps to 1.2 again.
        Tween::KillAll(*_icon);
        _icon->SetLocalScale(1.2f);
        Tween::Scale(*_icon, 1, 0.1f);
    }
    if (_iconVFX)
        Visuals::PlayEffect(*_iconVFX);
    UpdateValue(landed);
}

void CurrencyUI::OnAllParticlesComplete(int /*newValue*/) {
    // Spending while the coins flew leaves the balance below the award's new value: the counter
    // comes to the balance itself, less coins of later awards still on their way.
    UpdateValue(_balance - _inFlight);
}

void CurrencyUI::UpdateValue(int newValue) {
    _currentValue = newValue;
    // Two counts running at once would both write the text, so the older one ends first. The new
    // one starts from the number on screen, not from the old goal, and so continues without a
    // jump.
    Tween::KillAll(TweenId());
    const int from = _shownValue;
    Tween::Progress(*this, 0.05f, [this, from, newValue](float t) {
        // Counting from 113 to 124, the halfway value 118.5 rounds to 119. _currentValue already
        // holds 124 by then, so the two differ while the count runs.
        _shownValue = int(std::lround(Lerp(float(from), float(newValue), t)));
        if (_currencyText)
            Visuals::SetText(*_currencyText, std::to_string(_shownValue));
        PlaySFX();
    }).SetId(TweenId());
}

void CurrencyUI::PlaySFX() {
    GameHooks::PlaySound("DooberEnd", _pitch, Random::Range(0.f, 0.4f));
    // Successive plays run at 1, 1.05, 1.1 and so on. UpdateValue plays once per tween step, so a
    // single landing can raise the pitch several times.
    _pitch += _pitchIncrement;
}

void CurrencyUI::OnPurchaseMore() { Log::Error("Purchase More"); }

} // namespace Vorlan
