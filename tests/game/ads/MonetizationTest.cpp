#include "engine/base/Log.h"
#include "game/ads/AdPresenter.h"
#include "game/ads/MonetizationService.h"
#include "game/core/ConfigFinder.h"
#include "game/core/Service.h"
#include "game/store/StoreFixture.h"
#include "game/store/buildables/Buildable.h"
#include "game/support/UnreachableServices.h"
#include "services/ServiceHub.h"
#include "services/http/Network.h"
#include "services/standins/AdNetwork.h"
#include "services/standins/PlatformStandIns.h"

namespace Vorlan::Testing {
namespace {

using StandIns::AdKind;

/// The ad service with its placeholder screens, the analytics hub, and a player beside a station
/// that a rewarded ad unlocks.
class MonetizationTest : public StoreFixture {
protected:
    MonetizationTest() {
        // Only the ads stand-in is wanted of the services; the rest fail at once.
        EXPECT_TRUE(WriteUnreachableServices(data.Path()));
        // The settings file must be in place before this scene brings up OnlineServices.
        LoadScene("Ads", R"({"objects": [
            {"name": "Services", "OnlineServices": {}},
            {"name": "Analytics", "Analytics": {"analyticsConfig": "AnalyticsConfig"},
             "AnalyticsService": {}},
            {"name": "Ads", "MonetizationService": {"presenter": "AdScreens"}},
            {"name": "AdScreens", "template": "ads/AdScreens"},
            {"name": "Player", "position": [0, 1, -5], "CharacterMovementDirectional": {},
             "Character": {"heldItemStack": "Hand"}, "PlayerController": {"character": "."},
             "children": [{"name": "Hand", "ItemStack": {}}]},
            {"name": "AdStation", "Buildable": {"id": "ad-oven", "unlockWithRewardedAd": true}}
        ]})");
        player = &Find<Character>("Player");
        player->Init(true, "You");
        ads = Service<MonetizationService>::Get();
        config = ConfigFinder::Instance()->MonetizationConfig();
        // Subscribed before the service starts, so that the failure of the very first load is
        // recorded too.
        ServiceHub::Get().Ads().OnFailedToLoad.Subscribe(
            &owner, [this](AdKind kind, int, const std::string&) {
                // Other kinds of ad can fail as well, and their times would spoil the gaps
                // measured between rewarded failures.
                if (kind == AdKind::Rewarded)
                    rewardedFailures.push_back(Time::Now());
            });
    }
    // The cut is global state: left on, it would carry over into the next test.
    ~MonetizationTest() override { Network::SetCut(false); }

    // The three frames give the first loads time to finish; tests rely on a rewarded ad being
    // loaded afterwards.
    void Init() {
        ads->Init();
        RunFrames(3);
    }

    /// Stands the player still on the station until it asks for its ad.
    void StandOnStation() {
        Buildable& station = Find<Buildable>("AdStation");
        // The station is handed the player directly in every frame for three seconds, so the test
        // needs no contact between the two.
        for (int frame = 0; frame < 3 * Time::FramesPerSecond; ++frame) {
            RunFrames(1);
            station.PayInFrom(player->Object());
        }
    }

    // Counts lines, not occurrences: a line holding the text twice adds one.
    int Count(std::string_view text) {
        int count = 0;
        for (const Log::Line& line : log.Lines())
            count += line.text.find(text) != std::string::npos;
        return count;
    }

    Log::Capture log;
    Character* player;
    Ref<MonetizationService> ads;
    MonetizationConfig* config;
    struct Owner : Tracked {
    } owner;
    // Engine times, in seconds, at which a rewarded ad failed to load, oldest first.
    std::vector<double> rewardedFailures;
};

TEST_F(MonetizationTest, ARewardedAdWatchedToTheEndBuildsTheStationOnce) {
    Init();
    StandOnStation();
    AdPresenter& screens = Find<AdPresenter>("AdScreens");
    ASSERT_TRUE(screens.IsCardOpen());
    // Slightly more than the card's five seconds, so that rounding in the frame times cannot leave
    // a rest on the countdown.
    RunSeconds(5.1f);
    EXPECT_FLOAT_EQ(screens.SecondsLeft(), 0);
    screens.CloseCard();
    RunFrames(2);
    EXPECT_TRUE(Find<Buildable>("AdStation").IsBuilt());
    EXPECT_EQ(Count("AnalyticsEvent: name = 'Purchased Equipment'"), 1);
    EXPECT_EQ(Count("AnalyticsEvent: name = 'Rewarded Ad Shown'"), 1);
    EXPECT_EQ(Count("Rewarded Ad Cancelled"), 0) << "the closing after the reward is no cancel";
    // Looking at the last record also shows that nothing was recorded after the reward.
    EXPECT_EQ(ServiceHub::Get().GameAnalytics().Records().back().text,
              "RewardReceived RewardedVideo admob vorlan-android-rewarded");
    EXPECT_TRUE(ServiceHub::Get().Ads().IsLoaded(AdKind::Rewarded)) << "the next one is loaded";
}

TEST_F(MonetizationTest, ARewardedAdClosedEarlyBuildsNothing) {
    Init();
    StandOnStation();
    AdPresenter& screens = Find<AdPresenter>("AdScreens");
    ASSERT_TRUE(screens.IsCardOpen());
    // Two seconds leave about three on the countdown, so this closing counts as a cancel.
    RunSeconds(2);
    screens.CloseCard();
    RunFrames(2);
    EXPECT_FALSE(Find<Buildable>("AdStation").IsBuilt());
    EXPECT_TRUE(log.Contains("[MonetizationService] User closed rewarded ad early.."));
    EXPECT_EQ(Count("AnalyticsEvent: name = 'Rewarded Ad Cancelled'"), 1);
    EXPECT_EQ(Count("Rewarded Ad Shown"), 0);
}

TEST_F(MonetizationTest, ARewardedAdThatFailsToShowFailsOnceAndLoadsTheNext) {
    Init();
    // One failure only: the first show below fails and the second goes through.
    ServiceHub::Get().Ads().FailNextShows(1);
    int failed = 0, earned = 0;
    ads->ShowRewadedAd({&owner, [&] { ++earned; }}, {&owner, [&] { ++failed; }});
    // No frame has run since the call, so the callback must have come from within it.
    EXPECT_EQ(failed, 1) << "at once";
    EXPECT_FALSE(Find<AdPresenter>("AdScreens").IsCardOpen());
    EXPECT_TRUE(log.Contains("[MonetizationService] HandleRewardedAdFailedToShow event received "
                             "with message: The ad has expired"));
    RunFrames(2);
    EXPECT_TRUE(ServiceHub::Get().Ads().IsLoaded(AdKind::Rewarded)) << "the next one is loaded";
    // The next one shows, and its ending calls nothing of the one that failed.
    ads->ShowRewadedAd({&owner, [&] { ++earned; }}, {&owner, [&] { ++failed; }});
    ASSERT_TRUE(Find<AdPresenter>("AdScreens").IsCardOpen());
    RunSeconds(5.1f);
    Find<AdPresenter>("AdScreens").CloseCard();
    RunFrames(2);
    // Both shows add to the same counters, so a callback left over from the first would make one
    // of them 2.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(Count("Rewarded Ad Cancelled"), 0);
}

TEST_F(MonetizationTest, FailedLoadsRetryAfterGrowingDelaysAndEveryFiveSecondsOffline) {
    // Far more failures than the test can use up, so no load succeeds while it runs.
    ServiceHub::Get().Ads().FailNextLoads(1000);
    Init();
    // Failures at 0, 2, 6 and 14 s while connected; the delay is chosen as a load fails.
    RunSeconds(15);
    // The retry chosen at 14 s is already waiting 16 s, so the cut does not bring it forward from
    // 30 s. From there each offline failure waits 5 s, giving 35, 40 and 45.
    Network::SetCut(true);
    RunSeconds(26); // fails at 30, 35 and 40 offline
    Network::SetCut(false);
    RunSeconds(37); // at 45 connected again, the fifth counted failure waits 32 s
    // The failures fall at 0, 2, 6, 14, 30, 35, 40, 45 and 77 s; the last comes just before the 78
    // s run here are over. The three offline failures do not raise the delay, so it goes on from
    // 16 to 32.
    ASSERT_EQ(rewardedFailures.size(), 9u);
    const double expected[] = {2, 4, 8, 16, 5, 5, 5, 32};
    // Gaps are compared instead of absolute times, so the start of the test does not matter; two
    // frames of slack cover the rounding to whole frames.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(rewardedFailures[i + 1] - rewardedFailures[i], expected[i], 2 * Time::Delta)
            << "retry " << i + 1;
}

TEST_F(MonetizationTest, RemoteConfigSwitchesAdsOffEvenWithAnAdLoaded) {
    Init();
    ASSERT_TRUE(ServiceHub::Get().Ads().IsLoaded(AdKind::Rewarded));
    std::set<std::string> synced;
    // The switch is thrown after the ad has loaded, so the refusal below comes from the config and
    // not from a missing ad. The remote value arrives as text.
    config->SyncWithFirebase(synced, {{"ShowAds", "false"}});
    bool failed = false, earned = false;
    ads->ShowRewadedAd({&owner, [&] { earned = true; }}, {&owner, [&] { failed = true; }});
    EXPECT_TRUE(failed) << "at once";
    EXPECT_FALSE(earned);
    EXPECT_FALSE(Find<AdPresenter>("AdScreens").IsCardOpen());
    EXPECT_TRUE(log.Contains("Rewarded ad isn't ready"));
}

TEST_F(MonetizationTest, DebugIdsAreUsedForEveryKindWhenAskedFor) {
    // Set before the service starts, so that it is in force when the ids are chosen.
    config->UseDebugAdIds = true;
    Init();
    EXPECT_TRUE(log.Contains("[MonetizationService] USING DEBUG AD IDS!"));
    EXPECT_EQ(ads->AdIds().BannerAdId, "vorlan-test-banner");
    EXPECT_EQ(ads->AdIds().InterstitialAdId, "vorlan-test-interstitial");
    EXPECT_EQ(ads->AdIds().RewardedAdId, "vorlan-test-rewarded");
}

} // namespace
} // namespace Vorlan::Testing
