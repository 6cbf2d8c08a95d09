#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/ui/UISystem.h"
#include "game/store/Store.h"
#include "game/store/agents/CustomerAI.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/characters/Character.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/player/PlayerController.h"
#include "game/support/PictureFixture.h"
#include "game/world/tutorial/TutorialManager.h"
#include "shared/StoreData.h"

namespace Vorlan::Testing {
namespace {

/// Plays the shipped bakery through the joystick and the screen's buttons, as a player would.
/// With VORLAN_PICTURES set, each step's picture is written there.
class StorePlayTest : public PictureFixture {
protected:
    SceneObject& Named(std::string_view name) {
        for (SceneObject* object : Scenes::AllObjects())
            if (object->Name() == name)
                return *object;
        throw std::runtime_error("no object " + std::string(name));
    }

    Character& Player() { return *Service<PlayerController>::Get()->Character(); }
    int Coins() { return Service<CurrencyService>::Get()->SoftCurrency(); }
    Store& Shop() { return *Service<Store>::Get(); }

    /// Steers with a finger from the middle of the screen until the player stands within `reach`
    /// of the point, then lets go and waits for the character to stop.
    bool WalkTo(Vector3 point, float reach = 0.35f, float seconds = 20) {
        const Vector2 base = Display::Size() / 2;
        Input::Get().Press(1, base);
        RunFrames(2);
        bool arrived = false;
        for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame) {
            const Vector3 offset = point - Player().Object().Position();
            const Vector2 flat(offset.x, offset.z);
            if (flat.Length() < reach) {
                arrived = true;
                break;
            }
            const float push = std::min(1.f, flat.Length() / 0.8f) * 90;
            Input::Get().Move(1, base + flat.Normalized() * push);
            RunFrames(1);
        }
        Input::Get().Release(1, base);
        RunFrames(12);
        if (!arrived) {
            const Vector3 at = Player().Object().Position();
            const SceneObject* hit = UISystem::Get().HitTest(base);
            ADD_FAILURE() << "stuck at " << at.x << ", " << at.z << " on the way to " << point.x
                          << ", " << point.z << (hit ? " under " + hit->Path() : std::string())
                          << (Service<PlayerController>::Get()->MovementLocked() ? " locked" : "");
        }
        return arrived;
    }

    /// Walks through the points in turn, as a player steers round the stations.
    bool WalkVia(std::initializer_list<Vector2> points) {
        for (const Vector2 point : points)
            if (!WalkTo({point.x, 0, point.y}))
                return false;
        return true;
    }

    void Wait(float seconds) { RunFrames(int(seconds * Time::FramesPerSecond)); }

    Vector3 At(std::string_view name, Vector3 offset = {}) {
        return Named(name).Position().WithY(0) + offset;
    }

    /// Taps the visible button whose path ends with `name`.
    bool Tap(std::string_view name) {
        for (const UIControlInfo& control : UISystem::Get().VisibleControls())
            if (control.isButton && control.interactable && control.path.ends_with(name)) {
                const Vector2 centre = control.screenRect.Center();
                Input::Get().Press(2, centre);
                RunFrames(2);
                Input::Get().Release(2, centre);
                RunFrames(2);
                return true;
            }
        return false;
    }

    bool Built(std::string_view name) { return Named(name).Get<Buildable>()->IsBuilt(); }

    /// Puts the app away for good, as closing the window does, and starts it on the same data.
    void QuitAndStart() {
        engine->SetPaused(true);
        engine.reset();
        engine = std::make_unique<Engine>(
            EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                          .dataDirectory = data.Path()});
    }
};

// The routes below keep to the aisles: in front of the lines (z -8.6), between the sundae line's
// tables and the cake line (z -4.5), and up the east side (x 4.7) to the counter.
TEST_F(StorePlayTest, ANewPlayerFinishesTheTutorialAndEarnsByTouchesAlone) {
    ASSERT_TRUE(Boot());
    Wait(1);
    Picture("store-first-frame");
    EXPECT_EQ(UISystem::Get().HitTest(Display::Size() / 2), nullptr) << "the floor steers";
    EXPECT_EQ(Coins(), 200);
    TutorialManager& tutorial = *Shop().TutorialManager();
    EXPECT_EQ(tutorial.CurrentStage(), 1);

    // Stage 1: the scoop pallet and the sundae line's head.
    const Vector2 base = Display::Size() / 2;
    Input::Get().Press(1, base);
    Input::Get().Move(1, base + Vector2(-60, 10));
    RunFrames(20);
    Picture("store-steering");
    Input::Get().Release(1, base);
    ASSERT_TRUE(WalkVia({{-6.6f, -8.3f}}));
    Wait(1.5f);
    EXPECT_TRUE(Built("ScoopPallet"));
    ASSERT_TRUE(WalkVia({{-3.6f, -8.6f}, {-3.6f, -6.6f}}));
    Wait(1.5f);
    EXPECT_TRUE(Built("SundaeHead"));
    Wait(0.5f);
    Picture("store-stage-2");
    EXPECT_EQ(tutorial.CurrentStage(), 2);

    // Stage 2: the cherry pallet and the line's second station.
    ASSERT_TRUE(WalkVia({{-5.5f, -8.6f}, {-5.5f, -5.6f}, {-6.6f, -5.6f}}));
    Wait(1.5f);
    EXPECT_TRUE(Built("CherryPallet"));
    ASSERT_TRUE(WalkVia({{-5.4f, -4.5f}, {-1.0f, -4.5f}, {-1.0f, -6.6f}}));
    Wait(1.5f);
    EXPECT_TRUE(Built("SundaeTop"));
    Wait(4);
    Picture("store-stage-3");
    EXPECT_EQ(tutorial.CurrentStage(), 3);

    // Stage 3: the first kiosk opens the store.
    ASSERT_TRUE(
        WalkVia({{1.75f, -8.6f}, {4.7f, -8.6f}, {4.7f, 6.3f}, {-1.5f, 6.3f}, {-1.5f, 8.5f}}));
    Wait(1.5f);
    EXPECT_TRUE(Built("KioskMiddle"));
    Wait(1);
    EXPECT_TRUE(tutorial.AllTutorialBuildablesBuilt());
    EXPECT_EQ(Coins(), 0);

    // Feed the line with scoops and cherries, then carry the sundaes to the counter.
    ASSERT_TRUE(WalkVia({{-1.5f, 6.3f}, {4.7f, 6.3f}, {4.7f, -8.6f}, {-5.5f, -8.6f}}));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(WalkVia({{-5.3f, -8.3f}}));
        Wait(3);
        ASSERT_TRUE(WalkVia({{-5.5f, -4.6f}, {-4.55f, -4.7f}}));
        Wait(2);
        ASSERT_TRUE(WalkVia({{-5.3f, -5.0f}, {-5.3f, -5.6f}}));
        Wait(3);
        ASSERT_TRUE(WalkVia({{-5.3f, -4.6f}, {-1.95f, -4.7f}}));
        Wait(2);
        ASSERT_TRUE(WalkVia({{-5.5f, -4.6f}, {-5.5f, -8.3f}}));
    }
    Picture("store-stage-4");
    ASSERT_TRUE(WalkVia({{1.75f, -8.6f}, {0.85f, -8.1f}}));
    Wait(6);
    ASSERT_TRUE(WalkVia({{1.75f, -8.6f}, {4.7f, -8.6f}, {4.7f, 3.0f}, {-0.3f, 3.3f}}));
    Wait(4);
    Picture("store-serving");
    // Customers pay with cash on the tray. The one kiosk sees no more of them at once than it
    // serves.
    const CustomerManager& customers = *Shop().CustomerManager();
    int mostInService = 0;
    for (int second = 0; second < 25; ++second) {
        Wait(1);
        mostInService = std::max(mostInService, customers.CustomersInService());
    }
    EXPECT_EQ(customers.CustomerCapacity(), CustomerManager::CustomersPerKiosk);
    EXPECT_GT(mostInService, 1);
    EXPECT_LE(mostInService, CustomerManager::CustomersPerKiosk);
    ASSERT_TRUE(WalkVia({{4.4f, 4.3f}}));
    Wait(1.2f);
    Picture("store-coins-flying");
    Wait(2);
    EXPECT_GT(Coins(), 0) << "the customers paid";
    EXPECT_EQ(tutorial.CurrentStage(), 0) << "the first customer ended the tutorial";
    Picture("store-earning");
    EXPECT_EQ(log.Errors(), std::vector<std::string>());

    // What the analytics platforms heard of it, in order: two stations a stage for the first two
    // stages, the kiosk, the first customer walking in, and then the first sale.
    const std::vector<std::string> expected = {"Load Start",
                                               "Load End",
                                               "Purchased Equipment",
                                               "Purchased Equipment",
                                               "Tutorial Stage 1 Complete",
                                               "Purchased Equipment",
                                               "Purchased Equipment",
                                               "Tutorial Stage 2 Complete",
                                               "Purchased Equipment",
                                               "Tutorial Stage 3 Complete",
                                               "Tutorial Stage 4 Complete",
                                               "Tutorial Complete",
                                               "Sold Item"};
    std::vector<std::string> sent = SentEvents();
    // Later sales are not part of the tutorial's story.
    const auto firstSale = std::find(sent.begin(), sent.end(), "Sold Item");
    if (firstSale != sent.end())
        sent.erase(std::remove(firstSale + 1, sent.end(), "Sold Item"), sent.end());
    EXPECT_EQ(sent, expected);
}

TEST_F(StorePlayTest, AHiredWorkerKeepsTheLineFedAndAHeadIsUpgraded) {
    ASSERT_TRUE(Boot());
    for (const char* name :
         {"ScoopPallet", "SundaeHead", "CherryPallet", "SundaeTop", "KioskMiddle"}) {
        Buildable& station = *Named(name).Get<Buildable>();
        station.GiveCashToBuildable(station.CashRemaining());
        Wait(0.2f);
    }
    Service<CurrencyService>::Get()->SetBalances(1000, 0);
    Wait(12);

    // The hiring desk: stand still on its spot and the applicant's CV opens.
    ASSERT_TRUE(WalkVia({{1.75f, -8.6f}, {6.2f, -8.6f}, {6.2f, -6.9f}}));
    WorkerManager& workers = *Shop().WorkerManager();
    for (int second = 0; second < 30 && !workers.GetFirstInHireQueue(); ++second)
        Wait(1);
    ASSERT_NE(workers.GetFirstInHireQueue(), nullptr) << "an applicant queued";
    WalkTo({6.2f, 0, -5.2f}, 0.6f, 5);
    Wait(3);
    EXPECT_TRUE(Service<PlayerController>::Get()->MovementLocked()) << "the CV is open";
    Picture("store-cv-screen");
    ASSERT_TRUE(Tap("HireButton"));
    Wait(1);
    Picture("store-hired");
    Wait(3);
    ASSERT_TRUE(WalkVia({{6.2f, -6.6f}}));
    EXPECT_FALSE(Service<PlayerController>::Get()->MovementLocked());
    const auto hired = std::ranges::count_if(
        workers.Workers(), [](const Ref<WorkerAI>& worker) { return worker->IsHired(); });
    EXPECT_EQ(hired, 1);

    // The worker carries scoops and cherries to the line while the player is away.
    ASSERT_TRUE(WalkVia({{4.7f, -8.6f}, {-3.0f, -8.9f}}));
    WalkTo({-3.6f, 0, -8.35f}, 0.5f, 5);
    Wait(3);
    EXPECT_TRUE(Service<PlayerController>::Get()->MovementLocked()) << "the upgrade screen is open";
    Picture("store-upgrade-screen");
    ASSERT_TRUE(Tap("UpgradeButton"));
    Wait(1.5f);
    EXPECT_EQ(Named("SundaeHead").Get<Buildable>()->UpgradeLevel(), 1);
    ASSERT_TRUE(Tap("Close"));
    Wait(1);
    ASSERT_TRUE(WalkVia({{-2.0f, -9.4f}}));
    EXPECT_FALSE(Service<PlayerController>::Get()->MovementLocked());
    Wait(40);
    Picture("store-staffed");
    const ItemStack& shelf = *Named("SundaeShelf").GetInChildren<ItemStack>();
    const ItemStack& counter = *Named("Counter").GetInChildren<ItemStack>();
    EXPECT_TRUE(shelf.HasItems() || counter.HasItems()) << "the line made sundaes by itself";
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

TEST_F(StorePlayTest, QuittingMidTutorialResumesWithTheSameStationsBalanceAndPlace) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(WalkVia({{-6.6f, -8.3f}}));
    Wait(1.5f);
    ASSERT_TRUE(WalkVia({{-3.6f, -8.6f}, {-3.6f, -6.6f}}));
    Wait(1.5f);
    ASSERT_TRUE(Built("SundaeHead"));
    ASSERT_TRUE(WalkVia({{-1.0f, -9.4f}}));
    const Vector3 stood = Player().Object().Position();
    EXPECT_EQ(Coins(), 130);
    EXPECT_EQ(Shop().TutorialManager()->CurrentStage(), 2);

    QuitAndStart();
    ASSERT_TRUE(Boot());
    Wait(1);
    EXPECT_TRUE(Built("ScoopPallet"));
    EXPECT_TRUE(Built("SundaeHead"));
    EXPECT_FALSE(Built("CherryPallet"));
    EXPECT_EQ(Coins(), 130);
    EXPECT_EQ(Shop().TutorialManager()->CurrentStage(), 2);
    EXPECT_LT(Distance(Player().Object().Position(), stood), 0.5f);
    Wait(4);
    EXPECT_GT(Named("ScoopPallet").GetInChildren<ItemStack>()->ItemsInStack(), 0)
        << "the restored pallet produces";
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

TEST_F(StorePlayTest, AFullyStaffedStoreLeftAloneKeepsSellingAndLosesNothing) {
    ASSERT_TRUE(Boot());
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>();
            station && !station->UnlockWithRewardedAd())
            station->GiveCashToBuildable(station->CashRemaining());
    Wait(1);
    ClientServerShared::WorkerManagerData crew;
    for (const char* id :
         {"a7f3c2d1-0b4e-4f6a-9c8d-112233445502", "a7f3c2d1-0b4e-4f6a-9c8d-112233445503",
          "a7f3c2d1-0b4e-4f6a-9c8d-112233445506", "a7f3c2d1-0b4e-4f6a-9c8d-112233445508"}) {
        ClientServerShared::WorkerAIData worker;
        worker.ConfigID = id;
        worker.Position = {4.6f, 0.5f, -5.6f};
        worker.IsHired = true;
        crew.AllWorkersData.push_back(worker);
    }
    Shop().WorkerManager()->Load(crew);
    ASSERT_TRUE(WalkVia({{-1.0f, -9.6f}}));

    Wait(15 * 60);
    const int before = Coins();
    std::vector<std::pair<Ref<WorkerAI>, Vector3>> places;
    for (const Ref<WorkerAI>& worker : Shop().WorkerManager()->Workers())
        if (worker->IsHired())
            places.emplace_back(worker, worker->Object().Position());
    ASSERT_EQ(places.size(), 4u);
    // The player walks to the cash tray only at the end: the money waits there meanwhile.
    Wait(5 * 60);
    Picture("store-staffed-close");
    Named("ShowcaseCamera").SetActive(true);
    Wait(1);
    Picture("store-full");
    Named("ShowcaseCamera").SetActive(false);
    ASSERT_TRUE(WalkVia({{-1.0f, -9.6f}, {4.7f, -9.0f}, {4.7f, 3.2f}, {4.4f, 4.3f}}));
    Wait(8);
    EXPECT_GT(Coins(), before) << "still selling in the last five minutes";
    for (const auto& [worker, place] : places)
        EXPECT_GT(Distance(place, worker->Object().Position()), 0.2f) << "no worker stuck";
    // A product that a customer has taken is between holders while the customer walks to it:
    // only goods that lie loose and still for three seconds are lost.
    std::vector<std::pair<Ref<WorldItem>, Vector3>> lying;
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<WorldItem> item = object->Get<WorldItem>();
            item && object->IsActive() && !item->IsInHolder() && !item->IsCash())
            lying.emplace_back(item, object->Position());
    Wait(3);
    int loose = 0;
    for (const auto& [item, at] : lying)
        if (item && item->Object().IsActive() && !item->IsInHolder() &&
            Distance(at, item->Object().Position()) < 0.01f)
            ++loose;
    EXPECT_EQ(loose, 0) << "every good is in a holder";
    // Idle workers say so each time they ask for a job; nothing else may go wrong.
    std::vector<std::string> errors = log.Errors();
    std::erase(errors, "Could not find a delivery stack for job");
    EXPECT_EQ(errors, std::vector<std::string>());
}

} // namespace
} // namespace Vorlan::Testing
