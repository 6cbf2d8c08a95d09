/*
 * Drives the ad network through load, show and reward for three kinds of ad. `Init` subscribes the
 * handlers and sets a flag; the next `Update` then requests the first interstitial and rewarded
 * ad. From there the network's events keep things going: a failed load puts a retry into
 * `_timers`, which `Update` fires, and a closed full-screen ad asks for its successor. A rewarded
 * ad also carries a pair of callbacks from `ShowRewadedAd` to whichever handler learns the
 * outcome. Without a config or a service hub the requests do nothing.
 */
#include "game/ads/MonetizationService.h"

#include "engine/base/Log.h"
#include "game/ads/AdPresenter.h"
#include "game/analytics/AnalyticsService.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/core/network/NetworkService.h"
#include "game/online/ProfileService.h"
#include "services/ServiceHub.h"
#include "services/http/Network.h"
#include "services/standins/AdNetwork.h"
#include "shared/ProfileEntityData.h"

#include <algorithm>
#include <cmath>

namespace Vorlan {

VORLAN_COMPONENT(MonetizationService);

using StandIns::AdKind;

namespace {

/// The retry delay when offline, which does not count as a failed attempt.
constexpr float cOfflineRetrySeconds = 5;
// Caps the retry delay at 2^6 = 64 seconds.
constexpr int cMaxRetryExponent = 6;

} // namespace

void MonetizationService::Describe(Fields& fields) { fields("presenter", _presenter); }

void MonetizationService::OnCreate() {
    // Registered under two types, so that start-up can find the service through `StartupAds`
    // without knowing this class. `OnDestroy` has to take back both.
    Service<MonetizationService>::Register(this);
    Service<StartupAds>::Register(this);
}

void MonetizationService::OnDestroy() {
    Service<MonetizationService>::Unregister(this, true);
    Service<StartupAds>::Unregister(this);
    // `Init` gave the network a function that presents ads; it is taken back here. The hub may
    // already be gone at shutdown, hence the check.
    if (ServiceHub::Exists())
        ServiceHub::Get().Ads().SetPresenter(nullptr);
}

// Asked for anew at each use and null while there is no hub, so callers test the result before
// they use it.
StandIns::AdNetwork* MonetizationService::Network() const {
    return ServiceHub::Exists() ? &ServiceHub::Get().Ads() : nullptr;
}

// Reads the config on each call, so a change to the switch while the game runs takes effect at the
// next request. True also means that `_monetizationConfig` is not null, which callers rely on when
// they read further settings.
bool MonetizationService::ShowAds() const {
    return _monetizationConfig && _monetizationConfig->ShowAds;
}

void MonetizationService::Init() {
    const ConfigFinder* finder = ConfigFinder::Instance();
    _monetizationConfig = finder ? finder->MonetizationConfig() : nullptr;
    _profileService = Service<ProfileService>::Get();
    _networkService = Service<NetworkService>::Get();
    _analyticsService = Service<Analytics::AnalyticsService>::Get();
    // Returning here leaves `_initPending` false, so `IsInitialized` stays false as well. The same
    // holds below when there is no network.
    if (!_monetizationConfig) {
        Log::Error("[MonetizationService] No MonetizationConfig, ads stay off");
        return;
    }
    if (_monetizationConfig->UseDebugAdIds) {
        Log::Error("[MonetizationService] USING DEBUG AD IDS!");
        // The chosen ids serve `AdIds` and the analytics reports; `Load` is told the kind of ad
        // and no id.
        _adIdContainer = _monetizationConfig->DebugAdIds;
    } else {
        _adIdContainer = _monetizationConfig->AndroidAdIds;
    }
    StandIns::AdNetwork* network = Network();
    if (!network)
        return;
    // The handlers are in place before the first load is requested from `OnSdkInitialized`, so its
    // result cannot be missed.
    network->OnLoaded.Subscribe(this, &MonetizationService::HandleLoaded);
    network->OnFailedToLoad.Subscribe(this, &MonetizationService::HandleFailedToLoad);
    network->OnShown.Subscribe(this, &MonetizationService::HandleShown);
    network->OnFailedToShow.Subscribe(this, &MonetizationService::HandleFailedToShow);
    network->OnRewarded.Subscribe(this, &MonetizationService::HandleRewarded);
    network->OnClosed.Subscribe(this, &MonetizationService::HandleClosed);
    // The lambda holds its own copy of `_presenter` and does not touch this service.
    if (_presenter)
        ServiceHub::Get().Ads().SetPresenter(
            [presenter = _presenter](AdKind kind, std::function<void(bool)> finished) {
                // Should the presenter be gone by the time an ad is shown, `finished` still gets
                // an answer, false, instead of being left uncalled.
                if (presenter)
                    presenter->Present(kind, std::move(finished));
                else
                    finished(false);
            });
    // The phone's ad library reports that it is ready a moment later, never within the call.
    _initPending = true;
}

void MonetizationService::OnSdkInitialized() {
    RequestInterstitialAd();
    RequestRewardedAd();
    const Ref<ProfileService> profile = Service<ProfileService>::Get();
    _firstLaunch = profile && profile->IsFirstLaunch();
    // The start of the quiet period that `InFirstLaunchDelay` measures. It is stamped here, when
    // ads become usable, and not in `Init`.
    if (_firstLaunch)
        _timeSinceLaunch = Time::Now();
    _isInitialized = true;
}

void MonetizationService::Update() {
    if (_initPending) {
        _initPending = false;
        OnSdkInitialized();
    }
    // A timer's action may schedule another, so the due ones are taken out first.
    const double now = Time::Now();
    // Due actions run in the order they were scheduled, not by their due time: with timers for 3
    // and then 2 seconds, both due by second 4, the first one still goes first.
    std::vector<Action> due;
    std::erase_if(_timers, [&](const Timer& timer) {
        if (timer.at > now)
            return false;
        due.push_back(timer.action);
        return true;
    });
    for (Action action : due)
        (this->*action)();
}

// The action runs in the first `Update` at which the clock has reached the due time, so the delay
// is a minimum.
void MonetizationService::Schedule(float seconds, Action action) {
    _timers.push_back({Time::Now() + seconds, action});
}

// Doubles with each failure while connected: a counter of 0 becomes 1 and gives 2 seconds, then 4,
// 8, 16, 32 and 64, where it stays. Offline the answer is 5 seconds and the counter keeps its
// value. The method is const, yet it changes the caller's counter through the reference.
float MonetizationService::NextRetryDelay(int& attempt) const {
    // Before `::` the language ignores functions in name lookup, so `Network::IsCut` is not
    // mistaken for the member function `Network()`.
    const bool connected = _networkService ? _networkService->HasConnectivity() : !Network::IsCut();
    if (!connected)
        return cOfflineRetrySeconds;
    ++attempt;
    return std::pow(2.f, float(std::min(cMaxRetryExponent, attempt)));
}

// Also runs as a retry action. The checks are made again then, so once ads are turned off a
// pending retry does nothing, and with no load there is no failure to schedule another.
void MonetizationService::RequestInterstitialAd() {
    if (!ShowAds() || !Network())
        return;
    Network()->Load(AdKind::Interstitial);
}

void MonetizationService::RequestRewardedAd() {
    if (!ShowAds() || !Network())
        return;
    Network()->Load(AdKind::Rewarded);
}

void MonetizationService::ShowBannerAd() {
    if (!ShowAds() || !_monetizationConfig->ShowBannerAds || !Network())
        return;
    // Clears a banner that may still be up, which means listeners get `OnBannerAdClosed` before
    // `OnBannerAdDisplayed`.
    HideBanner();
    Network()->Load(AdKind::Banner);
    // Raised once the load has been requested, not when the banner appears. If the load fails,
    // `HandleFailedToLoad` raises `OnBannerAdClosed` to take it back.
    OnBannerAdDisplayed.Raise();
}

// Raises `OnBannerAdClosed` even when no banner was up, so listeners have to bear repeats.
void MonetizationService::HideBanner() {
    if (Network())
        Network()->Hide(AdKind::Banner);
    if (_presenter)
        _presenter->HideBanner();
    _bannerShown = false;
    OnBannerAdClosed.Raise();
}

// Checks that an ad is loaded but neither the interval nor the first-launch delay;
// `IsInterstitialAdReady` answers for those.
void MonetizationService::ShowInterstitialAd() {
    StandIns::AdNetwork* network = Network();
    if (!network || !network->IsLoaded(AdKind::Interstitial)) {
        Log::Error("[MonetizationService] Interstitial ad is not loaded yet");
        return;
    }
    // The interval to the next interstitial counts from the moment this one is started, not from
    // its closing.
    _timeOfLastInterstitial = Time::Now();
    network->Show(AdKind::Interstitial);
    if (_analyticsService)
        _analyticsService->TrackInterstitialShown(_adIdContainer.InterstitialAdId);
}

void MonetizationService::HideInterstitialAd() {
    if (_presenter)
        _presenter->CloseCard();
}

void MonetizationService::ShowRewadedAd(Callback<> onRewardEarned, Callback<> onRewardFailed) {
    // Once remote config has turned ads off, an ad loaded before that is not shown either.
    StandIns::AdNetwork* network = Network();
    if (!ShowAds() || !network || !network->IsLoaded(AdKind::Rewarded)) {
        Log::Error("Rewarded ad isn't ready");
        if (onRewardFailed)
            onRewardFailed();
        return;
    }
    // Callbacks and flag are set before `Show`, so that an event raised from within it would
    // already find them. A flag left true by the previous ad would make `HandleClosed` skip
    // `onRewardFailed` for this one.
    _onRewardedAdWatched = std::move(onRewardEarned);
    _onRewardedAdFailed = std::move(onRewardFailed);
    _rewardEarned = false;
    _timeOfLastRewarded = Time::Now();
    network->Show(AdKind::Rewarded);
}

// `_timeSinceLaunch` is a moment, not a span. With an interval of 60 and a stamp at second 10, the
// delay holds until just before second 70. Later launches have no such delay.
bool MonetizationService::InFirstLaunchDelay() const {
    return _firstLaunch && _monetizationConfig &&
           Time::Now() - _timeSinceLaunch < _monetizationConfig->FirstLaunchInitialAdInterval;
}

bool MonetizationService::IsInterstitialAdReady() const {
    // `ShowAds` must come before the interval is read below, as it vouches for the config pointer.
    if (InFirstLaunchDelay() || !ShowAds() || !Network())
        return false;
    // The comparison is strict: with an interval of 30, an ad is not ready at exactly 30 seconds.
    return TimeSinceLastInterstitial() > float(_monetizationConfig->InterstitialAdInterval) &&
           Network()->IsLoaded(AdKind::Interstitial);
}

bool MonetizationService::IsRewardedAdReady() const {
    if (InFirstLaunchDelay() || !ShowAds() || !Network())
        return false;
    return TimeSinceLastRewarded() > float(_monetizationConfig->RewardedAdInterval) &&
           Network()->IsLoaded(AdKind::Rewarded);
}

// Does not ask whether a banner is loaded, since `ShowBannerAd` loads one on demand.
bool MonetizationService::IsBannerAdReady() const {
    return !InFirstLaunchDelay() && ShowAds() && _monetizationConfig->ShowBannerAds;
}

float MonetizationService::TimeSinceLoad() const { return Time::Since(_timeSinceLaunch); }
float MonetizationService::TimeSinceLastInterstitial() const {
    return Time::Since(_timeOfLastInterstitial);
}
float MonetizationService::TimeSinceLastRewarded() const {
    return Time::Since(_timeOfLastRewarded);
}

// Interstitial and rewarded ads need nothing here: they stay with the network until a show method
// finds them through `IsLoaded`.
void MonetizationService::HandleLoaded(AdKind kind) {
    // A banner is shown as soon as it has loaded, as the phone's banner view does.
    if (kind == AdKind::Banner && Network()) {
        _bannerShown = true;
        Network()->Show(AdKind::Banner);
    }
}

// Each kind has its own counter, so trouble with banners does not lengthen the wait for a rewarded
// ad. A retry that fails comes back here and schedules the next.
void MonetizationService::HandleFailedToLoad(AdKind kind, int code, const std::string& message) {
    switch (kind) {
    case AdKind::Banner:
        Log::Error("[MonetizationService] HandleFailedToReceiveAd event received with message: {}",
                   message);
        OnBannerAdClosed.Raise();
        // The retry goes through `ShowBannerAd`, so it checks the banner settings again and raises
        // the displayed event anew.
        Schedule(NextRetryDelay(_bannerRetryAttept), &MonetizationService::ShowBannerAd);
        if (_analyticsService)
            _analyticsService->TrackBannerAdFailedToShow(code, _adIdContainer.BannerAdId);
        break;
    case AdKind::Interstitial:
        Log::Error("[MonetizationService] Interstitial failed to load: {}", message);
        Schedule(NextRetryDelay(_interstitialRetryAttempt),
                 &MonetizationService::RequestInterstitialAd);
        if (_analyticsService)
            _analyticsService->TrackInterstitialFailedToShow(code, _adIdContainer.InterstitialAdId);
        break;
    case AdKind::Rewarded:
        Log::Error(
            "[MonetizationService] HandleRewardedAdFailedToLoad event received with message: {}",
            message);
        Schedule(NextRetryDelay(_rewardedRetryAttempt), &MonetizationService::RequestRewardedAd);
        if (_analyticsService)
            _analyticsService->TrackRewardedAdFailedToShow(code, _adIdContainer.RewardedAdId);
        break;
    }
}

// Banners are reported to analytics here, when they really appear; interstitials were already
// reported by `ShowInterstitialAd`.
void MonetizationService::HandleShown(AdKind kind) {
    if (kind == AdKind::Banner && _analyticsService)
        _analyticsService->TrackBannerAdShown(_adIdContainer.BannerAdId);
    if (kind == AdKind::Interstitial)
        Log::Info("[MonetizationService] Interstitial ad impression recorded");
}

void MonetizationService::HandleFailedToShow(AdKind kind, const std::string& message) {
    if (kind != AdKind::Rewarded)
        return;
    Log::Error("[MonetizationService] HandleRewardedAdFailedToShow event received with message: {}",
               message);
    // Both callbacks are emptied before `failed` runs, because it may call `ShowRewadedAd` again;
    // clearing them afterwards would wipe the new pair.
    Callback<> failed = std::move(_onRewardedAdFailed);
    _onRewardedAdFailed = {};
    _onRewardedAdWatched = {};
    if (failed)
        failed();
    RequestRewardedAd();
}

void MonetizationService::HandleRewarded(AdKind kind) {
    if (kind != AdKind::Rewarded)
        return;
    // Tells the `HandleClosed` that follows that this ad has paid out, so that closing it does not
    // count as a failure.
    _rewardEarned = true;
    Callback<> earned = std::move(_onRewardedAdWatched);
    _onRewardedAdWatched = {};
    _onRewardedAdFailed = {};
    if (earned)
        earned();
    Log::Info("[MonetizationService] User earned rewarded ad reward..");
    RequestRewardedAd();
    if (_analyticsService)
        _analyticsService->TrackRewardedAdRewardedUser(_adIdContainer.RewardedAdId);
}

void MonetizationService::HandleClosed(AdKind kind) {
    switch (kind) {
    case AdKind::Banner: OnBannerAdClosed.Raise(); break;
    case AdKind::Interstitial: RequestInterstitialAd(); break;
    case AdKind::Rewarded: {
        RequestRewardedAd();
        // `HandleRewarded` has already run and cleared the callbacks, so nothing is left to
        // report.
        if (_rewardEarned)
            break;
        Callback<> failed = std::move(_onRewardedAdFailed);
        _onRewardedAdFailed = {};
        _onRewardedAdWatched = {};
        if (failed)
            failed();
        Log::Info("[MonetizationService] User closed rewarded ad early..");
        if (_analyticsService)
            _analyticsService->TrackRewardedAdClosedBeforeReward(_adIdContainer.RewardedAdId);
        break;
    }
    }
}

} // namespace Vorlan
