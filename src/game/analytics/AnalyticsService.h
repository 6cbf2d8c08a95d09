#pragma once

#include "engine/base/Json.h"
#include "game/boot/StartupParticipants.h"

namespace Vorlan {
class AIConfig;
class Buildable;
class GameController;
class ProfileService;
class WorldItem;
} // namespace Vorlan

namespace Vorlan::Analytics {

class Analytics;
class AnalyticsValueStore;
class TimeTracker;

/// The one place where the game names its analytics events. Each operation sets the super
/// properties and sends one event, with its properties, through the hub on the same object. Ad
/// moments also go to the game-analytics library as ad events. It also starts that library and
/// the attribution one for start-up, which finds it as `Service<StartupAnalytics>`.
class AnalyticsService : public StartupAnalytics {
public:
    void Describe(Fields& fields) override;

    // What start-up asks of analytics.
    void InitSdks() override;
    void Init() override;
    void TrackLoadStart() override;
    void TrackLoadEnd(float loadTime) override;
    void SendCriticalError(const std::string& text) override;

    Json GetSuperProperties();

    void TrackPurchasedEquipment(const Buildable& buildable);
    void TrackSoldItem(const WorldItem* item);
    void TrackSavedProgress();
    void TrackTutorialStage1Complete();
    void TrackTutorialStage2Complete();
    void TrackTutorialStage3Complete();
    void TrackTutorialStage4Complete();
    void TrackTutorialComplete();
    void TrackCheckingCV(const AIConfig& worker);
    void TrackViewCVNoHires();
    void TrackHiredWorker(const AIConfig& worker);
    void TrackRejectedWorker(const AIConfig& worker);
    void TrackUpgradedBuildable(const Buildable& buildable);
    void TrackRewardedAdRewardedUser(const std::string& unitID);
    void TrackRewardedAdClosedBeforeReward(const std::string& unitID);
    void TrackInterstitialShown(const std::string& unitID);
    void TrackBannerAdShown(const std::string& unitID);
    void TrackRewardedAdFailedToShow(int errorCode, const std::string& unitID);
    void TrackInterstitialFailedToShow(int errorCode, const std::string& unitID);
    void TrackBannerAdFailedToShow(int errorCode, const std::string& unitID);

    /// Sets the super properties, then sends the event. The named operations above come here;
    /// so does code that knows an event only by its name.
    void TrackEvent(const std::string& name, Json properties = Json::Object());

    /// The failure reason that the game-analytics library takes for an ad library's load error.
    static std::string GetGAErrorCode(int errorCode);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SendAdEvent(const char* action, const char* adType, const std::string& unitID,
                     const std::string& reason = {});

    Ref<Analytics> _analytics;
    Ref<AnalyticsValueStore> _valueStore;
    Ref<GameController> _gameController;
    Ref<TimeTracker> _timeTracker;
    Ref<ProfileService> _profileService;
    /// The keys that the two outside libraries are started with; names, not secrets.
    std::string _gameAnalyticsKey = "local";
    std::string _attributionAppId = "local";
};

} // namespace Vorlan::Analytics
