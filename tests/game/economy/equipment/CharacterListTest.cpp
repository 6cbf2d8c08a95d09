/*
 * Puts the character list into a two-object scene built from JSON text and checks what its cards
 * show for a given stored inventory. Start comes first in each test: it stores the inventory,
 * loads the scene, initialises the profile and hands the list its preview display. The test then
 * calls Refresh and reads the result from the cards, the active button or the log. The selection
 * tests also write the worn character into the profile data, which Refresh reads again.
 */
#include "../../support/GameFixture.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/economy/CatalogCharacterConfig.h"
#include "game/economy/EconomyService.h"
#include "game/economy/equipment/CharacterSelectButton.h"
#include "game/economy/equipment/CharacterSelectUI.h"
#include "game/economy/equipment/EquipmentCharacterDisplay.h"
#include "game/online/ProfileService.h"
#include "shared/ProfileEntityData.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

/// The character list on its own, over the shipped catalog of six characters.
class CharacterListTest : public GameFixture {
protected:
    void Start(int buttons, std::string_view stored) {
        // Stored before the scene creates the services and before ProfileService::Init, so that
        // they start with this inventory.
        Preferences::SetString("inventory", stored);
        std::string cards, names;
        for (int card = 1; card <= buttons; ++card) {
            // Doubled braces come out of fmt as single ones, and the comma goes before each entry
            // but the first: two buttons give names "Card1","Card2". The names must match those of
            // the children, as the list refers to its buttons by name.
            cards += fmt::format(R"({}{{"name": "Card{}", "template": "economy/CharacterCard"}})",
                                 card > 1 ? "," : "", card);
            names += fmt::format(R"({}"Card{}")", card > 1 ? "," : "", card);
        }
        LoadScene("List", fmt::format(R"({{"objects": [
            {{"name": "Services", "TitleDataService": {{}}, "EconomyService": {{}},
              "ProfileService": {{}}}},
            {{"name": "List", "RectTransform": {{}}, "CharacterSelectUI": {{"buttons": [{}]}},
              "EquipmentCharacterDisplay": {{}}, "children": [{}]}}]}})",
                                      names, cards));
        RunFrames(1);
        Service<ProfileService>::Get()->Init();
        // The scene text lists Services first, so the list is the second root.
        const Ref<SceneObject> root = Scenes::Find("List")->Roots()[1];
        list = root->Get<CharacterSelectUI>();
        list->Init(*root->Get<EquipmentCharacterDisplay>());
    }

    /// Each card as the player reads it: hidden, locked, or its card count.
    std::vector<std::string> Cards() const {
        std::vector<std::string> looks;
        for (const Ref<CharacterSelectButton>& card : list->Buttons()) {
            const Ref<SceneObject> count = card->Object().Find("Bar/Count");
            // The order of the questions matters: a spare card is hidden before its lock or count
            // is looked at.
            looks.push_back(!card->Object().IsActive() ? "hidden"
                            : !card->IsOpen()          ? "locked"
                                                       : count->Get<Text>()->GetText());
        }
        return looks;
    }

    Ref<CharacterSelectUI> list;
};

TEST_F(CharacterListTest, OwnedCardsCountTheirCardsAndSpareCardsAreHidden) {
    // A default item comes with no uses; a record without a use count has none to show.
    Start(8, R"([{"ItemId": "character-baker", "RemainingUses": 0},
                 {"ItemId": "character-gardener"},
                 {"ItemId": "character-pilot", "RemainingUses": 7}])");
    list->Refresh();
    // Cards follow the catalog's order, not the inventory's: baker, barista, gardener, painter,
    // pastry chef, pilot. The seventh and eighth card have no character left.
    EXPECT_THAT(Cards(), testing::ElementsAre("0/10", "locked", "/10", "locked", "locked", "7/10",
                                              "hidden", "hidden"));
    EXPECT_FALSE(log.Contains("NEEDS FIX"));
}

TEST_F(CharacterListTest, TooFewCardsLeaveTheLastCharactersOutWithAnError) {
    Start(4, "[]");
    list->Refresh();
    EXPECT_THAT(Cards(), testing::ElementsAre("locked", "locked", "locked", "locked"));
    std::vector<std::string> shown;
    for (const Ref<CharacterSelectButton>& card : list->Buttons())
        shown.push_back(card->CharacterConfig()->ItemId);
    EXPECT_THAT(shown, testing::ElementsAre("character-baker", "character-barista",
                                            "character-gardener", "character-painter"));
    int errors = 0;
    for (const std::string& error : log.Errors())
        errors += error == "NEEDS FIX! Not enough buttons '4' for the amount of characters '6'";
    EXPECT_EQ(errors, 2);
}

TEST_F(CharacterListTest, AWornCharacterThatIsNotOwnedSelectsNoCard) {
    Start(6, R"([{"ItemId": "character-baker", "RemainingUses": 0}])");
    // The pilot is in the catalog but not in the stored inventory, so neither the list nor the
    // preview may take it up.
    ProfileService::EntityData()->EquipedCharacter = "character-pilot";
    list->Refresh();
    EXPECT_FALSE(list->ActiveButton());
    EXPECT_FALSE(Scenes::Find("List")
                     ->Roots()[1]
                     ->Get<EquipmentCharacterDisplay>()
                     ->ActiveCharacterConfig());
    ProfileService::EntityData()->EquipedCharacter = "character-baker";
    // A second Refresh is enough to pick up the new choice; the list needs no new Init.
    list->Refresh();
    ASSERT_TRUE(list->ActiveButton());
    EXPECT_EQ(list->ActiveButton()->CharacterConfig()->ItemId, "character-baker");
}

} // namespace
} // namespace Vorlan::Testing
