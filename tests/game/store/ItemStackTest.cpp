/*
 * Checks where a stack puts its goods, which goods it refuses, and what happens to an item still
 * hopping into it. The scene holds four stacks, each set up for one rule or another, and goods are
 * spawned as the tests need them. The second argument of AddItem chooses between a hop that takes
 * time and a place taken at once, so only the hop tests run the clock. The last test stacks parts
 * on a product instead of a stack.
 */
#include "game/store/StoreFixture.h"
#include "game/store/items/CombinedWorldItem.h"

namespace Vorlan::Testing {
namespace {

class ItemStackTest : public StoreFixture {
protected:
    ItemStackTest() {
        // Pallet has three markers and a limit of 9, so three full rows. Basket has no markers, so
        // its first item sits at the stack's own origin.
        LoadScene("Stacks", R"({"objects": [
            {"name": "Pallet", "position": [4, 0, 2],
             "ItemStack": {"stackLimit": 9, "isCollectable": true,
                           "stackPositions": ["A", "B", "C"]},
             "children": [{"name": "A", "position": [-1, 0.2, 0]},
                          {"name": "B", "position": [0, 0.2, 0]},
                          {"name": "C", "position": [1, 0.2, 1]}]},
            {"name": "Centre",
             "ItemStack": {"singleItemInCenter": true, "stackPositions": ["L", "R"]},
             "children": [{"name": "L", "position": [-1, 0, 0]},
                          {"name": "R", "position": [1, 0.4, 0]}]},
            {"name": "BunsOnly", "ItemStack": {"allowAllItems": false,
                                               "allowedItems": ["test/Bun"]}},
            {"name": "Basket", "ItemStack": {"stackLimit": 3}}
        ]})");
    }
};

TEST_F(ItemStackTest, PilesGoodsInColumnsOnTheMarkers) {
    ItemStack& pallet = Find<ItemStack>("Pallet");
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(pallet.AddItem(Spawn("Bun"), false));
    // Item 6 stands in column 0, two rows of 0.5 m above the first marker.
    EXPECT_EQ(pallet.GetPositionInStack(6), Vector3(-1, 1.2f, 0));
    EXPECT_EQ(pallet.Items()[6]->Object().LocalPosition(), Vector3(-1, 1.2f, 0));
    // Item 5 goes to column 5 % 3 = 2 and row 5 / 3 = 1: marker C at (1, 0.2, 1), raised by one
    // row of 0.5 m.
    EXPECT_EQ(pallet.Items()[5]->Object().LocalPosition(), Vector3(1, 0.7f, 1));
    // The same place in the world: the pallet at (4, 0, 2) plus the local (-1, 1.2, 0).
    EXPECT_EQ(pallet.Items()[6]->Object().Position(), Vector3(3, 1.2f, 2));
    EXPECT_EQ(pallet.Object().Tag(), "ItemStack");
}

TEST_F(ItemStackTest, ALoneItemSitsInTheMiddleUntilASecondArrives) {
    ItemStack& centre = Find<ItemStack>("Centre");
    WorldItem& first = Spawn("Bun");
    centre.AddItem(first, false);
    // Halfway between the markers (-1, 0, 0) and (1, 0.4, 0), in height as well.
    EXPECT_EQ(first.Object().LocalPosition(), Vector3(0, 0.2f, 0));
    centre.AddItem(Spawn("Bun"), false);
    // The second arrival also moves the first item, from the middle to marker L.
    EXPECT_EQ(first.Object().LocalPosition(), Vector3(-1, 0, 0));
}

TEST_F(ItemStackTest, RefusesWhatItCannotTakeAndSaysWhy) {
    struct Case {
        const char* stack;
        const char* good;
        const char* error;
    };
    const Case cases[] = {
        {"BunsOnly", "Jam", "not allowed on the stack"},
        {"Basket", "Cash", "cash to a character item stack"},
    };
    // Basket has no list of allowed items; being a character's stack is what makes it refuse cash.
    Find<ItemStack>("Basket").SetAsCharacterStack();
    for (const Case& each : cases) {
        ItemStack& stack = Find<ItemStack>(each.stack);
        WorldItem& item = Spawn(each.good);
        // A new capture for each case, so that a message from the case before cannot satisfy this
        // one.
        Log::Capture log;
        EXPECT_FALSE(stack.CanAccept(item)) << each.stack;
        EXPECT_FALSE(stack.AddItem(item, false)) << each.stack;
        EXPECT_TRUE(log.Contains(each.error)) << each.stack;
        EXPECT_EQ(stack.ItemsInStack(), 0);
        EXPECT_FALSE(item.IsInHolder());
    }
    // The refused cash left the basket empty, so three jams bring it exactly to its limit and the
    // fourth is the first one too many.
    ItemStack& basket = Find<ItemStack>("Basket");
    for (int i = 0; i < 3; ++i)
        basket.AddItem(Spawn("Jam"), false);
    Log::Capture log;
    EXPECT_FALSE(basket.AddItem(Spawn("Jam"), false));
    EXPECT_TRUE(log.Contains("full stack"));
    EXPECT_EQ(basket.ItemsInStack(), 3);
}

TEST_F(ItemStackTest, AHopFollowsAStackThatMoves) {
    ItemStack& pallet = Find<ItemStack>("Pallet");
    WorldItem& bun = Spawn("Bun", {0, 0, -5});
    pallet.AddItem(bun, true);
    EXPECT_TRUE(bun.IsAnimating());
    RunSeconds(0.1f);
    // Moved in the middle of the hop. Marker A is now at (10 - 1, 0.2, 0); a hop with a fixed
    // target would end at the old place, (3, 0.2, 2).
    pallet.Object().SetPosition({10, 0, 0});
    RunSeconds(0.4f);
    EXPECT_FALSE(bun.IsAnimating());
    EXPECT_EQ(bun.Object().Position(), Vector3(9, 0.2f, 0));
}

TEST_F(ItemStackTest, LeavingAStackEndsTheHopIntoIt) {
    ItemStack& pallet = Find<ItemStack>("Pallet");
    WorldItem& bun = Spawn("Bun", {0, 0, -5});
    pallet.AddItem(bun, true);
    RunSeconds(0.1f);
    pallet.GetAndRemoveHighestItem();
    ItemStack& basket = Find<ItemStack>("Basket");
    basket.AddItem(bun, false);
    // Longer than the 0.5 s within which a hop ends, so a hop still running would have pulled the
    // bun away from the basket by now.
    RunSeconds(0.5f);
    EXPECT_EQ(bun.Object().Parent(), &basket.Object());
    EXPECT_EQ(bun.Object().LocalPosition(), Vector3());
}

TEST_F(ItemStackTest, AProductStacksItsPartsOnTopOfOneAnother) {
    WriteContent("templates/test/Cake.json",
                 R"({"name": "Cake", "CombinedWorldItem": {"id": "Cake"}})");
    const Ref<CombinedWorldItem> cake =
        Template<CombinedWorldItem>::Named("test/Cake").Instantiate(Vector3(0, 1, 0));
    // The product is made straight from its template and not by Spawn, so the test calls Init
    // itself before adding parts.
    cake->Init();
    WorldItem& bottom = Spawn("Bun");
    WorldItem& top = Spawn("Jam");
    cake->AddItem(bottom);
    cake->AddItem(top);
    // The cake stands at height 1 and the bun below is 0.5 m high, which puts the jam at 1.5.
    EXPECT_EQ(top.Object().Position(), Vector3(0, 1.5f, 0));
    // A part belongs to its product: it counts as held and cannot be collected by itself.
    EXPECT_FALSE(top.CanCollect());
    EXPECT_TRUE(top.IsInHolder());
}

} // namespace
} // namespace Vorlan::Testing
