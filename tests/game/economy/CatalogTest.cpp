/*
 * Checks the item catalog: how an item's kind is decided, how a config takes over values from a
 * server item, and what lookups and imports do when an id is missing. The rule tests build their
 * items by hand. The others load EconomyService in a scene, run a frame and look configs up by id.
 * The import test reads the shipped configs, the backend catalog and two title data records
 * together, so an edit to one of those content files can fail it.
 */
#include "../support/GameFixture.h"

#include "engine/content/Assets.h"
#include "game/core/titledata/LocalVorlanTitleData.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyConfig.h"
#include "game/economy/EconomyService.h"
#include "shared/Economy/SharedEconomyUtils.h"
#include "shared/TitleDataReward.h"

#include <gtest/gtest.h>

namespace Vorlan::Testing {
namespace {

using namespace ClientServerShared::Economy;

// Bundle and container are set to empty info blocks, because the rules tested here look at whether
// a block is present and not at what it holds.
CatalogItem Item(std::string itemClass, bool bundle, bool container,
                 std::vector<std::string> tags = {}) {
    CatalogItem item;
    item.ItemId = "item";
    item.ItemClass = std::move(itemClass);
    if (bundle)
        item.Bundle = CatalogItemBundleInfo{};
    if (container)
        item.Container = CatalogItemContainerInfo{};
    item.Tags = std::move(tags);
    return item;
}

TEST(CatalogRules, KindOfAnItem) {
    struct Case {
        const char* itemClass;
        bool bundle, container;
        CatalogItemType expected;
    };
    // The cases fix the order of the rules. The character class wins first, in whatever letter
    // case and even with a bundle block. Then a bundle wins over a container, and an item with
    // neither block is a plain inventory item.
    for (const Case& c : {Case{"Character", false, true, CatalogItemType::Character},
                          Case{"cHaRaCtEr", true, false, CatalogItemType::Character},
                          Case{"", true, true, CatalogItemType::Bundle},
                          Case{"Pinata", false, true, CatalogItemType::Container},
                          Case{"", false, false, CatalogItemType::InventoryItem}})
        EXPECT_EQ(SharedEconomyUtils::GetCatalogItemType(Item(c.itemClass, c.bundle, c.container)),
                  c.expected)
            << c.itemClass;
}

class CatalogTest : public GameFixture {};

TEST_F(CatalogTest, ContainerImportReadsItsTierAndUpgrade) {
    CatalogContainerConfig config;
    // The first tag that names a tier counts, in either letter case: "sparkly" is passed over,
    // "tier2" is taken and "Tier3" is ignored.
    CatalogItem item = Item("pinata", false, true, {"sparkly", "tier2", "Tier3"});
    // This one entry sets both Upgradable and UpgradesTo.
    item.CustomData = R"({"Upgrade": "pinata-next"})";
    EXPECT_TRUE(config.SetServerValues(item));
    EXPECT_EQ(config.ContainerType, ContainerType::Pinata);
    EXPECT_EQ(config.Tier, Tier::Tier2);
    EXPECT_TRUE(config.Upgradable);
    EXPECT_EQ(config.UpgradesTo, "pinata-next");

    // Empty custom data keeps the upgrade; no tier tag gives none.
    item.CustomData.clear();
    item.Tags = {"shiny"};
    // The same config is imported a second time. The tier is worked out anew from the tags, so the
    // earlier Tier2 does not linger, unlike the upgrade.
    EXPECT_TRUE(config.SetServerValues(item));
    EXPECT_EQ(config.Tier, Tier::None);
    EXPECT_EQ(config.UpgradesTo, "pinata-next");

    CatalogItemConfig emote;
    // An item class that is not recognised makes the import return false and leaves the type
    // Unknown.
    EXPECT_FALSE(emote.SetServerValues(Item("Dance", false, false)));
    EXPECT_EQ(emote.InventoryItemType, InventoryItemType::Unknown);
}

// The configs and the backend share one catalog file: every config's item is in it, and the
// default items of both title data records are catalog items.
TEST_F(CatalogTest, ConfigsAreImportedFromTheBackendCatalog) {
    LoadServices("Economy", R"("EconomyService": {})");
    RunFrames(1);
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    ASSERT_TRUE(economy);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    const auto* small =
        dynamic_cast<CatalogContainerConfig*>(economy->GetItemConfig("pinata-small"));
    // The cast gives null both for a missing config and for one of another kind, so this check
    // covers both before the fields are read.
    ASSERT_TRUE(small);
    EXPECT_EQ(small->DisplayName, "Little Pinata");
    EXPECT_EQ(small->Tier, Tier::Tier1);
    EXPECT_EQ(small->UpgradesTo, "pinata-big");
    EXPECT_TRUE(small->PinataConfig);
    EXPECT_EQ(small->Container->VirtualCurrencyContents.at("SC"), 150);

    const auto* bundle =
        dynamic_cast<CatalogBundleConfig*>(economy->GetItemConfig("bundle-starter"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->BundleType, BundleType::StoreBundle);

    // A character is found as a config but has no kind of its own here.
    EXPECT_TRUE(dynamic_cast<CatalogCharacterConfig*>(economy->GetItemConfig("character-baker")));
    EXPECT_EQ(economy->GetTypeForItem("character-baker"), CatalogItemType::Unknown);
    EXPECT_EQ(economy->GetTypeForItem("emote-wave"), CatalogItemType::InventoryItem);

    const auto titleData =
        Assets::ReadSettings<std::map<std::string, ClientServerShared::VorlanTitleData>>(
            "backend/titledata.json");
    // This is a copy, so the ids of the local record can be added to it without touching the title
    // data.
    std::vector<std::string> ids = titleData.at("development").Equipment.DefaultItems;
    for (const std::string& id : Assets::Load<LocalVorlanTitleData>("LocalVorlanTitleData")
                                     .VorlanTitleData.Equipment.DefaultItems)
        ids.push_back(id);
    for (const std::string& id : ids)
        EXPECT_TRUE(economy->GetItemConfig(id)) << id;
    // A failed lookup logs an error, so a list that is still empty here also confirms the lookups
    // above.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CatalogTest, LookupMissesAreLoggedOnce) {
    LoadServices("Economy", R"("EconomyService": {})");
    RunFrames(1);
    const Ref<EconomyService> economy = Service<EconomyService>::Get();
    EXPECT_FALSE(economy->GetItemConfig("cake-hat"));
    // A miss returns null and adds one error line, so a caller has to check the result but need
    // not log it again.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("Could not find config with ID 'cake-hat'"));

    ClientServerShared::TitleDataReward reward;
    // A currency reward starts with the type Unknown, which has no icon. Setting HC gives it one,
    // and a null reward is accepted and gives none.
    reward.IsCurrency = true;
    EXPECT_FALSE(economy->GetIconForReward(&reward));
    EXPECT_TRUE(log.Contains("No icon for currency type Unknown"));
    reward.CurrencyType = ClientServerShared::CurrencyType::HC;
    EXPECT_TRUE(economy->GetIconForReward(&reward));
    EXPECT_FALSE(economy->GetIconForReward(nullptr));
}

TEST_F(CatalogTest, AConfigOutsideTheCatalogFailsTheImport) {
    // The path names a config that exists, but the id "pinata-moon" is in no catalog entry. That
    // mismatch has to stop the import with an exception, not leave a config without server values.
    WriteContent("config/Broken.json", R"({"type": "EconomyConfig",
        "CatalogContainers": {"pinata-moon": "economy/Pinata-small"}})");
    EXPECT_THROW(Assets::Load<EconomyConfig>("Broken").ImportCatalog(), ContentError);
}

} // namespace
} // namespace Vorlan::Testing
