#include "../BackendFixture.h"

#include <gtest/gtest.h>

using Vorlan::Json;

namespace {

// The second event's days are soft and hard currency, pinatas and a character: each is paid by
// the backend once, and a second claim of a day is refused.
TEST_F(BackendTest, ADailyRewardDayIsClaimedOnceAndPaysItsItem) {
    const Player player = Login("device-daily");
    EXPECT_EQ(Function(player, "ClaimDailyReward", {{"day", "0"}})["success"], Json(false));

    // Join the first event, then claim a currency day and a pinata day of it.
    EXPECT_EQ(Function(player, "StartNewAvailableDailyRewardEvent",
                       {{"titleDataVersion", "development"}})["success"],
              Json(true));
    const Json hard = Function(player, "ClaimDailyReward", {{"day", "2"}});
    EXPECT_EQ(hard["success"], Json(true));
    EXPECT_EQ(hard["hardCurrencyAwarded"], Json(2));
    const Json again = Function(player, "ClaimDailyReward", {{"day", "2"}});
    EXPECT_EQ(again["success"], Json(false));
    EXPECT_EQ(Function(player, "ClaimDailyReward", {{"day", "6"}})["success"], Json(true));

    const Json inventory = Post("Client/GetUserInventory", Json::Object(), &player).json;
    ASSERT_EQ(inventory["data"]["Inventory"].Items().size(), 1u);
    EXPECT_EQ(inventory["data"]["Inventory"].Items()[0]["ItemId"], Json("pinata-small"));
    EXPECT_EQ(inventory["data"]["VirtualCurrency"]["HC"].AsInt(), 2);

    for (const char* day : {"-1", "7", "seven"})
        EXPECT_EQ(Function(player, "ClaimDailyReward", {{"day", day}})["success"], Json(false))
            << day;
}

} // namespace
