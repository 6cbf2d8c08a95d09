/*
 * Presses the hidden corner of the main canvas and checks when the debug panel opens, then runs
 * one of the panel's options. The panel and the clock are reached through static calls, so each
 * test has to put back what it changed.
 */
#include "game/core/SROptions.h"
#include "game/core/TimeService.h"
#include "game/support/GameFixture.h"
#include "game/ui/UIService.h"

#include "engine/ui/DebugPanel.h"

namespace Vorlan::Testing {
namespace {

class DebugCornerTest : public GameFixture {
protected:
    DebugCornerTest() {
        LoadScene("MainScene");
        corner = Service<UIService>::Get()->Object().Find("DebugCorner")->Get<DisplayDebugger>();
    }
    // Closes the panel even when an expectation failed, so that the next test starts with it shut.
    ~DebugCornerTest() override { DebugPanel::Close(); }

    Ref<DisplayDebugger> corner;
};

TEST_F(DebugCornerTest, ThreePressesWithinTheWindowOpenThePanel) {
    corner->OnClick();
    corner->OnClick();
    EXPECT_FALSE(DebugPanel::IsOpen());
    corner->OnClick();
    EXPECT_TRUE(DebugPanel::IsOpen());
}

TEST_F(DebugCornerTest, PressesSpreadPastTheWindowDoNot) {
    corner->OnClick();
    corner->OnClick();
    RunFrames(int(1.3f * Time::FramesPerSecond));
    corner->OnClick();
    EXPECT_FALSE(DebugPanel::IsOpen());
    // The third press came too late to count with the first two, and this one makes a pair with
    // it. The fifth again comes too late.
    corner->OnClick();
    RunFrames(int(1.3f * Time::FramesPerSecond));
    corner->OnClick();
    EXPECT_FALSE(DebugPanel::IsOpen());
}

TEST_F(DebugCornerTest, TheOptionsSkipTheDebugTime) {
    const DateTime now = DateTime::FromUtc(2026, 6, 1);
    Clock::SetVirtual(now);
    LoadServices("Time", R"("TimeService": {})");
    RunFrames(1);
    // The option skips as many days as are set here, so the time must move by two.
    SROptions::Current().SetDays(2);
    bool found = false;
    for (const DebugPanel::Option& option : DebugPanel::Options())
        if (option.name == "Skip Days") {
            option.run();
            found = true;
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(TimeService::TimeNow(), now + TimeSpan::Days(2));
    EXPECT_TRUE(log.Contains("Skipping time by one day"));
    TimeService::UseRealTime();
    Clock::SetVirtual(std::nullopt);
}

} // namespace
} // namespace Vorlan::Testing
