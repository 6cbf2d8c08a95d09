/*
 * Checks the wording of elapsed times and durations, then the service that keeps the install time
 * and a debug clock. The wording tests are plain calls on a TimeSpan and need no scene. The
 * service tests fix the virtual clock before Start, because the install time is taken while the
 * services start. Clock and debug time are static, so each test puts back what it changed at its
 * end.
 */
#include "game/core/DataStore.h"
#include "game/core/DateTimeUtils.h"
#include "game/core/Service.h"
#include "game/core/TimeService.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

TEST(PrettyDateTest, EachSpanHasItsTermAndNumber) {
    using DateTimeUtils::PrettyDate;
    // Minutes, hours and days are rounded down: 3599 seconds give 59 minutes. Weeks and years are
    // rounded up: 8 days are 1.14 weeks and give 2, 365 days give 53 weeks, and 366 days give 2
    // years. Terms without a count leave the number empty.
    const struct {
        TimeSpan since;
        std::string term;
        std::optional<int64_t> number;
    } cases[] = {
        {TimeSpan::Seconds(59), "just-now", {}},
        {TimeSpan::Seconds(60), "one-minute-ago", {}},
        {TimeSpan::Seconds(119), "one-minute-ago", {}},
        {TimeSpan::Seconds(120), "minutes-ago", 2},
        {TimeSpan::Seconds(3599), "minutes-ago", 59},
        {TimeSpan::Seconds(3600), "one-hour-ago", {}},
        {TimeSpan::Hours(2.5), "hours-ago", 2},
        {TimeSpan::Days(1), "yesterday", {}},
        {TimeSpan::Days(3), "days-ago", 3},
        {TimeSpan::Days(8), "weeks-ago", 2},
        {TimeSpan::Days(365), "weeks-ago", 53},
        {TimeSpan::Days(366), "years-ago", 2},
        {TimeSpan::Hours(-3), "just-now", {}},
    };
    for (const auto& [since, term, number] : cases) {
        const std::optional<PrettyDate> pretty = DateTimeUtils::PrettyDateTerm(since);
        ASSERT_TRUE(pretty) << since.TotalSeconds();
        EXPECT_EQ(pretty->term, term) << since.TotalSeconds();
        EXPECT_EQ(pretty->number, number) << since.TotalSeconds();
    }
    // A time slightly ahead still reads as just now, as with -3 hours above, but one more than a
    // day ahead has no term, so callers have to handle an empty result.
    EXPECT_FALSE(DateTimeUtils::PrettyDateTerm(TimeSpan::Days(-1.5)));
}

TEST(PrettyTimeSpanTest, PicksTheLargestUnitThatFits) {
    EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(TimeSpan::Seconds(0.25)), "0.25 seconds");
    EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(TimeSpan::Seconds(42)), "42 seconds");
    EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(TimeSpan::Minutes(17)), "17 minutes");
    // The remainder goes to the next smaller unit: 185 = 3 * 60 + 5, and 50 hours below are 2 * 24
    // + 2.
    EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(TimeSpan::Minutes(185)), "3 hours and 5 minutes");
    EXPECT_EQ(DateTimeUtils::GetPrettyTimeSpan(TimeSpan::Hours(50)), "2 days and 2 hours");
}

class TimeServiceTest : public GameFixture {
protected:
    void Start() {
        // The records are pasted into the scene text without quotes, so cDefaultRecords has to be
        // valid JSON itself.
        LoadServices("Time", std::string(R"("DataStore": {"defaultData": )") +
                                 std::string(cDefaultRecords) + R"(}, "TimeService": {})");
        RunFrames(1);
    }
};

TEST_F(TimeServiceTest, TheFirstStartRecordsTheInstallTimeInUtcSeconds) {
    const DateTime now = DateTime::FromUtc(2026, 12, 29, 12, 0, 0);
    Clock::SetVirtual(now);
    Start();
    EXPECT_EQ(Service<DataStore>::Get()->GetInt("firstinstalldatetime"), now.UnixSeconds());
    EXPECT_EQ(Service<TimeService>::Get()->FirstInstallDateTime(), now);
    Clock::SetVirtual(std::nullopt);
}

TEST_F(TimeServiceTest, ASkipMovesTheDebugTimeOnFromTheStartAndStaysThere) {
    const DateTime now = DateTime::FromUtc(2026, 12, 29, 12, 0, 0);
    Clock::SetVirtual(now);
    Start();
    int raised = 0;
    struct Owner : Tracked {
    } owner;
    // The event is static while the lambda refers to a local counter, so the subscription is tied
    // to an owner that lives in this test.
    TimeService::UsingTimeServiceDebugTime.Subscribe(&owner, [&] { ++raised; });
    TimeService::SkipForwardDay(1);
    EXPECT_EQ(TimeService::TimeNow(), now + TimeSpan::Days(1));
    Clock::Advance(TimeSpan::Hours(5));
    EXPECT_EQ(TimeService::TimeNow(), now + TimeSpan::Days(1));
    // The skip adds to the frozen debug time, not to the clock: from noon on the 30th it gives
    // 14:00, although the clock has moved on five hours.
    TimeService::SkipForwardHour(2);
    EXPECT_EQ(TimeService::TimeNow(), now + TimeSpan::Days(1) + TimeSpan::Hours(2));
    EXPECT_EQ(raised, 2);
    // The count follows the debug time: 26 hours after the install make one whole day, while the
    // clock itself has moved only five hours.
    EXPECT_EQ(Service<TimeService>::Get()->DaysSinceInstall(), 1);
    TimeService::UseRealTime();
    Clock::SetVirtual(std::nullopt);
}

} // namespace
} // namespace Vorlan::Testing
