/*
 * Checks how remote values, given as text, reach the typed fields of a config asset, and when the
 * service that fetches them counts as ready. The sync tests call SyncWithFirebase directly with a
 * map of names to text, so no fetch takes part. The service tests put a fake fetcher in place
 * through a static setter, load a scene that holds the service and call Init, which asks the
 * fetcher for values. The fetcher therefore has to be set before Start.
 */
#include "game/core/Service.h"
#include "game/core/remoteconfig/FirebaseService.h"
#include "game/core/remoteconfig/FirebaseSyncedScriptableObject.h"
#include "game/support/GameFixture.h"

#include "engine/base/Strings.h"

#include <cmath>

namespace Vorlan::Testing {
namespace {

/// A config with each kind of synced field, and one that is not synced.
class SyncedConfig : public FirebaseSyncedScriptableObject {
public:
    void Describe(Fields& fields) override {
        DescribeSynced(fields);
        fields("NotSynced", NotSynced);
    }
    // Only the names listed here take part in a sync. NotSynced is described by Describe alone, so
    // it keeps 1 even when the remote map holds "7" for it.
    void DescribeSynced(Fields& fields) override {
        fields("ShowAds", ShowAds);
        fields("InterstitialAdInterval", InterstitialAdInterval);
        fields("RewardedAdInterval", RewardedAdInterval);
        fields("Greeting", Greeting);
    }

    bool ShowAds = true;
    int InterstitialAdInterval = 60;
    float RewardedAdInterval = 30;
    std::string Greeting = "hello";
    int NotSynced = 1;
};

TEST(RemoteConfigSyncTest, RemoteValuesLandInTheirFieldsByName) {
    Log::Capture log;
    SyncedConfig config;
    // Both sync calls below share this set. It carries the names used so far in the pass, which is
    // how the second asset is found to repeat them.
    std::set<std::string> names;
    // "3.9" goes into an int field and is cut to 3, not rounded to 4. RewardedAdInterval is left
    // out on purpose: it keeps its 30 and is logged as using the app's default.
    config.SyncWithFirebase(names, {{"ShowAds", "false"},
                                    {"InterstitialAdInterval", "3.9"},
                                    {"Greeting", "hi"},
                                    {"NotSynced", "7"}});
    EXPECT_FALSE(config.ShowAds);
    EXPECT_EQ(config.InterstitialAdInterval, 3);
    EXPECT_EQ(config.Greeting, "hi");
    EXPECT_FLOAT_EQ(config.RewardedAdInterval, 30);
    EXPECT_EQ(config.NotSynced, 1);
    EXPECT_TRUE(log.Contains(
        "[FirebaseSync] Attempting property is set to use App Defaults: RewardedAdInterval"));
    EXPECT_TRUE(log.Contains("[FirebaseSync] Sync After = 'InterstitialAdInterval', value = '3'"));

    // A second asset in the same pass that uses a name again is reported.
    SyncedConfig other;
    // Only RewardedAdInterval has a value here, yet ShowAds is reported as a duplicate: the check
    // goes by the fields an asset declares, not by the values that arrive.
    other.SyncWithFirebase(names, {{"RewardedAdInterval", "12.5"}});
    EXPECT_FLOAT_EQ(other.RewardedAdInterval, 12.5f);
    EXPECT_TRUE(log.Contains(
        "[FirebaseSync] Duplicate propertyName! Ensure properties are unique: ShowAds"));
}

// Values that no field of its kind can hold, as a damaged kept file or a wrong template may give:
// each field keeps its value, and the rest are still read.
TEST(RemoteConfigSyncTest, ValuesOutOfTheirFieldsRangeLeaveTheFieldAsItWas) {
    // No int field can hold these: 2147483648 is one past the largest 32-bit value and -3e9 is
    // below the smallest. A float holds the last three, and only the two of size 1e300 are beyond
    // its limit of about 3.4e38.
    for (const char* value : {"1e300", "-1e300", "1e10", "-3e9", "2147483648"}) {
        SCOPED_TRACE(value);
        Log::Capture log;
        SyncedConfig config;
        std::set<std::string> names;
        config.SyncWithFirebase(
            names,
            {{"InterstitialAdInterval", value}, {"RewardedAdInterval", value}, {"Greeting", "hi"}});
        EXPECT_EQ(config.InterstitialAdInterval, 60);
        EXPECT_TRUE(log.Contains("[FirebaseSync] 'InterstitialAdInterval' cannot hold"));
        // A float holds all but the largest.
        if (std::abs(*Strings::ParseDouble(value)) > 1e38) {
            EXPECT_FLOAT_EQ(config.RewardedAdInterval, 30);
        }
        // Greeting is described after both numbers, so its new value shows that a refused number
        // does not end the pass.
        EXPECT_EQ(config.Greeting, "hi");
    }
}

class FirebaseServiceTest : public GameFixture {
protected:
    // The fetcher is static and outlives the fixture, while a test's lambda may refer to that
    // test's locals, so it has to be cleared here.
    ~FirebaseServiceTest() override { FirebaseService::SetFetcher(nullptr); }

    // Loads the service with a timeout of 4 and starts it. A test that calls this twice unloads
    // the scene and runs two frames in between.
    FirebaseService& Start() {
        LoadServices("Remote", R"("FirebaseService": {"timeout": 4})");
        FirebaseService& service = *Service<FirebaseService>::Get();
        service.Init();
        return service;
    }
};

TEST_F(FirebaseServiceTest, EveryOutcomeMakesItReady) {
    using Outcome = RemoteConfigFetch::Outcome;
    for (const Outcome outcome : {Outcome::Success, Outcome::Failure, Outcome::Throttled,
                                  Outcome::Cancelled, Outcome::Pending}) {
        // The answer is given inside the fetcher call itself, so the service is ready as soon as
        // Start returns, with no frame run.
        FirebaseService::SetFetcher([outcome](double, Callback<RemoteConfigFetch> done) {
            RemoteConfigFetch fetch;
            fetch.outcome = outcome;
            done(fetch);
        });
        EXPECT_TRUE(Start().IsReady()) << NameOf(outcome);
        Scenes::Unload("Remote");
        RunFrames(2);
    }
    // The log gathers lines over the whole loop, so the messages of single outcomes can be looked
    // for at the end.
    EXPECT_TRUE(
        log.Contains("[Firebase Service] Fetch failed for unknown reason, probably offline"));
    EXPECT_TRUE(log.Contains("[Firebase Service] Latest Fetch call still pending."));
}

TEST_F(FirebaseServiceTest, ItAsksForValuesUpToTwelveHoursOldAndIsReadyAtOnceWithoutServices) {
    double asked = 0;
    FirebaseService::SetFetcher([&](double cacheExpiration, Callback<RemoteConfigFetch> done) {
        asked = cacheExpiration;
        done({});
    });
    Start();
    // The age limit is passed in seconds: 12 * 3600 = 43200.
    EXPECT_EQ(asked, 12 * 3600);
    Scenes::Unload("Remote");
    RunFrames(2);

    FirebaseService::SetFetcher(nullptr);
    EXPECT_TRUE(Start().IsReady());
    EXPECT_TRUE(log.Contains(
        "[Firebase Service] Could not resolve all Firebase dependencies: Unavailable"));
}

TEST_F(FirebaseServiceTest, AFetchThatNeverAnswersStopsTheWaitAfterItsTimeOut) {
    // This fetcher drops the callback, so only the timeout can end the wait. Three seconds of
    // frames fall short of the 4 set in Start, and two more make five, which is past it.
    FirebaseService::SetFetcher([](double, Callback<RemoteConfigFetch>) {});
    FirebaseService& service = Start();
    RunFrames(3 * Time::FramesPerSecond);
    EXPECT_FALSE(service.IsReady());
    RunFrames(2 * Time::FramesPerSecond);
    EXPECT_TRUE(service.IsReady());
}

} // namespace
} // namespace Vorlan::Testing
