#include "game/analytics/AnalyticsService.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/AnalyticsPlatform.h"
#include "game/core/Service.h"
#include "game/support/GameFixture.h"
#include "game/support/UnreachableServices.h"
#include "services/ServiceHub.h"
#include "services/standins/PlatformStandIns.h"

namespace Vorlan::Testing {
namespace {

/// Keeps what the hub hands it: each event with the super properties it had then.
class RecordingAnalyticsPlatform : public Analytics::AnalyticsPlatform {
public:
    struct Event {
        std::string name;
        Json properties;
        Json superProperties;
    };

    void SetNickname(const std::string&) override {}
    void TrackEvent(const std::string& name, const Json& properties) override {
        // Copies the current super properties into the event, so setting new ones later leaves
        // events already recorded as they were.
        events.push_back({name, properties, superProperties});
    }
    // Replaces the whole set; nothing of the earlier one is merged in.
    void SetSuperProperties(const Json& properties) override { superProperties = properties; }

    std::vector<Event> events;
    Json superProperties;
};
// Registers the type, so that the scene text below can name it as a component.
VORLAN_COMPONENT(RecordingAnalyticsPlatform);

class AnalyticsServiceTest : public GameFixture {
protected:
    AnalyticsServiceTest() {
        // Set before the scene loads, so that times taken during loading already come from the
        // virtual clock.
        Clock::SetVirtual(DateTime::FromUtc(2026, 5, 1, 12));
        // The outside services fail at once; only the stand-ins' records matter here.
        EXPECT_TRUE(WriteUnreachableServices(data.Path()));
        LoadScene("Analytics", R"({"objects": [
            {"name": "Services", "OnlineServices": {}},
            {"name": "Analytics",
             "Analytics": {"analyticsConfig": "AnalyticsConfig", "platforms": ["Recorder"]},
             "TimeTracker": {}, "AnalyticsService": {},
             "children": [{"name": "Recorder", "RecordingAnalyticsPlatform": {}}]}]})");
        service = Service<Analytics::AnalyticsService>::Get();
        for (SceneObject* object : Scenes::AllObjects())
            if (const Ref<RecordingAnalyticsPlatform> found =
                    object->Get<RecordingAnalyticsPlatform>())
                recorder = found;
    }
    // Gives the real clock back, since the virtual one is shared by all tests in the process.
    ~AnalyticsServiceTest() override { Clock::SetVirtual(std::nullopt); }

    Ref<Analytics::AnalyticsService> service;
    Ref<RecordingAnalyticsPlatform> recorder;
};

TEST_F(AnalyticsServiceTest, OnlyLoadStartGoesWithoutPropertiesAndSuperProperties) {
    ASSERT_TRUE(service && recorder);
    service->TrackLoadStart();
    // Running frames adds to the time played but does not move the virtual clock, and advancing
    // the clock does the reverse. The two figures therefore stay apart: 5 seconds played and 90
    // since the install.
    RunFrames(5 * Time::FramesPerSecond);
    Clock::Advance(TimeSpan::Seconds(90));
    // Comes after Load Start on purpose: the super properties are first set here, so the first
    // event has none and the next one has them.
    service->Init();
    service->TrackLoadEnd(2.5f);
    service->TrackViewCVNoHires();

    ASSERT_EQ(recorder->events.size(), 3u);
    EXPECT_EQ(recorder->events[0].name, "Load Start");
    EXPECT_TRUE(recorder->events[0].properties.IsNull()) << "no map at all";
    EXPECT_TRUE(recorder->events[0].superProperties.IsNull()) << "none set yet";

    EXPECT_EQ(recorder->events[1].properties, (Json{{"Load Time", "2.5"}}));
    const Json& super = recorder->events[1].superProperties;
    EXPECT_TRUE(super["First Time App Version"].IsNull());
    EXPECT_EQ(super["Seconds Since Install"], Json(90));
    EXPECT_EQ(super["Total Seconds Played"], Json(5));
    EXPECT_EQ(Preferences::GetInt("Vorlan-TotalSecondsPlayed"), 5) << "stored as it is read";

    // An event without properties of its own carries an empty map here, unlike Load Start, which
    // carries null.
    EXPECT_EQ(recorder->events[2].name, "Looking For Hire");
    EXPECT_EQ(recorder->events[2].properties, Json::Object());
}

TEST_F(AnalyticsServiceTest, AdMomentsGoToGameAnalyticsAndFailuresOnlyThere) {
    struct Case {
        int code;
        const char* reason;
    };
    const StandIns::GameAnalytics& ga = ServiceHub::Get().GameAnalytics();
    // The mapping is not one to one: codes 1 and 9 both give NoFill, while 3 is reported as
    // Unknown.
    for (const Case& c : {Case{0, "InvalidRequest"}, Case{1, "NoFill"}, Case{2, "Offline"},
                          Case{3, "Unknown"}, Case{9, "NoFill"}, Case{11, "InternalError"}}) {
        service->TrackRewardedAdFailedToShow(c.code, "unit-r");
        EXPECT_EQ(ga.Records().back().text,
                  std::string("FailedShow RewardedVideo admob unit-r ") + c.reason);
    }
    service->TrackInterstitialFailedToShow(1, "unit-i");
    EXPECT_EQ(ga.Records().back().text, "FailedShow Interstitial admob unit-i NoFill");
    // Seven failures have been tracked by now, six rewarded and one interstitial.
    EXPECT_TRUE(recorder->events.empty()) << "failures send nothing through the hub";

    service->TrackRewardedAdRewardedUser("unit-r");
    EXPECT_EQ(ga.Records().back().text, "RewardReceived RewardedVideo admob unit-r");
    // GameAnalytics counts an ad closed early as a plain Show, while the hub gets it as Rewarded
    // Ad Cancelled. A rewarded one is RewardReceived there and Rewarded Ad Shown in the hub.
    service->TrackRewardedAdClosedBeforeReward("unit-r");
    EXPECT_EQ(ga.Records().back().text, "Show RewardedVideo admob unit-r");
    service->TrackBannerAdShown("unit-b");
    EXPECT_EQ(ga.Records().back().text, "Show Banner admob unit-b");
    // One hub event for each of the three calls above, in call order.
    ASSERT_EQ(recorder->events.size(), 3u);
    EXPECT_EQ(recorder->events[0].name, "Rewarded Ad Shown");
    EXPECT_EQ(recorder->events[0].properties, (Json{{"Ad Unit", "unit-r"}}));
    EXPECT_EQ(recorder->events[1].name, "Rewarded Ad Cancelled");
    EXPECT_EQ(recorder->events[2].name, "Banner Ad Shown");
}

} // namespace
} // namespace Vorlan::Testing
