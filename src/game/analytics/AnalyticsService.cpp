/*
 * Turns moments of the game into named analytics events. Most of the Track methods build a small
 * set of properties and pass it to TrackEvent, which refreshes the super properties on the hub and
 * then sends the event. Ad moments also go through SendAdEvent to the game-analytics library,
 * which is reached through the service hub and not through the analytics hub. Each of those two
 * routes is checked when it is used, so a call where one is absent simply skips it.
 */
#include "game/analytics/AnalyticsService.h"

#include "engine/base/Log.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsValueStore.h"
#include "game/analytics/TimeTracker.h"
#include "game/core/Service.h"
#include "game/online/ProfileService.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/config/AIConfig.h"
#include "game/store/items/WorldItem.h"
#include "game/world/GameController.h"
#include "services/ServiceHub.h"
#include "services/standins/PlatformStandIns.h"
#include "shared/ProfileEntityData.h"

#include <fmt/format.h>

namespace Vorlan::Analytics {

VORLAN_COMPONENT(AnalyticsService);

namespace {

/// Ads are reported under the network that the phone's ad library serves them from.
constexpr const char* cAdNetwork = "admob";

} // namespace

void AnalyticsService::Describe(Fields& fields) {
    fields("gameAnalyticsKey", _gameAnalyticsKey);
    fields("attributionAppId", _attributionAppId);
}

// Registers under two types, so that game code finds the full class while start-up finds it by the
// smaller StartupAnalytics interface. OnDestroy has to take back both.
void AnalyticsService::OnCreate() {
    Service<AnalyticsService>::Register(this);
    Service<StartupAnalytics>::Register(this);
    _analytics = Get<Analytics>();
    _valueStore = Get<AnalyticsValueStore>();
}

// TimeTracker registers itself in its own OnCreate, so the lookup waits until OnStart.
// GetSuperProperties looks again if nothing was found here.
void AnalyticsService::OnStart() { _timeTracker = Service<TimeTracker>::Get(); }

void AnalyticsService::OnDestroy() {
    Service<AnalyticsService>::Unregister(this, true);
    Service<StartupAnalytics>::Unregister(this);
}

void AnalyticsService::InitSdks() {
    if (!ServiceHub::Exists())
        return;
    ServiceHub::Get().GameAnalytics().Initialize(_gameAnalyticsKey);
    ServiceHub::Get().Attribution().Initialize(_attributionAppId);
}

// LoadingController calls this just before TrackLoadEnd, once the load chain has ended, because
// the game controller is only looked for after the main scene has loaded.
void AnalyticsService::Init() {
    _gameController = Service<GameController>::Get();
    _profileService = Service<ProfileService>::Get();
}

void AnalyticsService::SendCriticalError(const std::string& text) {
    if (ServiceHub::Exists())
        ServiceHub::Get().GameAnalytics().AddErrorEvent("Critical", text);
}

// Builds the values anew for each event. Asking the tracker for the total seconds also writes them
// to the preferences, so sending events is what saves the play time. Without a tracker both times
// are 0.
Json AnalyticsService::GetSuperProperties() {
    if (!_timeTracker)
        _timeTracker = Service<TimeTracker>::Get();
    const ClientServerShared::ProfileEntityData* record = ProfileService::EntityData();
    // The key is sent even when there is no profile record or no stored version; its value is then
    // this default Json.
    Json firstVersion;
    if (record && record->FirstTimeAppVersion)
        firstVersion = *record->FirstTimeAppVersion;
    return {{"First Time App Version", std::move(firstVersion)},
            {"Seconds Since Install", _timeTracker ? _timeTracker->GetSecondsSinceInstall() : 0},
            {"Total Seconds Played", _timeTracker ? _timeTracker->GetTotalSecondsPlayed() : 0}};
}

void AnalyticsService::TrackEvent(const std::string& name, Json properties) {
    if (!_analytics)
        return;
    // The order matters: a platform such as the PlayFab one keeps the last super properties it was
    // given and merges them into the event's body, so values set afterwards would only reach the
    // next event.
    _analytics->SetSuperProperties(GetSuperProperties());
    _analytics->TrackEvent(name, properties);
}

// Goes straight to the hub, without refreshing the super properties first.
void AnalyticsService::TrackLoadStart() {
    if (_analytics)
        _analytics->TrackEvent("Load Start", Json());
}

void AnalyticsService::TrackLoadEnd(float loadTime) {
    // The time is sent as text in its shortest form, so 12.5 seconds becomes "12.5" and not a JSON
    // number.
    TrackEvent("Load End", {{"Load Time", fmt::format("{}", loadTime)}});
}

void AnalyticsService::TrackPurchasedEquipment(const Buildable& buildable) {
    TrackEvent("Purchased Equipment", {{"Buildbale", buildable.ID()}});
}

// A null item still sends the event, with an empty text as the item.
void AnalyticsService::TrackSoldItem(const WorldItem* item) {
    TrackEvent("Sold Item", {{"Item", item ? item->ID() : std::string()}});
}

void AnalyticsService::TrackSavedProgress() { TrackEvent("Saved Progress"); }
void AnalyticsService::TrackTutorialStage1Complete() { TrackEvent("Tutorial Stage 1 Complete"); }
void AnalyticsService::TrackTutorialStage2Complete() { TrackEvent("Tutorial Stage 2 Complete"); }
void AnalyticsService::TrackTutorialStage3Complete() { TrackEvent("Tutorial Stage 3 Complete"); }
void AnalyticsService::TrackTutorialStage4Complete() { TrackEvent("Tutorial Stage 4 Complete"); }
void AnalyticsService::TrackTutorialComplete() { TrackEvent("Tutorial Complete"); }

void AnalyticsService::TrackCheckingCV(const AIConfig& worker) {
    TrackEvent("Checking CV", {{"Worker Name", worker.Name}});
}

void AnalyticsService::TrackViewCVNoHires() { TrackEvent("Looking For Hire"); }

void AnalyticsService::TrackHiredWorker(const AIConfig& worker) {
    TrackEvent("Hired Worker", {{"Worker Name", worker.Name}});
}

void AnalyticsService::TrackRejectedWorker(const AIConfig& worker) {
    TrackEvent("Rejected Worker", {{"Worker Name", worker.Name}});
}

void AnalyticsService::TrackUpgradedBuildable(const Buildable& buildable) {
    TrackEvent("Upgraded Buildable", {{"Level", buildable.UpgradeLevel()}, {"ID", buildable.ID()}});
}

// The library gets "RewardReceived" in place of "Show", so an ad watched to its reward is not also
// reported as shown from here.
void AnalyticsService::TrackRewardedAdRewardedUser(const std::string& unitID) {
    SendAdEvent("RewardReceived", "RewardedVideo", unitID);
    TrackEvent("Rewarded Ad Shown", {{"Ad Unit", unitID}});
}

// The ad was on screen, so the library counts it as "Show"; only the hub event tells that the
// player left before the reward.
void AnalyticsService::TrackRewardedAdClosedBeforeReward(const std::string& unitID) {
    SendAdEvent("Show", "RewardedVideo", unitID);
    TrackEvent("Rewarded Ad Cancelled", {{"Ad Unit", unitID}});
}

void AnalyticsService::TrackInterstitialShown(const std::string& unitID) {
    SendAdEvent("Show", "Interstitial", unitID);
    TrackEvent("Interstitial Ad Shown", {{"Ad Unit", unitID}});
}

void AnalyticsService::TrackBannerAdShown(const std::string& unitID) {
    SendAdEvent("Show", "Banner", unitID);
    TrackEvent("Banner Ad Shown", {{"Ad Unit", unitID}});
}

// Like the other two failure methods, this reports to the library alone and sends no hub event.
void AnalyticsService::TrackRewardedAdFailedToShow(int errorCode, const std::string& unitID) {
    SendAdEvent("FailedShow", "RewardedVideo", unitID, GetGAErrorCode(errorCode));
}

void AnalyticsService::TrackInterstitialFailedToShow(int errorCode, const std::string& unitID) {
    SendAdEvent("FailedShow", "Interstitial", unitID, GetGAErrorCode(errorCode));
}

void AnalyticsService::TrackBannerAdFailedToShow(int errorCode, const std::string& unitID) {
    SendAdEvent("FailedShow", "Banner", unitID, GetGAErrorCode(errorCode));
}

// Several codes may share a reason, as 1 and 9 do, and a code without a case, such as 3, gives
// "Unknown", so a failed ad never goes out with an empty reason.
std::string AnalyticsService::GetGAErrorCode(int errorCode) {
    switch (errorCode) {
    case 0: return "InvalidRequest";
    case 1:
    case 9: return "NoFill";
    case 2: return "Offline";
    case 11: return "InternalError";
    default: return "Unknown";
    }
}

// The reason stays empty unless the ad failed to show.
void AnalyticsService::SendAdEvent(const char* action, const char* adType,
                                   const std::string& unitID, const std::string& reason) {
    if (ServiceHub::Exists())
        ServiceHub::Get().GameAnalytics().AddAdEvent(action, adType, cAdNetwork, unitID, reason);
}

} // namespace Vorlan::Analytics
