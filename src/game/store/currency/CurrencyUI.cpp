#include "game/store/currency/CurrencyUI.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Tween.h"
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
constexpr float FlightSeconds = 0.45f;
} // namespace

CurrencyUI::Burst CurrencyUI::BurstFor(int gained) {
    const int count = std::clamp(gained / 10, 1, 20);
    return {count, gained / count};
}

void CurrencyUI::Describe(Fields& fields) {
    fields("currencyType", _currencyType);
    fields("currencyText", _currencyText);
    fields("icon", _icon);
    fields("iconVFX", _iconVFX);
    fields("coin", _coin);
}

void CurrencyUI::OnStart() {
    if (_coin)
        _coin->SetActive(false);
    if (const Ref<CurrencyService> currency = Service<CurrencyService>::Get())
        currency->SetCounter(_currencyType, this);
}

std::string CurrencyUI::TweenId() const {
    return fmt::format("CoinCountTween-{}", NameOf(_currencyType));
}

void CurrencyUI::InstantUpdateValue(int value) {
    _currentValue = _shownValue = value;
    if (_currencyText)
        Visuals::SetText(*_currencyText, std::to_string(value));
}

void CurrencyUI::EarnCurrency(int newValue, int gained, Vector3 worldPositionStart) {
    _pitch = 1;
    StartRoutine(FlyInRoutine(newValue, BurstFor(gained), worldPositionStart));
}

Routine CurrencyUI::FlyInRoutine(int newValue, Burst burst, Vector3 start) {
    (void)start;
    // One coin leaves each frame; each spreads for a second and then flies to the icon.
    co_await WaitSeconds(SpreadSeconds + FlightSeconds);
    for (int i = 0; i < burst.count; ++i) {
        GameHooks::PlaySound("GenericWhoosh", Random::Range(1.f, 1.7f), Random::Range(0.f, 0.3f));
        OnParticleComplete(burst.share);
        co_await NextFrame();
    }
    OnAllParticlesComplete(newValue);
}

void CurrencyUI::OnParticleComplete(int increment) {
    if (_icon) {
        Tween::KillAll(*_icon);
        _icon->SetLocalScale(1.2f);
        Tween::Scale(*_icon, 1, 0.1f);
    }
    if (_iconVFX)
        Visuals::PlayEffect(*_iconVFX);
    UpdateValue(_currentValue + increment);
}

void CurrencyUI::OnAllParticlesComplete(int newValue) {
    if (newValue >= _currentValue)
        UpdateValue(newValue);
}

void CurrencyUI::UpdateValue(int newValue) {
    _currentValue = newValue;
    Tween::KillAll(TweenId());
    const int from = _shownValue;
    Tween::Progress(*this, 0.05f, [this, from, newValue](float t) {
        _shownValue = int(std::lround(Lerp(float(from), float(newValue), t)));
        if (_currencyText)
            Visuals::SetText(*_currencyText, std::to_string(_shownValue));
        PlaySFX();
    }).SetId(TweenId());
}

void CurrencyUI::PlaySFX() {
    GameHooks::PlaySound("DooberEnd", _pitch, Random::Range(0.f, 0.4f));
    _pitch += _pitchIncrement;
}

void CurrencyUI::OnPurchaseMore() { Log::Error("Purchase More"); }

} // namespace Vorlan
