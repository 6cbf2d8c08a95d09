/*
 * Tests the rules for a player's name, first as a plain function and then through the popup in a
 * booted game. BrokenRule returns the text key of the first rule a name breaks, or nothing for a
 * good name. The popup test changes the name once, then opens the same popup again and expects the
 * backend to refuse a second change.
 */
#include "OnlineFixture.h"
#include "game/online/ProfileService.h"
#include "game/online/popups/ChangeNameViewModel.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Vorlan::Testing {
namespace {

// The empty name is also too short, yet must report no-name, so the order of the rules matters.
// Accepted lengths run from 3 to 11 characters.
TEST(ChangeNameRulesTest, TheFirstBrokenRuleWins) {
    const struct {
        const char* name;
        std::optional<std::string_view> rule;
    } cases[] = {
        {"", "name-change-error-no-name"},
        {"ab", "name-change-error-too-short"},
        {"abc", std::nullopt},
        {"Abcdefghijk", std::nullopt},                  // 11 characters
        {"Abcdefghijkl", "name-change-error-too-long"}, // 12 is already too long
        {"Player", "name-change-error-same-name"},
        {"Bad name", "name-change-error-alpha-numeric"},
        {"Baker!", "name-change-error-alpha-numeric"},
        {"Brötchen", std::nullopt},
        {"面包师傅", std::nullopt}, // four characters, twelve bytes
        {"Пекарь2", std::nullopt},
        {"Cake🍰", "name-change-error-alpha-numeric"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeNameViewModel::BrokenRule(c.name, "Player"), c.rule) << c.name;
}

/// The name popup of the settings screen, in the booted game.
class ChangeNamePopupTest : public OnlineFixture {};

TEST_F(ChangeNamePopupTest, ANameIsTakenOnceAndTheSecondChangeIsRefused) {
    ASSERT_TRUE(BootLoggedIn("device-1"));
    const Ref<UIService> ui = Service<UIService>::Get();
    auto* popup = OpenPopup<ChangeNameViewModel>("ChangeNameViewModel");
    ASSERT_TRUE(popup);
    const auto field = popup->Object().Find("Name")->Get<InputField>();
    const auto button = popup->Object().Find("Confirm")->Get<Button>();
    EXPECT_EQ(field->GetText(), "Player");
    field->SetText("ab");
    // Setting the text is enough to have the name checked again; no confirmation is needed to
    // disable the button.
    EXPECT_FALSE(button->IsInteractable());

    field->SetText("Brioche");
    EXPECT_TRUE(button->IsInteractable());
    popup->ConfirmName();
    ASSERT_TRUE(RunUntil([&] { return !popup->Showing(); }));
    ClientEntityData& entity =
        Service<ProfileService>::Get()->GetClientPlayerInfo()->GetClientEntityData();
    EXPECT_EQ(entity.ReadOnlyData().DisplayName, "Brioche");

    // The popup and field pointers from the first opening are used again, so closing the popup
    // must not destroy its objects.
    ASSERT_TRUE(OpenScreen(ui, "ChangeNameViewModel"));
    field->SetText("Bagel");
    popup->ConfirmName();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("ExceededChangeNameAmount"); }));
    // The log line may come before the spinner goes, so the popup is checked only once the request
    // has wound up.
    RunUntil([&] { return !ui->IsSpinnerShowing(); });
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(entity.ReadOnlyData().DisplayName, "Brioche");
}

} // namespace
} // namespace Vorlan::Testing
