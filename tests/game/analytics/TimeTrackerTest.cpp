/*
 * Checks how sessions, days played and play time are counted, reading both the tracker's getters
 * and the keys it stores. The fixture pins the virtual clock before a test body runs, so a test
 * can first seed Preferences and then call Start, which loads the service over them. After that
 * the clock moves only by Clock::Advance, while play time grows by the frames that run. Nearly all
 * expectations are offsets from the one fixed start time.
 */
#include "game/analytics/TimeTracker.h"
#include "engine/platform/Preferences.h"
#include "game/core/Service.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

using Analytics::TimeTracker;

/// A tracker on the virtual clock, started afresh or over what earlier sessions stored.
class TimeTrackerTest : public GameFixture {
protected:
    TimeTrackerTest() { Clock::SetVirtual(start); }
    ~TimeTrackerTest() override { Clock::SetVirtual(std::nullopt); }

    TimeTracker& Start() {
        LoadServices("Time", R"("TimeTracker": {})");
        tracker = Service<TimeTracker>::Get();
        // Subscribed after the load, so the count covers only what is raised from here on, not the
        // session that loading opens.
        tracker->OnNewSession.Subscribe(&owner, [this] { ++newSessions; });
        return *tracker;
    }

    static std::optional<DateTime> Stored(const char* key) {
        return TimeTracker::ParseStored(Preferences::GetString(key, "null"));
    }

    // Member initialisers run before the constructor body, which is why the constructor can pin
    // the clock to this value.
    const DateTime start = DateTime::FromUtc(2026, 3, 1, 9);
    Ref<TimeTracker> tracker;
    struct Owner : Tracked {
    } owner;
    int newSessions = 0;
};

TEST_F(TimeTrackerTest, TheFirstRunStoresOneTimeUnderAllThreeKeys) {
    TimeTracker& time = Start();
    for (const char* key :
         {"Vorlan-FirstAppLoadTime", "Vorlan-LastAppLoadTime", "Vorlan-LastDayAppLoadTime"})
        EXPECT_EQ(Stored(key), start) << key;
    EXPECT_EQ(time.GetSessionCount(), 1);
    EXPECT_EQ(Preferences::GetInt("Vorlan-SessionCount"), 1);
    EXPECT_EQ(time.GetConsecutiveDaysPlayed(), 0);
    // Stored in the round-trip form of local time, with the zone's offset.
    EXPECT_EQ(TimeTracker::ParseStored(TimeTracker::FormatStored(start + TimeSpan::Seconds(1.5))),
              start + TimeSpan::Seconds(1.5));
}

TEST_F(TimeTrackerTest, ReturningCountsSessionsAndDaysByTheGapsBetween) {
    struct Case {
        double minutesLater;
        int sessions;
        int consecutiveDays;
    };
    // Each return is measured from the session start before it; the day anchor moves only with a
    // new session or a counted day.
    for (const Case& c :
         {Case{29, 1, 0}, Case{31, 2, 0}, Case{30 * 60, 3, 1}, Case{50 * 60, 4, 0}}) {
        // The gaps add up on one clock: the returns fall 29 minutes, 1 hour, 31 hours and 81 hours
        // after the start. Thirty hours counts a day, and fifty hours drops the run back to 0.
        SCOPED_TRACE(c.minutesLater);
        // Null only on the first pass, so all four cases continue with the same tracker.
        if (!tracker)
            Start();
        Clock::Advance(TimeSpan::Minutes(c.minutesLater));
        tracker->StartSession();
        EXPECT_EQ(tracker->GetSessionCount(), c.sessions);
        EXPECT_EQ(Preferences::GetInt("Vorlan-ConsecutiveDays"), c.consecutiveDays);
    }
    EXPECT_EQ(newSessions, 3) << "raised for each new session after the first";
    EXPECT_EQ(Stored("Vorlan-FirstAppLoadTime"), start);
}

TEST_F(TimeTrackerTest, AStoredTimeThatDoesNotReadCountsAsAbsent) {
    Preferences::SetString("Vorlan-FirstAppLoadTime", "yesterday-ish");
    Preferences::SetString("Vorlan-LastDayAppLoadTime", "");
    Preferences::SetInt("Vorlan-SessionCount", 3);
    TimeTracker& time = Start();
    EXPECT_EQ(Stored("Vorlan-FirstAppLoadTime"), start) << "stored afresh";
    EXPECT_EQ(Stored("Vorlan-LastDayAppLoadTime"), start);
    // The unreadable install time was replaced by the current one, so the age starts from zero.
    EXPECT_EQ(time.GetSecondsSinceInstall(), 0);
    EXPECT_EQ(time.GetSessionCount(), 3) << "no previous load: this is the same session";
}

TEST_F(TimeTrackerTest, PlayTimeAccumulatesByFramesAndIsStoredWhenRead) {
    Preferences::SetInt("Vorlan-TotalSecondsPlayed", 100);
    TimeTracker& time = Start();
    RunFrames(3 * Time::FramesPerSecond);
    Clock::Advance(TimeSpan::Minutes(2));
    // 100 stored seconds plus three seconds of frames. The two minutes added to the clock count
    // towards the age of the install below, not towards play time.
    EXPECT_NEAR(time.GetTotalSecondsPlayed(), 103, 1);
    // The read just above has already stored the total, so the order in which these two arguments
    // are evaluated does not matter.
    EXPECT_EQ(Preferences::GetInt("Vorlan-TotalSecondsPlayed"), time.GetTotalSecondsPlayed());
    EXPECT_EQ(time.GetSecondsSinceInstall(), 120);
}

TEST_F(TimeTrackerTest, PausingKeepsTheSessionStartAndResumingStartsASession) {
    TimeTracker& time = Start();
    // With the key gone, the value found after the pause can only have been written by the pause.
    Preferences::DeleteKey("Vorlan-LastDayAppLoadTime");
    Clock::Advance(TimeSpan::Minutes(10));
    engine->SetPaused(true);
    EXPECT_EQ(Stored("Vorlan-LastDayAppLoadTime"), start) << "the start of the session";
    // 25 minutes alone would stay within the session, as 29 do above; 10 + 25 = 35 starts a new
    // one.
    Clock::Advance(TimeSpan::Minutes(25));
    engine->SetPaused(false);
    EXPECT_EQ(time.GetSessionCount(), 2) << "35 minutes after the session began";
    EXPECT_EQ(Stored("Vorlan-LastAppLoadTime"), start + TimeSpan::Minutes(35));
}

} // namespace
} // namespace Vorlan::Testing
