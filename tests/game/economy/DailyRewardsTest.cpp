#include "../support/GameFixture.h"

#include "engine/ui/Image.h"
#include "game/core/TimeService.h"
#include "game/economy/dailyrewards/DailyRewardsService.h"
#include "game/economy/dailyrewards/DailyRewardsViewModel.h"
#include "game/online/ProfileService.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Vorlan::Testing {
namespace {

class DailyRewardsTest : public GameFixture {
protected:
    ~DailyRewardsTest() override {
        Clock::SetVirtual(std::nullopt);
        unsetenv("TZ");
        tzset();
    }

    /// Starts the game's services as a launch does, and runs start-up's daily-rewards step.
    void Launch() {
        if (launches > 0) {
            Scenes::Unload("Services" + std::to_string(launches));
            RunFrames(2);
        }
        ++launches;
        LoadServices("Services" + std::to_string(launches),
                     R"("DataStore": {"defaultData": [
                            {"Name": "consecutivedays", "Value": "0", "Type": "Int"},
                            {"Name": "lastunlocktime", "Value": "-1", "Type": "Int"}]},
                        "TitleDataService": {}, "EconomyService": {}, "ProfileService": {},
                        "DailyRewardsService": {})");
        Service<ProfileService>::Get()->Init();
        RunFrames(1);
        rewards = Service<DailyRewardsService>::Get();
        rewards->StartRoutine(rewards->InitDailyRewards());
        RunFrames(3);
    }

    void At(DateTime time) {
        Clock::SetVirtual(time);
        if (rewards)
            rewards->CheckForRewardProgress();
        RunFrames(2);
    }

    int launches = 0;
    Ref<DailyRewardsService> rewards;
};

// A week across restarts and UTC midnights, in the zone furthest ahead of UTC: each return
// within a day unlocks the next day, a claim holds after a restart, and a missed day resets.
TEST_F(DailyRewardsTest, AWeekWithAMissedDay) {
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();
    At(DateTime::FromUtc(2027, 1, 4, 23, 30));
    Launch();
    ASSERT_TRUE(rewards->ActiveDailyRewardEvent());
    EXPECT_EQ(rewards->ActiveDailyRewardEvent()->DailyRewardEventID, "welcome-week");
    EXPECT_TRUE(rewards->ButtonShown());
    EXPECT_EQ(rewards->NextUnlockTime(), DateTime::FromUtc(2027, 1, 5));
    EXPECT_FALSE(rewards->IsDayClaimable(0));

    At(DateTime::FromUtc(2027, 1, 5, 0, 30));
    EXPECT_EQ(rewards->DayStreak(), 1);
    EXPECT_TRUE(rewards->ClaimDay(0));
    EXPECT_FALSE(rewards->ClaimDay(0));
    EXPECT_FALSE(rewards->ClaimDay(1));

    // Back the next evening, after a restart: the claim and the streak are kept, and the button
    // shows for a player who was already in the event.
    At(DateTime::FromUtc(2027, 1, 6, 23, 59));
    Launch();
    EXPECT_TRUE(rewards->ButtonShown());
    EXPECT_EQ(rewards->DayStreak(), 2);
    EXPECT_FALSE(rewards->ClaimDay(0));
    EXPECT_TRUE(rewards->ClaimDay(1));

    // 2027-01-07 is missed: coming back on the 8th resets the streak.
    At(DateTime::FromUtc(2027, 1, 8, 8));
    EXPECT_TRUE(log.Contains("Exceeded reward window by: 1 days"));
    EXPECT_EQ(rewards->DayStreak(), 0);
    At(DateTime::FromUtc(2027, 1, 9, 0, 5));
    EXPECT_EQ(rewards->DayStreak(), 1);
    EXPECT_FALSE(rewards->ClaimDay(1));
    EXPECT_FALSE(rewards->IsDayClaimable(0)); // day 0 stays claimed
}

TEST_F(DailyRewardsTest, AFinishedEventLeadsToTheNext) {
    At(DateTime::FromUtc(2027, 3, 1, 12));
    Launch();
    for (int day = 0; day < 7; ++day) {
        At(DateTime::FromUtc(2027, 3, 2 + day, 1));
        EXPECT_TRUE(rewards->ClaimDay(day)) << day;
    }
    rewards->CheckClaimedAmount();
    EXPECT_TRUE(rewards->ActiveDailyRewardEvent()->Completed);
    EXPECT_TRUE(log.Contains("All rewards claimed: welcome-week"));

    At(DateTime::FromUtc(2027, 3, 9, 10));
    Launch();
    ASSERT_TRUE(rewards->ActiveDailyRewardEvent());
    EXPECT_EQ(rewards->ActiveDailyRewardEvent()->DailyRewardEventID, "bakers-dozen");
    EXPECT_EQ(rewards->DayStreak(), 0);
}

// The popup in the real game: the path is walked as far as the streak, and the screen dims behind
// the hint on the first showing with a day to claim, and on no later one.
TEST_F(DailyRewardsTest, TheFirstClaimableShowingDimsTheScreenOnce) {
    Clock::SetVirtual(DateTime::FromUtc(2027, 5, 3, 9));
    ASSERT_TRUE(Boot());
    rewards = Service<DailyRewardsService>::Get();
    At(DateTime::FromUtc(2027, 5, 4, 7));
    ASSERT_EQ(rewards->DayStreak(), 1);

    auto& popup = *dynamic_cast<DailyRewardsViewModel*>(
        Service<UIService>::Get()->ViewStack()->FindViewModel("DailyRewardsViewModel"));
    SceneObject& greyOut = *popup.Object().Find("Holder/Content/TutorialGreyOut");
    const auto pathColour = [&](const char* day) {
        return popup.Object()
            .Find(std::string("Holder/Content/") + day + "/Path")
            ->Get<Image>()
            ->GetColor();
    };
    const Color unwalked = pathColour("Day1");
    const auto tutorialSeen = [] {
        return Service<ProfileService>::Get()
            ->GetClientPlayerInfo()
            ->GetClientPlayerData()
            .Data()
            .TutorialProgress.contains("DailyRewardsTutorial");
    };
    ASSERT_FALSE(tutorialSeen());

    rewards->ShowDailyRewards();
    RunFrames(4 * Time::FramesPerSecond);
    EXPECT_TRUE(greyOut.IsActive());
    EXPECT_TRUE(tutorialSeen());
    EXPECT_NE(pathColour("Day1"), unwalked);
    EXPECT_EQ(pathColour("Day2"), unwalked);

    popup.HidePopup();
    RunFrames(2);
    EXPECT_EQ(pathColour("Day1"), unwalked);
    rewards->ShowDailyRewards();
    RunFrames(4 * Time::FramesPerSecond);
    EXPECT_FALSE(greyOut.IsActive());
    EXPECT_NE(pathColour("Day1"), unwalked);
}

} // namespace
} // namespace Vorlan::Testing
