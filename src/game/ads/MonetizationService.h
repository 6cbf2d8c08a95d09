#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "game/ads/MonetizationConfig.h"
#include "game/boot/StartupParticipants.h"

#include <vector>

namespace Vorlan {

class AdPresenter;
class NetworkService;
class ProfileService;
namespace Analytics {
class AnalyticsService;
}
namespace StandIns {
class AdNetwork;
enum class AdKind;
} // namespace StandIns

/// Runs the game's ads: keeps one interstitial and one rewarded ad loaded ahead, can show a
/// bottom banner, retries failed loads with a growing delay, and reports ad moments to analytics.
/// Stations unlock through `ShowRewadedAd`. Start-up finds it as `Service<StartupAds>`.
class MonetizationService : public StartupAds {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    bool IsInitialized() const { return _isInitialized; }

    void RequestInterstitialAd();
    void RequestRewardedAd();
    void ShowBannerAd();
    void HideBanner();
    void ShowInterstitialAd();
    void HideInterstitialAd();
    /// Exactly one of the callbacks runs: `onRewardEarned` when the ad is watched to its end,
    /// `onRewardFailed` when it is closed early, fails, or there is no ad to show (then at once).
    void ShowRewadedAd(Callback<> onRewardEarned, Callback<> onRewardFailed);

    bool IsInterstitialAdReady() const;
    bool IsRewardedAdReady() const;
    bool IsBannerAdReady() const;
    float TimeSinceLoad() const;
    float TimeSinceLastInterstitial() const;
    float TimeSinceLastRewarded() const;

    /// The seconds until a load of that kind is tried again after a failure now; raises the
    /// kind's counter when connected.
    float NextRetryDelay(int& attempt) const;

    Event<> OnBannerAdDisplayed;
    Event<> OnBannerAdClosed;

    /// The ids in use.
    const AdIdContainer& AdIds() const { return _adIdContainer; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    using Action = void (MonetizationService::*)();
    void Schedule(float seconds, Action action);
    void OnSdkInitialized();
    bool ShowAds() const;
    bool InFirstLaunchDelay() const;
    StandIns::AdNetwork* Network() const;

    void HandleLoaded(StandIns::AdKind kind);
    void HandleFailedToLoad(StandIns::AdKind kind, int code, const std::string& message);
    void HandleFailedToShow(StandIns::AdKind kind, const std::string& message);
    void HandleShown(StandIns::AdKind kind);
    void HandleRewarded(StandIns::AdKind kind);
    void HandleClosed(StandIns::AdKind kind);

    struct Timer {
        double at;
        Action action;
    };

    Ref<AdPresenter> _presenter;
    bool _isInitialized = false;
    bool _initPending = false;
    double _timeOfLastInterstitial = 0;
    double _timeOfLastRewarded = 0;
    double _timeSinceLaunch = 0;
    bool _firstLaunch = false;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    int _bannerRetryAttept = 0;
    bool _bannerShown = false;
    /// Whether the rewarded ad now on screen has paid out.
    bool _rewardEarned = false;
    Callback<> _onRewardedAdWatched;
    Callback<> _onRewardedAdFailed;
    std::vector<Timer> _timers;
    MonetizationConfig* _monetizationConfig = nullptr;
    AdIdContainer _adIdContainer;
    Ref<NetworkService> _networkService;
    Ref<ProfileService> _profileService;
    Ref<Analytics::AnalyticsService> _analyticsService;
};

} // namespace Vorlan
