/*
 * Checks the player's inventory in memory and as it is stored under "inventory" in the
 * preferences. Start writes the stored text, loads the services, initialises the profile and then
 * takes the inventory from EconomyService. The tests open, upgrade, grant or equip items through
 * the container and character lists. Several then read the stored text into a second
 * ClientInventory, which shows that a change was saved and not just held in memory. Records from
 * the backend take another way in and wait for the catalog fetch.
 */
#include "../support/GameFixture.h"

#include "engine/platform/Preferences.h"
#include "game/economy/EconomyService.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/online/ProfileService.h"

#include <gtest/gtest.h>

namespace Vorlan::Testing {
namespace {

class InventoryTest : public GameFixture {
protected:
    // The text has to be stored before the services load, or they would find nothing. An empty
    // argument writes no preference at all, which stands for a first launch.
    void Start(std::string_view stored) {
        if (!stored.empty())
            Preferences::SetString("inventory", stored);
        LoadServices("Services", R"("TitleDataService": {}, "EconomyService": {},
                                    "ProfileService": {})");
        RunFrames(1);
        Service<ProfileService>::Get()->Init();
        inventory = EconomyService::Inventory();
        ASSERT_TRUE(inventory);
    }

    /// The inventory as the next start reads it.
    std::unique_ptr<ClientInventory> Reloaded() {
        // A separate object fills itself from the preferences alone, so it cannot see changes that
        // the running inventory has not saved.
        auto reloaded = std::make_unique<ClientInventory>();
        reloaded->LoadDataFromStorage();
        return reloaded;
    }

    // Points to the inventory that EconomyService hands out. It is null until Start has run and is
    // not deleted here.
    ClientInventory* inventory = nullptr;
};

TEST_F(InventoryTest, NothingStoredWritesAnEmptyList) {
    Start("");
    // A start with nothing stored writes the list at once, so the key holds a JSON array
    // afterwards and not an empty text.
    EXPECT_EQ(Json::Parse(Preferences::GetString("inventory")), Json::Array());
    EXPECT_TRUE(inventory->ContainersInventory().GetAll().empty());
    EXPECT_TRUE(inventory->CharactersInventory().GetAll().empty());
    EXPECT_TRUE(log.Contains("No inventory found in storage"));
}

// Uses go one at a time and a used-up container stays gone after a restart; an unknown id is
// passed over and kept in the stored list.
TEST_F(InventoryTest, OpenedContainersStayOpenedAcrossARestart) {
    // The five records cover the cases: one use left, several uses, no use count, an id without a
    // config, and a character, which goes into the other list.
    Start(R"([{"ItemId": "pinata-small", "RemainingUses": 1},
              {"ItemId": "pinata-party", "RemainingUses": 3},
              {"ItemId": "pinata-royal"},
              {"ItemId": "top-hat"},
              {"ItemId": "character-barista"}])");
    EXPECT_TRUE(log.Contains("NULL config for item top-hat"));
    ClientInventoryContainers& containers = inventory->ContainersInventory();
    EXPECT_EQ(containers.GetAll().size(), 3u);
    EXPECT_TRUE(inventory->CharactersInventory().Owns("character-barista"));

    int opened = 0;
    // Opening takes pinata-small from 1 use to 0 and removes it, and pinata-party from 3 to 2. The
    // royal one has no count, so it can be opened twice and is still owned.
    for (const char* id : {"pinata-small", "pinata-party", "pinata-royal", "pinata-royal"})
        containers.Unlock(id, {inventory, [&](const std::vector<InventoryItem>&) { ++opened; }},
                          nullptr);
    // No frame has run since the calls, so each callback was made before its Unlock returned.
    EXPECT_EQ(opened, 4);
    EXPECT_FALSE(containers.Owns("pinata-small"));
    EXPECT_EQ(containers.Get("pinata-party")->ItemInstance().RemainingUses, 2);
    EXPECT_TRUE(containers.Owns("pinata-royal"));

    const std::unique_ptr<ClientInventory> next = Reloaded();
    EXPECT_FALSE(next->ContainersInventory().Owns("pinata-small"));
    EXPECT_EQ(next->ContainersInventory().Get("pinata-party")->ItemInstance().RemainingUses, 2);
    EXPECT_TRUE(next->ContainersInventory().Owns("pinata-royal"));
    // Five records were stored and only the used-up pinata-small was removed, which leaves four.
    EXPECT_EQ(next->RawData().size(), 4u); // top-hat is still stored
}

TEST_F(InventoryTest, ALocalUpgradeSwapsTheContainerForTheNextTier) {
    Start(R"([{"ItemId": "pinata-small", "RemainingUses": 1},
              {"ItemId": "pinata-royal", "RemainingUses": 1}])");
    std::vector<std::string> upgrades;
    const Callback<const std::string&> collect{
        inventory, [&](const std::string& id) { upgrades.push_back(id); }};
    inventory->ContainersInventory().Upgrade("pinata-small", collect, nullptr);
    // The top of a chain upgrades to nothing, and its use is still spent.
    inventory->ContainersInventory().Upgrade("pinata-royal", collect, nullptr);
    // The callback runs for both upgrades, so a caller has to take an empty id as having no next
    // tier.
    EXPECT_EQ(upgrades, (std::vector<std::string>{"pinata-big", ""}));

    const std::unique_ptr<ClientInventory> next = Reloaded();
    EXPECT_FALSE(next->ContainersInventory().Owns("pinata-small"));
    EXPECT_FALSE(next->ContainersInventory().Owns("pinata-royal"));
    ASSERT_TRUE(next->ContainersInventory().Owns("pinata-big"));
    // The new container arrives with one use, in place of the one that was spent.
    EXPECT_EQ(next->ContainersInventory().Get("pinata-big")->ItemInstance().RemainingUses, 1);
}

TEST_F(InventoryTest, DefaultItemsAreGrantedWhenOneIsMissingAndCanBeWorn) {
    // The barista starts with 2 uses so that the check after the grant can show that it leaves an
    // owned item's count alone.
    Start(R"([{"ItemId": "character-barista", "RemainingUses": 2}])");
    EXPECT_TRUE(inventory->IsMissingDefaultItems());
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    // The grant is a routine, so frames have to run before its result can be read.
    economy->StartRoutine(economy->GrantDefaultItems());
    RunFrames(2);
    ClientInventoryCharacters& characters = inventory->CharactersInventory();
    ASSERT_TRUE(characters.Owns("character-baker"));
    // A granted default has 0 uses and is still owned, so a zero count alone does not mean that an
    // item is used up.
    EXPECT_EQ(characters.Get("character-baker")->ItemInstance().RemainingUses, 0);
    EXPECT_EQ(characters.Get("character-barista")->ItemInstance().RemainingUses, 2);
    EXPECT_FALSE(inventory->IsMissingDefaultItems());

    // The player does not own this character. The request is logged and changes nothing, as the
    // checks below still find the baker worn.
    characters.Equip("character-gardener");
    EXPECT_TRUE(log.Contains("Trying to equip character 'character-gardener'"));
    // A new player wears the title data's default character.
    ASSERT_EQ(characters.GetEquipedItems().size(), 1u);
    EXPECT_EQ(characters.GetEquipedItems()[0]->ID(), "character-baker");
    characters.Equip("character-barista");
    // Equipping replaces the worn character and does not add a second one, so the list still holds
    // one entry.
    ASSERT_EQ(characters.GetEquipedItems().size(), 1u);
    EXPECT_EQ(characters.GetEquipedItems()[0]->ID(), "character-barista");
    // The choice also reaches the profile's entity data, not just the inventory's own list.
    EXPECT_EQ(ProfileService::EntityData()->EquipedCharacter, "character-barista");
    // Containers refuse to be equipped by throwing, where an unowned character only leaves a log
    // line.
    EXPECT_THROW(inventory->ContainersInventory().Equip("pinata-small"), NotSupported);
}

TEST_F(InventoryTest, BackendRecordsWaitForTheCatalogFetch) {
    Start("");
    int refreshed = 0;
    inventory->OnInventoryRefreshed.Subscribe(inventory, [&] { ++refreshed; });
    auto record = std::make_shared<ClientServerShared::Economy::ItemInstance>();
    record->ItemId = "pinata-big";
    // The record is handed over before the catalog fetch has run, so the inventory has to hold it
    // back.
    inventory->PassThroughRemoteData({record});
    RunFrames(3);
    // Three frames have passed without a refresh. The same number after the fetch brings exactly
    // one, so it is the fetch and not the passing of time that lets the record in.
    EXPECT_EQ(refreshed, 0);
    Service<EconomyService>::Get()->StartRoutine(
        Service<EconomyService>::Get()->FetchItemsRoutine());
    RunFrames(3);
    EXPECT_EQ(refreshed, 1);
    // The backend's record is also saved, so the next start finds it in the stored list.
    EXPECT_TRUE(Reloaded()->ContainersInventory().Owns("pinata-big"));
}

} // namespace
} // namespace Vorlan::Testing
