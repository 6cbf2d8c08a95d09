/*
 * Plays a small store through paying for stations, watching rewarded ads, running a conveyor line,
 * upgrading it and saving it. Buns fed to the two input stacks become parts of a product that
 * passes from the head's belt to the second one and on to the end stack. The player's purse pays
 * for the pallet while StandOn reports contact frame by frame. The tests share one scene, built
 * anew by the constructor for each of them, and move time on themselves.
 */
#include "game/core/Service.h"
#include "game/store/Store.h"
#include "game/store/StoreFixture.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/conveyor/ConveyorBelt.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/core/GameHooks.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/items/CombinedWorldItem.h"
#include "game/store/pallets/Pallet.h"
#include "shared/StoreData.h"

#include <fmt/core.h>

namespace Vorlan::Testing {
namespace {

/// One station of a line: its worker, input stack and belt from x to x + 2.
std::string Station(const char* name, float x, const char* extra) {
    // Doubled braces come out as single ones. The name {0} also prefixes the names of the
    // children, which keeps the two stations' parts apart, and {2} is pasted in as the last
    // members of the worker, so it must be JSON members with no comma at the end.
    return fmt::format(R"({{"name": "{0}", "position": [{1}, 0, 0],
        "ConveyorWorker": {{"id": "{0}", "character": "{0}Worker", "conveyorBelt": "{0}Belt",
                           "inputStack": "{0}Input", "inputItem": "test/Bun", {2}}},
        "children": [
          {{"name": "{0}Worker", "position": [1, 1, 1], "CharacterMovementDirectional": {{}},
            "Character": {{"heldItemStack": "{0}Hand"}},
            "children": [{{"name": "{0}Hand", "ItemStack": {{}}}}]}},
          {{"name": "{0}Input", "position": [1, 0, 2],
            "ItemStack": {{"isDropable": true, "stackLimit": 10}}}},
          {{"name": "{0}Belt", "ConveyorBelt": {{"startPoint": "{0}Start", "endPoint": "{0}End",
                                                "conveyorWorker": ".."}},
            "children": [{{"name": "{0}Start", "position": [0, 1, 0]}},
                         {{"name": "{0}End", "position": [2, 1, 0]}}]}}]}})",
                       name, x, extra);
}

/// A store with a line of two stations, a pallet, and a player with a purse.
class StationTest : public StoreFixture {
protected:
    StationTest() {
        GameHooks::ResetLocalRecord();
        WriteContent("templates/test/Cake.json",
                     R"({"name": "Cake", "CombinedWorldItem": {"id": "Cake"}})");
        // Names the template that finished products are made from; like the template itself, it is
        // written before the scene that needs it is loaded.
        WriteContent("config/PrefabsConfig.json",
                     R"({"type": "PrefabsConfig", "CombinedWorldItemPrefab": "test/Cake"})");
        // The outer text is formatted too, but the station texts put in for {0} and {1} are not
        // read again as formats, so their single braces survive. Head's belt runs from x = 0 to 2
        // and Second's from 2 to 4, end to start.
        LoadScene("Stations",
                  fmt::format(R"({{"objects": [
            {{"name": "Currency", "CurrencyService": {{}}}},
            {{"name": "Player", "position": [0, 1, -5], "CharacterMovementDirectional": {{}},
              "Character": {{"heldItemStack": "Hand"}}, "PlayerController": {{"character": "."}},
              "children": [{{"name": "Hand", "ItemStack": {{}}}}]}},
            {{"name": "Store", "Store": {{"factoryManager": "Factory",
                                          "foodStackManager": "Food"}},
              "children": [
                {{"name": "Factory", "FactoryManager": {{}}, "children": [{0}, {1},
                  {{"name": "EndStack", "position": [4.5, 0, 0],
                    "ItemStack": {{"isCollectable": true}}}}]}},
                {{"name": "Food", "FoodStackManager": {{"pallets": ["Pallet"]}}, "children": [
                  {{"name": "Pallet", "position": [-4, 0, 0],
                    "Pallet": {{"id": "pallet", "totalCost": 50, "itemStack": "PalletStack"}},
                    "children": [{{"name": "PalletStack", "AccumulateOnStack":
                                    {{"itemPrefab": "test/Bun", "delay": 3}},
                                  "ItemStack": {{"isCollectable": true, "stackLimit": 4}}}}]}}]}}
              ]}}
        ]}})",
                              Station("Head", 0,
                                      R"("totalCost": 0, "isFirstInConveyorLine": true,
                                                     "nextConveyorWorker": "Second",
                                                     "upgradable": true)"),
                              Station("Second", 2, R"("totalCost": 0, "maxUpgradeLevel": 3)")));
        // The head finds its successor through nextConveyorWorker; the last station names none, so
        // its belt is told here where to deliver.
        Find<ConveyorBelt>("SecondBelt").SetNextHolder(&Find<ItemStack>("EndStack"));
        player = &Find<Character>("Player");
        player->Init(true, "You");
        // Fewer coins than the pallet's price of 50, so a first payment leaves 20 owing.
        Service<CurrencyService>::Get()->SetBalances(30, 0);
    }

    /// Stands the player on a station's build area for that long, as the physics would report.
    void StandOn(Buildable& station, float seconds) {
        // Part of a frame is dropped. Two calls in a row count as one unbroken stand, since a
        // contact is reported after each frame.
        for (int frame = 0; frame < int(seconds * Time::FramesPerSecond); ++frame) {
            RunFrames(1);
            station.PayInFrom(player->Object());
        }
    }

    // Keep within the 10 that an input stack holds: the result of AddItem is not looked at here.
    void Feed(std::string_view input, int buns) {
        for (int i = 0; i < buns; ++i)
            Find<ItemStack>(input).AddItem(Spawn("Bun"), false);
    }

    // Borrowed from the scene, not owned, and set only after the constructor has loaded it.
    Character* player;
};

TEST_F(StationTest, AStationIsPaidCoinByCoinAndKeepsWhatWasPaid) {
    Pallet& pallet = Find<Pallet>("Pallet");
    CurrencyService& purse = *Service<CurrencyService>::Get();
    StandOn(pallet, 0.9f);
    EXPECT_EQ(pallet.AmountGiven(), 0) << "pays only after standing still a second";
    // Goes on from the 0.9 s above, so the waiting second is soon over and the whole purse of 30
    // is paid in.
    StandOn(pallet, 2);
    EXPECT_EQ(pallet.AmountGiven(), 30);
    EXPECT_EQ(pallet.CashRemaining(), 20);
    EXPECT_EQ(purse.SoftCurrency(), 0);
    EXPECT_FALSE(pallet.IsBuilt());

    // Only the missing 20 are taken from the new 100, which leaves 80.
    purse.SetBalances(100, 0);
    StandOn(pallet, 1);
    EXPECT_TRUE(pallet.IsBuilt());
    EXPECT_EQ(purse.SoftCurrency(), 80);
    EXPECT_EQ(pallet.ItemStack()->ItemsInStack(), 0);
    // Just past the pallet's delay of 3 s, so exactly one bun has come.
    RunSeconds(3.2f);
    EXPECT_EQ(pallet.ItemStack()->ItemsInStack(), 1) << "a built pallet fills itself";
    // 15.2 s since it was built would be time for five buns; the limit of 4 stops the last.
    RunSeconds(12);
    EXPECT_EQ(pallet.ItemStack()->ItemsInStack(), 4) << "up to its limit";
}

TEST_F(StationTest, ARewardedStationAsksForOneAdForEachStand) {
    WriteContent("scenes/Ad.json", R"({"objects": [{"name": "AdStation",
        "Buildable": {"id": "ad", "unlockWithRewardedAd": true}}]})");
    LoadScene("Ad");
    Buildable& station = Find<Buildable>("AdStation");
    static int asked;
    asked = 0;
    // Refuses the first ad and grants the second.
    GameHooks::SetRewardedAdStandIn([] { return ++asked > 1; });
    // Long enough to ask again after the refusal, which must not happen within one stand.
    StandOn(station, 3);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(station.IsBuilt());
    player->Object().SetPosition({5, 1, 5}); // steps off and back
    // A frame with no contact reported parts the two stands. The player is not moved back, as
    // StandOn reports the contact itself.
    RunFrames(1);
    StandOn(station, 2.5f);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(station.IsBuilt());
    GameHooks::SetRewardedAdStandIn([] { return true; });
}

TEST_F(StationTest, ALineRunsOnlyWhileEveryStationHasSomethingToAdd) {
    ConveyorBelt& head = Find<ConveyorBelt>("HeadBelt");
    ConveyorBelt& second = Find<ConveyorBelt>("SecondBelt");
    Feed("HeadInput", 5);
    RunFrames(2);
    EXPECT_FALSE(head.IsMoving()) << "the second station has nothing yet";
    Feed("SecondInput", 5);
    RunFrames(2);
    EXPECT_TRUE(head.IsMoving());
    EXPECT_TRUE(second.IsMoving());
    EXPECT_FLOAT_EQ(head.BeltSpeed(), 1);

    // At 1 m/s the two belts of 2 m take 4 s, and the stations need time to add their parts; the
    // rest is margin.
    RunSeconds(14);
    ItemStack& end = Find<ItemStack>("EndStack");
    ASSERT_GE(end.ItemsInStack(), 1);
    // The stack lists its goods as plain items; the cast gives null if a loose bun arrived instead
    // of a product.
    const auto* cake = dynamic_cast<const CombinedWorldItem*>(end.Items()[0].Get());
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->Parts().size(), 2u) << "each station adds its part";
}

TEST_F(StationTest, AFullEndStackHoldsTheLineSoNothingIsDropped) {
    ItemStack& end = Find<ItemStack>("EndStack");
    // One product fills the end stack, while ten buns at each station would be enough for many
    // more.
    end.SetStackLimit(1);
    Feed("HeadInput", 10);
    Feed("SecondInput", 10);
    RunSeconds(30);
    EXPECT_EQ(end.ItemsInStack(), 1);
    // The block is at the end of the second belt, yet the head's belt must stop as well, or
    // products would pile up between them.
    EXPECT_FALSE(Find<ConveyorBelt>("HeadBelt").IsMoving());
    for (const Ref<WorldItem>& waiting : Find<ConveyorBelt>("SecondBelt").Items())
        EXPECT_TRUE(waiting->IsInHolder());
}

TEST_F(StationTest, UpgradingTheHeadSpeedsTheWholeLine) {
    ConveyorWorker& head = Find<ConveyorWorker>("Head");
    EXPECT_FLOAT_EQ(head.CalculateConveyorAddDelay(), 3);
    head.Upgrade();
    head.Upgrade();
    // Two upgrades take the delay from 3 s to 3 x 0.8 x 0.8 = 1.92 s.
    EXPECT_FLOAT_EQ(head.CalculateConveyorAddDelay(), 1.92f);
    // Read from the second belt though only the head was upgraded: 1.1 x 1.1 = 1.21.
    EXPECT_FLOAT_EQ(Find<ConveyorBelt>("SecondBelt").MaxBeltSpeed(), 1.21f);
    RunFrames(1);
    // One product for each delay of the head, about 0.52 a second.
    EXPECT_FLOAT_EQ(Find<FactoryManager>("Factory").OutputPotentialPerSecond(), 1 / 1.92f);
    EXPECT_EQ(head.GetUpgradeCost(), 172);
}

TEST_F(StationTest, TheStoreRecordRestoresStationsAsTheyWere) {
    Store& store = Find<Store>("Store");
    Find<ConveyorWorker>("Head").Upgrade();
    // Leaves the pallet half paid, with all 30 coins given and 20 owing, so the record has a
    // payment in progress to keep.
    StandOn(Find<Pallet>("Pallet"), 2);
    const std::string saved = store.Save().ToJson();
    // Compared as text, so the order of the entries must be the same from one save to the next.
    EXPECT_EQ(saved, store.Save().ToJson()) << "nothing changed, nothing differs";

    ClientServerShared::StoreData record = ClientServerShared::StoreData::FromJson(saved);
    // The parts of a record are optional; this stops the test before an absent one is read.
    ASSERT_TRUE(record.FoodStackManagerData);
    EXPECT_EQ(record.FoodStackManagerData->AllPalletsData.at("pallet").AmountGiven, 30);
    EXPECT_EQ(record.FactoryManagerData->AllConveyorWorkerData.at("Head").UpgradeLevel, 1);

    record.FactoryManagerData->AllConveyorWorkerData["Second"].UpgradeLevel = 15;
    // Filled in by position: 50 paid, built, and a level of -2, which loading must raise to 0.
    record.FoodStackManagerData->AllPalletsData["pallet"] = {50, true, -2};
    // Loaded over the running store, so stations already in play have to take on the new values.
    store.Load(record);
    EXPECT_EQ(Find<ConveyorWorker>("Second").UpgradeLevel(), 3) << "clamped to the maximum";
    EXPECT_TRUE(Find<Pallet>("Pallet").IsBuilt());
    EXPECT_EQ(Find<Pallet>("Pallet").UpgradeLevel(), 0);
    // The pallet was never paid off in play; it fills itself after its 3 s delay just as a bought
    // one does.
    RunSeconds(3.2f);
    EXPECT_EQ(Find<Pallet>("Pallet").ItemStack()->ItemsInStack(), 1) << "built by the record";

    // No food stacks at all, no entry for Second and no level for Head: loading must cope with
    // each gap.
    const ClientServerShared::StoreData missing = ClientServerShared::StoreData::FromJson(
        R"({"FactoryManagerData": {"AllConveyorWorkerData": {"Head": {"IsBuilt": true}}}})");
    store.Load(missing);
    // The same level as Head had before this load.
    EXPECT_EQ(Find<ConveyorWorker>("Head").UpgradeLevel(), 1);
}

} // namespace
} // namespace Vorlan::Testing
