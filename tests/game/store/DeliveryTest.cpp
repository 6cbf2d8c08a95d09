/*
 * Runs two small store machines on simulated time and checks their stacks at chosen moments. The
 * van watches the dock's stack, locks it for the length of a trip and empties it on the way; the
 * table takes buns from one stack and leaves jam on another. Both tests add goods without the hop,
 * so the counts are right at once and only the machines take time.
 */
#include "game/store/StoreFixture.h"
#include "game/store/pallets/TransformationTable.h"

namespace Vorlan::Testing {
namespace {

/// A van that carries off a full dock, and a table that turns buns into jam.
class DeliveryTest : public StoreFixture {
protected:
    DeliveryTest() {
        // The dock holds three, so two buns must not start a trip. The van leaves along Away,
        // returns from x = -10 to 2 along Back, then backs from 2 to 0 along Reverse.
        LoadScene("Delivery", R"({"objects": [
            {"name": "Dock", "ItemStack": {"isDropable": true, "stackLimit": 3}},
            {"name": "Van", "DeliveryTruck": {"itemStack": "Dock", "splineFollower": ".",
               "driveAwaySpline": "Away", "driveBackSpline": "Back", "reverseSpline": "Reverse"},
             "SplineFollower": {}},
            {"name": "Away", "Spline": {"points": [[0, 0, 0], [10, 0, 0]]}},
            {"name": "Back", "Spline": {"points": [[-10, 0, 0], [2, 0, 0]]}},
            {"name": "Reverse", "Spline": {"points": [[0, 0, 0], [2, 0, 0]]}},
            {"name": "Table", "TransformationTable": {"character": "Cook", "inputStack": "In",
               "transformationStack": "Top", "outputStack": "Out",
               "inputItem": "test/Bun", "outputItem": "test/Jam"},
             "children": [
               {"name": "Cook", "position": [0, 1, 0], "CharacterMovementDirectional": {},
                "Character": {"heldItemStack": "Hand"},
                "children": [{"name": "Hand", "ItemStack": {}}]},
               {"name": "In", "ItemStack": {"isDropable": true}},
               {"name": "Top", "ItemStack": {}},
               {"name": "Out", "ItemStack": {"isCollectable": true, "stackLimit": 2}}]}
        ]})");
    }
};

TEST_F(DeliveryTest, AFullDockGoesOutLockedAndComesBackEmpty) {
    ItemStack& dock = Find<ItemStack>("Dock");
    const DeliveryTruck& van = Find<DeliveryTruck>("Van");
    dock.AddItem(Spawn("Bun"), false);
    dock.AddItem(Spawn("Bun"), false);
    RunSeconds(5);
    EXPECT_FALSE(van.IsDriving()) << "only a full dock is delivered";
    dock.AddItem(Spawn("Bun"), false);
    RunFrames(2);
    EXPECT_TRUE(van.IsDriving());
    EXPECT_TRUE(dock.IsLocked());
    // Just past the end of the drive away; the dock is already empty but stays locked until the
    // van is back.
    RunSeconds(5.2f);
    EXPECT_EQ(dock.ItemsInStack(), 0) << "emptied at the end of the drive away";
    EXPECT_TRUE(dock.IsLocked());
    // With the 5.2 s above this makes 13.2 s, just over the length of a trip.
    RunSeconds(8);
    EXPECT_FALSE(van.IsDriving()) << "a trip takes 13 s";
    EXPECT_FALSE(dock.IsLocked());
    EXPECT_NEAR(van.Object().Position().x, 0, 0.01f) << "back at the end of the reverse";
}

TEST_F(DeliveryTest, ATableTurnsEachInputIntoAnOutputAndWaitsForRoom) {
    ItemStack& in = Find<ItemStack>("In");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(in.AddItem(Spawn("Bun"), false));
    RunSeconds(2.6f);
    ItemStack& out = Find<ItemStack>("Out");
    EXPECT_EQ(out.ItemsInStack(), 2);
    EXPECT_EQ(out.GetHighestItem()->ID(), "Jam");
    // Time enough for a third jam, but the output's limit is 2, so the last bun stays in the
    // input.
    RunSeconds(3);
    EXPECT_EQ(out.ItemsInStack(), 2) << "a full output holds the table";
    EXPECT_EQ(in.ItemsInStack(), 1);
    // Taking one jam off makes room, and the waiting bun is used without anything new being fed.
    out.GetAndRemoveHighestItem()->Despawn();
    RunSeconds(2.5f);
    EXPECT_EQ(out.ItemsInStack(), 2);
    EXPECT_EQ(in.ItemsInStack(), 0);
}

} // namespace
} // namespace Vorlan::Testing
