#include "game/economy/CatalogConfigs.h"
#include "game/economy/EconomyService.h"
#include "game/economy/PinatasConfig.h"
#include "game/economy/inventory/ClientInventory.h"
#include "game/economy/mail/RewardBox.h"
#include "game/economy/pinata/ContainerInventoryUI.h"
#include "game/economy/pinata/PinataEnvironment.h"
#include "game/economy/pinata/PinataObject.h"
#include "game/economy/pinata/PinataUpgradeOptionViewModel.h"
#include "game/economy/pinata/PinataUpgradeViewModel.h"
#include "game/economy/pinata/PinataViewModel.h"
#include "game/online/VorlanError.h"
#include "game/store/currency/CurrencyService.h"
#include "game/support/PictureFixture.h"
#include "game/ui/Popup.h"
#include "game/ui/UIService.h"
#include "game/ui/ViewStack.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace Vorlan::Testing {
namespace {

using ClientServerShared::CurrencyType;
using ClientServerShared::TitleDataReward;

/// The shipped game, started with a small pinata and two party pinatas on the shelf.
class PinataTest : public PictureFixture {
protected:
    void SetUp() override {
        Preferences::SetString("inventory", R"([{"ItemId": "pinata-small", "RemainingUses": 1},
                                                 {"ItemId": "pinata-party", "RemainingUses": 2}])");
        ASSERT_TRUE(Boot());
        inventory = EconomyService::Inventory();
        ASSERT_TRUE(inventory);
        stack = Service<UIService>::Get()->ViewStack();
        currency = Service<CurrencyService>::Get();
        environment = Service<GameController>::Get()->RTEnviroments().PinataRTEnvironment();
        ASSERT_TRUE(environment);
    }

    void Open(const std::string& id) {
        InventoryItem* item = inventory->ContainersInventory().Get(id);
        ASSERT_TRUE(item) << id;
        Service<EconomyService>::Get()->PinataManager().TryOpenPinata(*item);
        RunFrames(2);
    }

    PinataViewModel& Smash() { return stack->GetViewModel<PinataViewModel>(); }

    /// Taps the smash screen's picture at a point of it, 0 to 1 across.
    void TapPicture(Vector2 at) {
        UISystem::Get().UpdateLayout();
        const Rect rect = Smash().Object().Find("Picture")->Get<RectTransform>()->ScreenRect();
        Smash().OnRenderTextureTouch(
            {rect.min.x + at.x * rect.Width(), rect.min.y + at.y * rect.Height()});
        RunFrames(6);
    }

    /// Taps the middle until it bursts, and counts the taps that took health.
    int SmashIt() {
        int hits = 0;
        for (int tap = 0; tap < 60 && !environment->ActivePinataObject()->Exploded(); ++tap) {
            const float before = environment->ActivePinataObject()->Health();
            TapPicture({0.5f, 0.5f});
            if (environment->ActivePinataObject()->Health() < before)
                ++hits;
            RunFrames(20);
        }
        return hits;
    }

    ClientInventory* inventory = nullptr;
    Ref<ViewStack> stack;
    Ref<CurrencyService> currency;
    Ref<PinataEnvironment> environment;
};

// Accepting the upgrade swaps the small pinata for a grand one with one use, plays the upgrade
// on the pinata scene, and opens the grand one: it hangs on its rope, bursts after its health in
// hits, and its rewards are paid once each, however the screen is left.
TEST_F(PinataTest, UpgradedSmashedAndClaimed) {
    const int soft = currency->SoftCurrency(), hard = currency->HardCurrency();
    Open("pinata-small");
    ASSERT_TRUE(stack->GetViewModel<PinataUpgradeOptionViewModel>().Showing());
    stack->GetViewModel<PinataUpgradeOptionViewModel>().OnUpgradePinata();
    RunFrames(2);
    EXPECT_FALSE(inventory->ContainersInventory().Owns("pinata-small"));
    ASSERT_TRUE(inventory->ContainersInventory().Owns("pinata-big"));
    EXPECT_EQ(inventory->ContainersInventory().Get("pinata-big")->ItemInstance().RemainingUses, 1);
    EXPECT_TRUE(stack->GetViewModel<PinataUpgradeViewModel>().Object().IsActive());
    EXPECT_TRUE(environment->Object().IsActive());

    // The animation runs 7 s (0.75 + 0.5 + 30 x 0.06 + 4), then the grand pinata's smash
    // screen shows.
    RunFrames(int(6.8f * Time::FramesPerSecond));
    EXPECT_FALSE(Smash().Showing());
    RunFrames(int(0.5f * Time::FramesPerSecond));
    EXPECT_FALSE(stack->GetViewModel<PinataUpgradeViewModel>().Object().IsActive());
    ASSERT_TRUE(Smash().Showing());
    EXPECT_FALSE(inventory->ContainersInventory().Owns("pinata-big"));

    // It drops in and hangs from its knot, a rope's length below it.
    RunFrames(3 * Time::FramesPerSecond);
    const Ref<PinataObject> pinata = environment->ActivePinataObject();
    ASSERT_TRUE(pinata);
    const Vector3 knot = pinata->RopeAnchor()->Object().Position();
    const Vector3 body = pinata->PinataBody()->Position();
    EXPECT_NEAR(knot.y, environment->Object().Position().y + 2.2f, 0.05f);
    EXPECT_LT(body.y, knot.y - 1.2f);
    EXPECT_LT((knot - body).Length(), 2.4f);

    // A tap beside it costs no health; hits in the middle burst it at its health.
    TapPicture({0.03f, 0.97f});
    EXPECT_EQ(pinata->Health(), 6);
    EXPECT_EQ(SmashIt(), 6);
    EXPECT_TRUE(pinata->Exploded());
    const Ref<Button> claim = Smash().Object().Find("Claim")->Get<Button>();
    EXPECT_FALSE(claim->IsInteractable());
    EXPECT_FALSE(pinata->PinataModel()->IsActive());
    TapPicture({0.5f, 0.5f});
    EXPECT_EQ(pinata->Health(), 0);

    // The body falls free of the rope.
    const float burstAt = pinata->PinataBody()->Position().y;
    RunFrames(30);
    EXPECT_LT(pinata->PinataBody()->Position().y, burstAt - 0.5f);

    // The container's currencies land in the row, and the claim button wakes up 1.5 s after the
    // burst.
    ASSERT_EQ(Smash().Rewards().size(), 2u);
    RunFrames(Time::FramesPerSecond);
    EXPECT_TRUE(claim->IsInteractable());
    Smash().OnClaimRewards();
    Smash().OnClaimRewards();
    RunFrames(Time::FramesPerSecond);
    Smash().Hide();
    RunFrames(3 * Time::FramesPerSecond);
    EXPECT_EQ(currency->SoftCurrency(), soft + 400);
    EXPECT_EQ(currency->HardCurrency(), hard + 3);
    EXPECT_FALSE(environment->Object().IsActive());
    EXPECT_FALSE(environment->PinataNormalObject());

    // The shelf shows what is left, and so does the next start.
    const Json stored = Json::Parse(Preferences::GetString("inventory"));
    ASSERT_EQ(stored.Items().size(), 1u);
    EXPECT_EQ(stored.Items()[0]["ItemId"], Json("pinata-party"));
}

// Declining opens the pinata as it is, one use gone; closing the screen in the middle of the
// claim walk still pays every reward once.
TEST_F(PinataTest, DeclinedAndClosedDuringTheClaim) {
    const int soft = currency->SoftCurrency(), hard = currency->HardCurrency();
    Open("pinata-party");
    stack->GetViewModel<PinataUpgradeOptionViewModel>().DeclineUpgrade();
    RunFrames(2);
    ASSERT_TRUE(Smash().Showing());
    EXPECT_EQ(inventory->ContainersInventory().Get("pinata-party")->ItemInstance().RemainingUses,
              1);
    RunFrames(2 * Time::FramesPerSecond);
    EXPECT_EQ(SmashIt(), 7);
    RunFrames(3 * Time::FramesPerSecond);
    Smash().OnClaimRewards();
    RunFrames(4);
    Smash().Hide();
    RunFrames(3 * Time::FramesPerSecond);
    EXPECT_EQ(currency->SoftCurrency(), soft + 800);
    EXPECT_EQ(currency->HardCurrency(), hard + 5);
}

// A screen taken away with all the others, before its claim, still pays, and leaves the game
// camera drawing and the pinata scene off.
TEST_F(PinataTest, TakenAwayBeforeTheClaim) {
    const int soft = currency->SoftCurrency();
    const Ref<Camera> gameCamera = Service<GameController>::Get()->CameraObject()->Get<Camera>();
    Open("pinata-party");
    stack->GetViewModel<PinataUpgradeOptionViewModel>().DeclineUpgrade();
    RunFrames(2 * Time::FramesPerSecond);
    EXPECT_FALSE(gameCamera->IsEnabled());
    SmashIt();
    RunFrames(Time::FramesPerSecond);
    stack->HideAll();
    RunFrames(2);
    EXPECT_TRUE(gameCamera->IsEnabled());
    EXPECT_FALSE(environment->Object().IsActive());
    EXPECT_EQ(currency->SoftCurrency(), soft + 800);
}

// The shelf follows the inventory: one button for each pinata with its uses, and a button that
// still shows a pinata opened since opens nothing.
TEST_F(PinataTest, TheShelfFollowsTheInventory) {
    Service<UIService>::Get()->Object().Find("InGame/Home")->Get<Button>()->Click();
    RunFrames(30);
    const Ref<ContainerInventoryUI> shelf =
        Service<UIService>::Get()->Object().Find("Shelf")->Get<ContainerInventoryUI>();
    ASSERT_TRUE(shelf);
    shelf->RefreshContainers();
    const auto count = [&](const char* slot) {
        const Ref<SceneObject> button = shelf->Object().Find(slot);
        return button->IsActiveSelf() ? button->Find("Count/Text")->Get<Text>()->GetText() : "";
    };
    EXPECT_EQ(count("Slot1"), "x1");
    EXPECT_EQ(count("Slot2"), "x2");
    EXPECT_EQ(count("Slot3"), "");

    const InventoryItem stale = *inventory->ContainersInventory().Get("pinata-small");
    inventory->ContainersInventory().Unlock("pinata-small", nullptr, nullptr);
    inventory->RefreshedInventory();
    EXPECT_EQ(count("Slot1"), "x2");
    EXPECT_EQ(count("Slot2"), "");
    Service<EconomyService>::Get()->PinataManager().TryOpenPinata(stale);
    RunFrames(2);
    EXPECT_FALSE(stack->GetViewModel<PinataUpgradeOptionViewModel>().Showing());
    EXPECT_FALSE(Smash().Showing());
}

// The upgraded pinata is the player's, but a refresh that fails leaves the screen without it:
// the spinner goes and the player hears why.
TEST_F(PinataTest, AFailedRefreshAfterAnUpgradeShowsTheError) {
    Open("pinata-small");
    const Ref<UIService> ui = Service<UIService>::Get();
    ui->ShowSpinner();
    stack->GetViewModel<PinataUpgradeOptionViewModel>().OnRefreshFailure(
        ErrorCodes::VorlanError(ErrorCodes::VorlanError::GameCode::Unknown, "The oven is off"));
    RunFrames(2);
    EXPECT_FALSE(ui->IsSpinnerShowing());
    EXPECT_TRUE(ui->Object().Find("GenericPopup")->Get<Popup>()->Showing());
    EXPECT_EQ(ui->Object().Find("GenericPopup/Body")->Get<Text>()->GetText(), "The oven is off");
}

TEST(PinataRulesTest, RaysGrowAndTheNoteRises) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {4, 0},  {5, 1}, {9, 1},
                                                    {24, 4}, {25, 5}, {29, 5}};
    for (const auto& [step, particles] : cases)
        EXPECT_EQ(PinataUpgradeViewModel::RayParticles(step), particles) << step;
    EXPECT_NEAR(1 + 29 * PinataUpgradeViewModel::cPitchIncrease, 3.9f, 1e-4f);
}

TEST_F(PinataTest, RewardsAreTheCurrenciesThenTheGrantedItems) {
    CatalogContainerConfig config;
    config.Container.emplace();
    config.Container->VirtualCurrencyContents = {{"SC", 150}, {"HC", 2}, {"Stars", 9}};
    const CatalogBaseConfig& character =
        *Service<EconomyService>::Get()->GetItemConfig("character-barista");
    auto record = std::make_shared<ClientServerShared::Economy::ItemInstance>();
    record->ItemId = "character-barista";
    const std::vector<TitleDataReward> rewards =
        PinataViewModel::RewardsOf(config, {InventoryItem(record, character)});
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].CurrencyType, CurrencyType::HC);
    EXPECT_EQ(rewards[0].Amount, 2);
    EXPECT_EQ(rewards[1].CurrencyType, CurrencyType::SC);
    EXPECT_FALSE(rewards[2].IsCurrency);
    EXPECT_EQ(rewards[2].CatalogItemID, "character-barista");
    EXPECT_TRUE(log.Contains("Could not convert currency 'Stars' into an enum"));
}

} // namespace
} // namespace Vorlan::Testing
