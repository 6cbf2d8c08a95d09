/*
 * Runs one ad card at a time, from Present through the countdown in Update to OnClosePressed,
 * which reports whether the countdown had run out. The stored callback doubles as the sign that a
 * card is open.
 */
#include "game/ads/AdPresenter.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "services/ServiceHub.h"
#include "services/standins/AdNetwork.h"

#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(AdPresenter);

using StandIns::AdKind;

void AdPresenter::Describe(Fields& fields) {
    fields("card", _card);
    fields("title", _title);
    fields("countdown", _countdown);
    fields("banner", _banner);
    fields("rewardedSeconds", _rewardedSeconds);
    fields("interstitialSeconds", _interstitialSeconds);
    fields.Operation("OnClosePressed", this, &AdPresenter::OnClosePressed);
}

void AdPresenter::OnCreate() {
    if (_card)
        _card->SetActive(false);
    if (_banner)
        _banner->SetActive(false);
}

// Drops the callback without calling it, so a card destroyed while open reports nothing.
void AdPresenter::OnDestroy() { _finished = nullptr; }

bool AdPresenter::IsBannerShown() const { return _banner && _banner->IsActiveSelf(); }

void AdPresenter::Present(AdKind kind, std::function<void(bool)> finished) {
    // A banner has no end, so `finished` is not called for it, and an open card is left as it is.
    if (kind == AdKind::Banner) {
        if (_banner)
            _banner->SetActive(true);
        return;
    }
    // A card already open ends, unwatched, before the next one takes the screen.
    if (_finished)
        std::exchange(_finished, nullptr)(false);
    _finished = std::move(finished);
    _rewarded = kind == AdKind::Rewarded;
    _secondsLeft = _rewarded ? _rewardedSeconds : _interstitialSeconds;
    // No countdown shows -1, so the first ShowCountdown always writes its text.
    _shownSeconds = -1;
    if (_title)
        _title->SetText(Localization::Translate(_rewarded ? "ad-rewarded-title" : "ad-title"));
    if (_card)
        _card->SetActive(true);
    ShowCountdown();
}

void AdPresenter::HideBanner() {
    if (_banner)
        _banner->SetActive(false);
}

void AdPresenter::Update() {
    if (!_finished || _secondsLeft <= 0)
        return;
    // Stops at exactly 0, which OnClosePressed takes as watched.
    _secondsLeft = std::max(0.f, _secondsLeft - Time::Delta);
    ShowCountdown();
}

void AdPresenter::ShowCountdown() {
    // Rounds up, so 2.1 seconds left shows 3, and 0 appears only when the time is really over. The
    // text is set only when this number changes.
    const int seconds = int(std::ceil(_secondsLeft));
    if (!_countdown || seconds == _shownSeconds)
        return;
    _shownSeconds = seconds;
    if (seconds > 0)
        _countdown->SetText(Localization::Translate(_rewarded ? "ad-reward-in" : "ad-ends-in") +
                            " " + std::to_string(seconds));
    else
        _countdown->SetText(Localization::Translate(_rewarded ? "ad-reward-earned" : "ad-done"));
}

void AdPresenter::OnClosePressed() {
    if (_card)
        _card->SetActive(false);
    if (!_finished)
        return;
    const bool watched = _secondsLeft <= 0;
    // Cleared before the call, so the callback can present another card without this one being
    // ended a second time.
    std::function<void(bool)> finished = std::exchange(_finished, nullptr);
    // The ad library that gave us the card goes with the services on a restart.
    if (ServiceHub::Exists())
        finished(watched);
}

} // namespace Vorlan
