/*
 * Checks when goods and cash move between a character's hand and the stacks beside it. Most tests
 * fill a stack, then let StandBy alternate one frame of engine time with one direct call of
 * TransferWith, so distance and colliders do not decide which stack is offered. The worker test
 * makes no such call and relies on the physics. The player's standing time and last transfer carry
 * over from one StandBy to the next, so the order and length of the waits matter.
 */
#include "game/core/Service.h"
#include "game/store/StoreFixture.h"
#include "game/store/currency/CurrencyService.h"

namespace Vorlan::Testing {
namespace {

/// A player and an AI beside a pallet and a shelf; the rule is run as the physics would run it
/// for a stack within reach.
class TransferTest : public StoreFixture {
protected:
    // The flags set the direction of trade: the pallet only gives, the jar only receives, and only
    // jam. The scene must be loaded before Find can return the player, and the player is
    // initialised before any test body runs.
    TransferTest() {
        LoadScene("Transfer", R"({"objects": [
            {"name": "Currency", "CurrencyService": {}},
            {"name": "Player", "position": [0, 1, 0], "CharacterMovementDirectional": {},
             "Character": {"heldItemStack": "Hand", "basket": "Basket"},
             "children": [{"name": "Hand", "ItemStack": {}}, {"name": "Basket"}]},
            {"name": "Pallet", "position": [1, 0, 0],
             "ItemStack": {"isCollectable": true, "stackLimit": 30}},
            {"name": "Shelf", "position": [-1, 0, 0],
             "ItemStack": {"isDropable": true, "isCollectable": true}},
            {"name": "JamJar", "position": [0, 0, 1],
             "ItemStack": {"isDropable": true, "allowAllItems": false,
                           "allowedItems": ["test/Jam"]}}
        ]})");
        player = &Find<Character>("Player");
        player->Init(true, "You");
    }

    ItemStack& Hand() { return *player->HeldItemStack(); }

    void Fill(std::string_view stack, std::string_view good, int count) {
        for (int i = 0; i < count; ++i)
            Find<ItemStack>(stack).AddItem(Spawn(good), false);
    }

    /// Runs frames, applying the rule against `stack` in every physics step's worth of time.
    void StandBy(std::string_view stack, float seconds) {
        SceneObject& other = Find<ItemStack>(stack).Object();
        // The frame count is cut down, not rounded: at 60 frames a second, 0.95 s gives 57 frames.
        // The frame runs first, so the rule sees time that has already advanced.
        for (int frame = 0; frame < int(seconds * Time::FramesPerSecond); ++frame) {
            RunFrames(1);
            player->TransferWith(other);
        }
    }

    // Borrowed from the loaded scene; the fixture does not delete it.
    Character* player;
};

TEST_F(TransferTest, AKinematicWorkerAtItsStopTradesThroughItsMagnetOnlyWhileAllowed) {
    // As a hired worker walks: kinematic, passing through other characters. The physics reports
    // the pallet to it through its magnet's trigger alone.
    LoadScene("Worker", R"({"objects": [
        {"name": "Worker", "layer": "Character", "position": [1, 0.5, 1.6],
         "Rigidbody": {}, "CapsuleCollider": {"radius": 0.3, "height": 1.4},
         "CharacterMovementDirectional": {},
         "Character": {"heldItemStack": "WorkerHand", "characterMagnet": "Magnet"},
         "children": [{"name": "WorkerHand", "ItemStack": {}},
                      {"name": "Magnet", "CharacterMagnet": {},
                       "SphereCollider": {"isTrigger": true, "radius": 1.2}}]}]})");
    Character& worker = Find<Character>("Worker");
    worker.Init(false, "Worker");
    worker.SetCollideWithOtherObjects(false);
    worker.SetCanUseOwnStack(false);
    Fill("Pallet", "Bun", 6);
    // Two seconds is longer than the still second that comes before a transfer, so an empty hand
    // here is due to the flag and not to too short a wait.
    RunSeconds(2);
    EXPECT_EQ(worker.HeldItemStack()->ItemsInStack(), 0) << "not while walking its route";
    worker.SetCanUseOwnStack(true);
    RunSeconds(1.5f);
    EXPECT_GE(worker.HeldItemStack()->ItemsInStack(), 3);
}

TEST_F(TransferTest, AStillPlayerFillsTheBasketOneItemAtATimeUpToTheLimit) {
    Fill("Pallet", "Bun", 12);
    StandBy("Pallet", 0.95f);
    EXPECT_EQ(Hand().ItemsInStack(), 0) << "nothing moves in the first second";
    // The waits add up to 1.5 s. With the first second idle, about half a second is left for
    // trading, which at a tenth of a second an item allows about five.
    StandBy("Pallet", 0.55f);
    const int afterHalf = Hand().ItemsInStack();
    EXPECT_GE(afterHalf, 3);
    EXPECT_LE(afterHalf, 5) << "one item a tenth of a second at most";
    StandBy("Pallet", 2);
    // Twelve buns were on offer and time remained for more, so the hand's limit of 10 is what
    // leaves 2 behind.
    EXPECT_EQ(Hand().ItemsInStack(), 10);
    EXPECT_EQ(Find<ItemStack>("Pallet").ItemsInStack(), 2);
}

TEST_F(TransferTest, GoodsOfAnotherKindStayWhileTheBasketHoldsSomething) {
    Fill("Pallet", "Bun", 1);
    StandBy("Pallet", 1.5f);
    ASSERT_EQ(Hand().ItemsInStack(), 1);
    Fill("Pallet", "Jam", 3);
    // The player has not moved, so no new still second is due: the jam stays because a bun is in
    // the hand.
    StandBy("Pallet", 1);
    EXPECT_EQ(Hand().ItemsInStack(), 1);
    EXPECT_EQ(Find<ItemStack>("Pallet").ItemsInStack(), 3);
}

TEST_F(TransferTest, DropsOnlyWhatTheStackAllowsAndNotWhatWasJustTaken) {
    Fill("Pallet", "Jam", 2);
    StandBy("Pallet", 1.2f);
    ASSERT_EQ(Hand().ItemsInStack(), 2);
    // Changing stacks does not involve a step, so only the time since the last pick-up holds the
    // jam back here.
    StandBy("JamJar", 0.2f);
    EXPECT_EQ(Find<ItemStack>("JamJar").ItemsInStack(), 0) << "the jam was only just taken";
    StandBy("JamJar", 1);
    EXPECT_EQ(Find<ItemStack>("JamJar").ItemsInStack(), 2);
    EXPECT_FALSE(Hand().HasItems());

    Fill("Pallet", "Bun", 1);
    StandBy("Pallet", 0.5f);
    StandBy("JamJar", 1);
    // One bun proves both halves: it was picked up from the pallet within 0.5 s, and the jar then
    // refused it.
    EXPECT_EQ(Hand().ItemsInStack(), 1) << "buns do not go into the jam jar";
}

TEST_F(TransferTest, CashIsCollectedEvenWithGoodsInTheBasketButNotWhenItIsFull) {
    Fill("Pallet", "Bun", 1);
    StandBy("Pallet", 1.5f);
    Fill("Pallet", "Cash", 1);
    // Read before the cash is collected, so the check rests on the difference and not on the
    // starting balance.
    const int balance = Service<CurrencyService>::Get()->SoftCurrency();
    StandBy("Pallet", 0.5f);
    EXPECT_EQ(Find<ItemStack>("Pallet").ItemsInStack(), 0);
    EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), balance + WorldItem::CashValue);

    // Nine more join the bun already held, 1 + 9 = 10, which fills the hand and empties the
    // pallet, so the one item left at the end is the cash.
    Fill("Pallet", "Bun", 9);
    StandBy("Pallet", 2);
    ASSERT_TRUE(Hand().IsStackFull());
    Fill("Pallet", "Cash", 1);
    StandBy("Pallet", 0.5f);
    EXPECT_EQ(Find<ItemStack>("Pallet").ItemsInStack(), 1);
}

TEST_F(TransferTest, NothingMovesForAWalkerOrACharacterThatMayNotTrade) {
    Fill("Pallet", "Bun", 5);
    SceneObject& pallet = Find<ItemStack>("Pallet").Object();
    // The walk lasts 120 frames, two seconds, so a player standing still would have begun to
    // collect by its end.
    for (int frame = 0; frame < 120; ++frame) {
        player->Object().SetPosition({float(frame) * 0.05f, 0, 0}); // 3 m/s
        RunFrames(1);
        player->TransferWith(pallet);
    }
    EXPECT_EQ(Hand().ItemsInStack(), 0);
    player->SetCanUseOwnStack(false);
    // The player now stands still at x = 5.95 for longer than the first second, which leaves the
    // flag as the reason that nothing moves.
    StandBy("Pallet", 2);
    EXPECT_EQ(Hand().ItemsInStack(), 0);
}

} // namespace
} // namespace Vorlan::Testing
