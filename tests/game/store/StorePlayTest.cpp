#include "engine/platform/Input.h"

#include <algorithm>
#include <fmt/format.h>
#include <iostream>
#include <limits>

#include "engine/ui/UISystem.h"
#include "game/store/Store.h"
#include "game/store/agents/CustomerAI.h"
#include "game/store/agents/SelfServiceKiosk.h"
#include "game/store/agents/WorkerAI.h"
#include "game/store/buildables/Buildable.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterDetails.h"
#include "game/store/config/AIConfig.h"
#include "game/store/conveyor/ConveyorWorker.h"
#include "game/store/conveyor/FactoryManager.h"
#include "game/store/core/Visuals.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/hiring/ViewCVSpot.h"
#include "game/store/items/ItemStack.h"
#include "game/store/items/WorldItem.h"
#include "game/store/pallets/Pallet.h"
#include "game/store/player/PlayerController.h"
#include "game/support/PictureFixture.h"
#include "game/world/tutorial/TutorialManager.h"
#include "plan/StoreChores.h"
#include "shared/StoreData.h"

namespace Vorlan::Testing {
namespace {

/// Plays the shipped bakery through the joystick and the screen's buttons, as a player would.
/// With VORLAN_PICTURES set, each step's picture is written there.
class StorePlayTest : public PictureFixture {
protected:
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

    /// Pays for the tutorial's stations at once, so that customers come, and gives the player
    /// money to spend.
    void OpenTheStore() {
        for (const char* name :
             {"ScoopPallet", "SundaeHead", "CherryPallet", "SundaeTop", "KioskMiddle"}) {
            Buildable& station = *Named(name).Get<Buildable>();
            station.GiveCashToBuildable(station.CashRemaining());
            Wait(0.2f);
        }
        Service<CurrencyService>::Get()->SetBalances(1000, 0);
        Wait(12);
    }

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
    OpenTheStore();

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
    // The card names the applicant; the queue's name tags, large in the zoomed view, fade out.
    const auto tagAlpha = [](const WorkerAI& worker) {
        return Visuals::Alpha(worker.Character()->CharacterDetails()->Object());
    };
    for (const Ref<WorkerAI>& worker : workers.Workers())
        if (worker->IsInHireQueue()) {
            EXPECT_EQ(tagAlpha(*worker), 0) << worker->Character()->Name();
        }
    ASSERT_TRUE(Tap("HireButton"));
    Wait(1);
    Picture("store-hired");
    Wait(3);
    ASSERT_TRUE(WalkVia({{6.2f, -6.6f}}));
    EXPECT_FALSE(Service<PlayerController>::Get()->MovementLocked());
    EXPECT_TRUE(std::ranges::any_of(workers.Workers(), [&](const Ref<WorkerAI>& worker) {
        return worker->IsInHireQueue() && tagAlpha(*worker) > 0;
    })) << "the tags of those still queued are back";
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

TEST_F(StorePlayTest, GoingHomeFromAnOpenSpotScreenClosesItAndFreesThePlayer) {
    ASSERT_TRUE(Boot());
    OpenTheStore();
    const auto shown = [](std::string_view name) {
        return std::ranges::any_of(UISystem::Get().VisibleControls(),
                                   [&](const UIControlInfo& c) { return c.path.ends_with(name); });
    };

    ASSERT_TRUE(WalkVia({{1.75f, -8.6f}, {6.2f, -8.6f}, {6.2f, -6.9f}}));
    for (int second = 0; second < 30 && !Shop().WorkerManager()->GetFirstInHireQueue(); ++second)
        Wait(1);
    WalkTo({6.2f, 0, -5.2f}, 0.6f, 5);
    Wait(3);
    ASSERT_TRUE(shown("HireButton")) << "the CV is open";
    ASSERT_TRUE(Tap("InGame/Home"));
    Wait(1);
    EXPECT_FALSE(shown("HireButton")) << "the CV is not left over the menu";
    EXPECT_FALSE(Service<PlayerController>::Get()->MovementLocked());
    ASSERT_TRUE(Tap("Play"));
    Wait(1);
    ASSERT_TRUE(WalkVia({{6.2f, -6.6f}, {4.7f, -8.6f}, {-3.0f, -8.9f}}));

    WalkTo({-3.6f, 0, -8.35f}, 0.5f, 5);
    Wait(3);
    ASSERT_TRUE(shown("UpgradeButton")) << "the upgrade screen is open";
    ASSERT_TRUE(Tap("InGame/Home"));
    Wait(1);
    EXPECT_FALSE(shown("UpgradeButton"));
    EXPECT_FALSE(Service<PlayerController>::Get()->MovementLocked());
    ASSERT_TRUE(Tap("Play"));
    Wait(1);
    EXPECT_TRUE(WalkVia({{-2.0f, -9.4f}})) << "the player walks on";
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

/// Plays a new bakery by the store's own rules until every station is bought, as a brisk player
/// would: collect the cash, buy the cheapest station or applicant that the balance covers, and
/// otherwise carry goods to the lines and products to the counter. Walking is fast-forwarded:
/// the player waits the time that a run along the aisles takes and is then put where it went,
/// passing through stations as the aisles would take it round them.
class WholeStoreTest : public StorePlayTest {
protected:
    static constexpr float RunSpeed = 5.2f; ///< The shipped player's run, in metres a second.
    static constexpr float Detour = 1.4f;   ///< How much longer the aisles are than a beeline.
    static constexpr int CrewWanted = 6;    ///< Two workers a line keep them all fed.

    void GoTo(Vector3 point) {
        Character& me = Player();
        me.SetCanUseOwnStack(false);
        const float metres = Distance(me.Object().Position().WithY(0), point.WithY(0));
        Wait(Detour * metres / RunSpeed + 0.3f);
        me.Object().SetPosition(point.WithY(0.5f));
        me.SetCanUseOwnStack(true);
        // The character sees that it moved, and counts its standing still from here.
        RunFrames(3);
    }

    /// Where a player stands to reach a stack: beside it, on the side away from the other stacks,
    /// which the magnet would reach as well.
    Vector3 StandPoint(const ItemStack& stack) {
        std::vector<Vector3> others;
        for (SceneObject* object : Scenes::AllObjects())
            if (const Ref<ItemStack> other = object->Get<ItemStack>();
                other && other.Get() != &stack && object->IsActive() &&
                !other->IsCharacterStack() && !object->GetInParents<Character>())
                others.push_back(object->Position().WithY(0));
        const Vector3 at = stack.Object().Position().WithY(0);
        Vector3 best = at;
        float clearest = -1;
        for (int i = 0; i < 16; ++i) {
            const float angle = float(i) * 0.3927f;
            const Vector3 point = at + Vector3(std::sin(angle), 0, std::cos(angle)) * 1.3f;
            float nearest = 1e9f;
            for (const Vector3& other : others)
                nearest = std::min(nearest, Distance(point, other));
            if (nearest > clearest) {
                clearest = nearest;
                best = point;
            }
        }
        return best;
    }

    /// Stands still until `done`, at most `seconds`.
    template <class Done> void StandUntil(Done done, float seconds) {
        for (int frame = 0; frame < seconds * Time::FramesPerSecond && !done(); ++frame)
            RunFrames(1);
    }

    /// Stands by a stack until the hand stops changing.
    void StandBy(const ItemStack& stack) {
        GoTo(StandPoint(stack));
        ItemStack& hand = *Player().HeldItemStack();
        StandUntil(
            [&] {
                return std::min(hand.TimeSinceLastAddToStack(),
                                hand.TimeSinceLastRemoveFromStack()) > 0.8f &&
                       Player().TimeSpentNotMoving() > 1.2f;
            },
            6);
    }

    int Hired() { return StoreChores::HiredWorkers(Shop()); }

    /// Carries the next goods that the store wants moved; false when there are none.
    bool Carry() {
        return StoreChores::CarryNext(Shop(), [this](const ItemStack& stack) { StandBy(stack); });
    }
};

// By default the run stops after twelve minutes and checks the pace: a share of the stations'
// cost that a store bought in 20 to 40 minutes has bought by then. VORLAN_HOUR_RUNS plays on
// until every station is bought.
TEST_F(WholeStoreTest, ANewPlayerBuysTheWholeStoreInTwentyToFortyMinutes) {
    const bool whole = std::getenv("VORLAN_HOUR_RUNS") != nullptr;
    ASSERT_TRUE(Boot());
    int totalCost = 0;
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>();
            station && !station->UnlockWithRewardedAd())
            totalCost += station->TotalCost();
    const auto spent = [this] {
        int given = 0;
        for (SceneObject* object : Scenes::AllObjects())
            if (const Ref<Buildable> station = object->Get<Buildable>();
                station && !station->UnlockWithRewardedAd())
                given += station->IsBuilt() ? station->TotalCost() : station->AmountGiven();
        return given;
    };
    // Kinematic, so that being put down beside a station does not shove it off.
    Player().SetCollideWithOtherObjects(false);
    const double start = Time::Now();
    const auto minutes = [start] { return float(Time::Since(start) / 60); };
    const ItemStack& cash = *Shop().CustomerManager()->CashStack();
    float tutorialDone = 0;
    while (!StoreChores::AllStationsBuilt() && minutes() < (whole ? 60 : 12)) {
        if (!tutorialDone && Shop().TutorialManager()->CurrentStage() == 0)
            tutorialDone = minutes();
        if (cash.ItemsInStack() >= 4) {
            GoTo(cash.Object().Position());
            StandUntil([&] { return !cash.HasItems(); }, 10);
        }
        // The cheapest of the stations for sale and the first applicant that the balance covers.
        Buildable* station = nullptr;
        for (Buildable* each : StoreChores::ForSale())
            if (each->CashRemaining() <= Coins() &&
                (!station || each->CashRemaining() < station->CashRemaining()))
                station = each;
        WorkerAI* applicant = Shop().WorkerManager()->GetFirstInHireQueue();
        const int hireCost = applicant && applicant->GetAIConfig()
                                 ? applicant->GetAIConfig()->CostToHire
                                 : std::numeric_limits<int>::max();
        if (applicant && hireCost <= Coins() && tutorialDone && Hired() < CrewWanted &&
            (!station || hireCost < station->CashRemaining())) {
            GoTo(Shop().ViewCVSpot()->Object().Position());
            StandUntil([&] { return Shop().ViewCVSpot()->ShowingCV(); }, 4);
            Tap("HireButton");
            Wait(1);
            continue;
        }
        if (station) {
            const int before = Coins();
            GoTo(station->BuildTriggerCollider()->Position());
            StandUntil([&] { return station->IsBuilt() || Coins() == 0; }, 30);
            std::cout << "[ figures  ] " << fmt::format("{:5.1f}", minutes())
                      << " min: " << station->Object().Name() << " for " << before - Coins()
                      << "\n";
            continue;
        }
        const bool carried = Carry();
        if (!carried)
            Wait(2);
    }
    const float total = minutes();
    std::cout << "[ figures  ] tutorial done at " << tutorialDone << " min; at " << total << " min "
              << spent() << " of " << totalCost << " spent on stations, " << Hired()
              << " workers hired, " << Coins() << " coins left\n";
    if (!whole) {
        const float share = float(spent()) / float(totalCost);
        EXPECT_GE(share, 0.3f) << "on pace to buy it all within 40 minutes";
        EXPECT_LE(share, 0.6f) << "not so fast that it is all bought within 20";
        return;
    }
    EXPECT_TRUE(StoreChores::AllStationsBuilt());
    EXPECT_GE(total, 20);
    EXPECT_LE(total, 40);
}

/// The whole store built and a crew hired, then left alone: it must still sell in the last five
/// minutes, with no worker stuck and every good in a holder, sold or taken away by the truck. The
/// run lasts six minutes of game time, or the full hour with VORLAN_HOUR_RUNS set.
class StaffedStoreTest : public StorePlayTest, public testing::WithParamInterface<int> {
protected:
    int Sales() {
        const std::vector<std::string> events = SentEvents();
        return int(std::ranges::count(events, std::string("Sold Item")));
    }
};

TEST_P(StaffedStoreTest, LeftAloneItKeepsSellingAndLosesNothing) {
    const int crewSize = GetParam();
    const int minutes = std::getenv("VORLAN_HOUR_RUNS") ? 60 : 6;
    ASSERT_TRUE(Boot());
    for (SceneObject* object : Scenes::AllObjects())
        if (const Ref<Buildable> station = object->Get<Buildable>();
            station && !station->UnlockWithRewardedAd())
            station->GiveCashToBuildable(station->CashRemaining());
    Wait(1);
    // The applicants' presets, in turn: a larger crew has some twins.
    const char* presets[] = {
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445502", "a7f3c2d1-0b4e-4f6a-9c8d-112233445503",
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445506", "a7f3c2d1-0b4e-4f6a-9c8d-112233445508",
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445501", "a7f3c2d1-0b4e-4f6a-9c8d-112233445504",
        "a7f3c2d1-0b4e-4f6a-9c8d-112233445505", "a7f3c2d1-0b4e-4f6a-9c8d-112233445507"};
    ClientServerShared::WorkerManagerData crew;
    for (int i = 0; i < crewSize; ++i) {
        ClientServerShared::WorkerAIData worker;
        worker.ConfigID = presets[i % std::size(presets)];
        worker.Position = {4.6f - 0.4f * float(i % 5), 0.5f, -5.6f + 0.5f * float(i / 5)};
        worker.IsHired = true;
        crew.AllWorkersData.push_back(worker);
    }
    Shop().WorkerManager()->Load(crew);
    ASSERT_TRUE(WalkVia({{-1.0f, -9.6f}}));

    Wait(float(minutes - 5) * 60);
    const int soldBefore = Sales();
    std::vector<std::pair<Ref<WorkerAI>, Vector3>> places;
    for (const Ref<WorkerAI>& worker : Shop().WorkerManager()->Workers())
        if (worker->IsHired())
            places.emplace_back(worker, worker->Object().Position());
    ASSERT_EQ(int(places.size()), crewSize);
    // The player walks to the cash tray only at the end: the money waits there meanwhile.
    Wait(5 * 60);
    const int sold = Sales();
    std::cout << "[ figures  ] " << crewSize << " workers: " << sold << " sold in " << minutes
              << " minutes, " << sold - soldBefore << " in the last five\n";
    if (crewSize > 1) {
        Picture("store-staffed-close");
        Named("ShowcaseCamera").SetActive(true);
        Wait(1);
        Picture("store-full");
        Named("ShowcaseCamera").SetActive(false);
    }
    EXPECT_GT(sold - soldBefore, 0) << "still selling in the last five minutes";
    const int before = Coins();
    ASSERT_TRUE(WalkVia({{-1.0f, -9.6f}, {4.7f, -9.0f}, {4.7f, 3.2f}, {4.4f, 4.3f}}));
    Wait(8);
    EXPECT_GT(Coins(), before) << "the cash waited on the tray";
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

INSTANTIATE_TEST_SUITE_P(Crews, StaffedStoreTest, testing::Values(1, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Workers";
                         });

} // namespace
} // namespace Vorlan::Testing
