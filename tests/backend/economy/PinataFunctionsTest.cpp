#include "../BackendFixture.h"

#include <gtest/gtest.h>

using Vorlan::Json;

namespace {

// Two grants of a pinata are one record with two uses, as the game holds one item for each id;
// each opening takes one, and the record goes with the last.
TEST_F(BackendTest, PinatasStackTheirUsesAndOpenOneAtATime) {
    const Player player = Login("device-pinatas");
    EXPECT_EQ(Function(player, "GrantDefaultEquipment")["success"], Json(true));
    Function(player, "StartNewAvailableDailyRewardEvent", {{"titleDataVersion", "development"}});
    EXPECT_EQ(Function(player, "ClaimDailyReward", {{"day", "6"}})["success"], Json(true));

    const auto pinatas = [&] {
        int records = 0, uses = 0;
        const Json inventory = Post("Client/GetUserInventory", Json::Object(), &player).json;
        for (const Json& item : inventory["data"]["Inventory"].Items())
            if (item["ItemId"] == Json("pinata-small")) {
                ++records;
                uses += item["RemainingUses"].AsInt();
            } else {
                EXPECT_FALSE(item.Has("RemainingUses")) << item["ItemId"].AsString();
            }
        return std::pair(records, uses);
    };
    EXPECT_EQ(pinatas(), std::pair(1, 2));
    Post("Client/UnlockContainerItem", {{"ContainerItemId", "pinata-small"}}, &player);
    EXPECT_EQ(pinatas(), std::pair(1, 1));
    Post("Client/UnlockContainerItem", {{"ContainerItemId", "pinata-small"}}, &player);
    EXPECT_EQ(pinatas(), std::pair(0, 0));
}

} // namespace
