#include "../BackendFixture.h"

using Vorlan::Json;

// A message's gifts reach the backend's records once: hard currency and items are kept there,
// and messages that expired or have no gifts give nothing.
TEST_F(BackendTest, MailGiftsGrantItemsAndHardCurrencyOnlyForLiveMessagesWithGifts) {
    const Player player = Login("device-1");
    const auto claim = [&](const std::string& uid) {
        return Function(player, "MailClaimGift",
                        {{"titleDataVersion", "development"}, {"mailID", uid}});
    };
    const Json fair = claim("bake-fair-2026");
    ASSERT_EQ(fair["success"], Json(true)) << fair.Dump();
    EXPECT_EQ(fair["hardCurrencyAwarded"], Json(5));
    const Json inventory = Post("Client/GetUserInventory", Json::Object(), &player).json["data"];
    std::vector<std::string> items;
    for (const Json& item : inventory["Inventory"].Items())
        items.push_back(item["ItemId"].AsString());
    EXPECT_EQ(items, std::vector<std::string>{"emote-wave"});
    EXPECT_EQ(inventory["VirtualCurrency"]["HC"], Json(5));

    EXPECT_EQ(claim("autumn-harvest-2025")["vorlanErrorCode"], Json(16)); // expired
    EXPECT_EQ(claim("bakers-tips-1")["vorlanErrorCode"], Json(16));       // no gifts
    // The answer lists every claimed message, so the game can replace its record with it.
    const Json welcome = claim("welcome-2026");
    EXPECT_EQ(Json::Parse(welcome["data"].AsString()),
              Json::Array({"bake-fair-2026", "welcome-2026"}));
}
