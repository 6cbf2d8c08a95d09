/*
 * Checks small scene components and helpers one at a time, each in a tiny scene written as JSON
 * inside its test. A test loads its scene, finds the objects by name, then runs frames or calls
 * the helper directly and compares the result with numbers worked out by hand. The two touch
 * readers need no scene and are stepped by hand. The currency test also changes the static title
 * data, which it has to put back at the end.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/titledata/TitleDataService.h"
#include "game/store/StoreFixture.h"
#include "game/store/characters/CharacterUtils.h"
#include "game/store/currency/CurrencyDisplay.h"
#include "game/store/currency/DooberCoin.h"
#include "game/store/player/PlayerFollow.h"
#include "game/store/player/XYInputHandler.h"
#include "game/store/screens/LevelProgressBar.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Rotators.h"

namespace Vorlan::Testing {
namespace {

// Compares axis by axis, so a failure shows which one is off. The tolerance holds per axis, which
// lets two points lie up to about 1.7 times that far apart.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using SceneHelpersTest = StoreFixture;

TEST_F(SceneHelpersTest, RotatorsTurnAtTheirRateAboutTheirAxes) {
    LoadScene("Rotators", R"({"objects": [
        {"name": "Orbit", "position": [0, 2, 5], "CameraMovement": {}},
        {"name": "Local", "rotation": [0, 0, 90],
         "SimpleRotate": {"rotateVector": [0, 90, 0], "rotateSpace": "Local"}},
        {"name": "World", "rotation": [0, 0, 90],
         "SimpleRotate": {"rotateVector": [0, 90, 0], "rotateSpace": "World"}}
    ]})");
    const SceneObject& orbit = Find<CameraMovement>("Orbit").Object();
    const Vector3 start = orbit.Position();
    RunSeconds(1);
    // 75 degrees about the world's up, round the origin: the height stays, the radius too.
    const Vector3 moved = orbit.Position();
    EXPECT_NEAR(moved.y, 2, 1e-3f);
    EXPECT_NEAR(Vector3(moved.x, 0, moved.z).Length(), 5, 1e-3f);
    // Both positions are flattened first, because the angle between the raw vectors would be
    // smaller than the turn: with the height of 2 left in, a 75 degree orbit would measure only
    // about 69.
    EXPECT_NEAR(Angle(start.WithY(0), moved.WithY(0)), 75, 2);

    // Rolled onto its side, an object turned about its own up swings its forward about the
    // world's x axis; turned about the world's up it swings in the ground plane.
    const SceneObject& local = Find<SimpleRotate>("Local").Object();
    const SceneObject& world = Find<SimpleRotate>("World").Object();
    // The roll lays the object's own up along the world's x axis, so a 90 degree turn in one
    // second carries its forward from z to straight up or down. The absolute value accepts either
    // direction.
    EXPECT_NEAR(std::abs(local.Forward().y), 1, 0.05f) << "turns about its own axes";
    EXPECT_NEAR(world.Forward().y, 0, 0.05f);
    EXPECT_NEAR(Angle(world.Forward(), Vector3::Forward), 90, 2);
}

TEST_F(SceneHelpersTest, AFollowerKeepsItsOffsetAndClosesTheGapByItsFactor) {
    LoadScene("Follow", R"({"objects": [
        {"name": "Runner", "position": [0, 0, 10]},
        {"name": "Follower", "position": [2, 3, 10],
         "PlayerFollow": {"PlayerTransform": "Runner", "SmoothFactor": 0.5, "LookAtPlayer": true}}
    ]})");
    SceneObject& runner = Named("Runner");
    const SceneObject& follower = Find<PlayerFollow>("Follower").Object();
    // With the runner standing still the follower must not drift. Its offset is the one it has in
    // the scene, (2, 3, 10) - (0, 0, 10) = (2, 3, 0).
    RunFrames(2);
    ExpectNear(follower.Position(), {2, 3, 10});

    // The follower's goal jumps to (2, 3, 12), a gap of 2. A factor of 0.5 closes half of it in
    // one frame, which gives z = 11.
    runner.SetPosition({0, 0, 12});
    RunFrames(1);
    // Half-way, as the spherical blend of two points of near equal length is nearly straight.
    ExpectNear(follower.Position(), {2, 3, 11}, 0.05f);
    // The gap halves on each frame, so after 30 more it is far below the tolerance.
    RunFrames(30);
    ExpectNear(follower.Position(), {2, 3, 12}, 1e-3f);
    // It looks at the runner itself and not at its own goal beside him, so here it faces along
    // (-2, -3, 0), across the direction of the run.
    ExpectNear(follower.Forward(), (Vector3(0, 0, 12) - follower.Position()).Normalized());
}

TEST_F(SceneHelpersTest, TouchReadersMeasureTheDragAndThePlaceAcross) {
    InputVelocityHandler velocity;
    velocity.Step(true, {100, 100});
    EXPECT_EQ(velocity.Velocity(), Vector2()) << "the first pressed frame only takes the place";
    velocity.Step(true, {130, 90});
    EXPECT_EQ(velocity.Velocity(), Vector2(30, -10));
    velocity.Step(false, {300, 300});
    EXPECT_EQ(velocity.Velocity(), Vector2());
    // Measured from the release point this would read (10, 0), and from the last pressed point
    // (180, 210). Zero shows that neither is carried over into the new press.
    velocity.Step(true, {310, 300});
    EXPECT_EQ(velocity.Velocity(), Vector2()) << "a new press starts afresh";

    // A touch at x on a screen of the given size, and the side expected from it, from -1 at the
    // left to 1 at the right. The side is the distance from the centre over half the width, times
    // the sensitivity, then clamped. For 337.5 of 540 that is 67.5 / 270 = 0.25, times 1.6875; at
    // x = 0 it would be -1.6875 and is held at -1. On the square screen, 350 gives 50 / 300 x 3 =
    // 0.5.
    struct Case {
        float x;
        Vector2 screen;
        float side;
    } cases[] = {
        // Portrait 540 x 960: sensitivity 1.5 x ((0.5625 - 0.5) x 2 + 1) = 1.6875.
        {270, {540, 960}, 0},
        {337.5f, {540, 960}, 0.25f * 1.6875f},
        {0, {540, 960}, -1},
        {540, {540, 960}, 1},
        // Square: 1.5 x 2 = 3.
        {300, {600, 600}, 0},
        {350, {600, 600}, 0.5f},
    };
    for (const Case& c : cases) {
        HorizontalInput input;
        input.Step(c.x, c.screen);
        EXPECT_NEAR(input.Side(), c.side, 1e-4f) << c.x << " across " << c.screen.x;
    }
}

TEST_F(SceneHelpersTest, AxisLocksFlattenOntoTheHelpersPlane) {
    LoadScene("Axis", R"({"objects": [
        {"name": "Helper", "position": [5, 0, 0], "rotation": [0, 90, 0]},
        {"name": "Body", "position": [1, 2, 3], "Rigidbody": {}, "BoxCollider": {}},
        {"name": "Box", "position": [-3, 0, 0], "BoxCollider": {"size": [2, 2, 2]}}
    ]})");
    const SceneObject& helper = Named("Helper");
    Rigidbody& body = Find<Rigidbody>("Body");
    // The helper, turned a quarter, has its x axis along world -z.
    body.SetVelocity({1, 2, 3});
    // The part of the velocity along the helper's x axis is removed, here the world z of 3. The
    // rest, the vertical part included, stays as it was.
    CharacterUtils::LockVelocityToAxis(body, helper);
    ExpectNear(body.Velocity(), {1, 2, 0});

    // The plane passes through the helper's position. The body's offset from it is (-4, 2, 3), and
    // only the 3 along the helper's x axis is dropped, so the body is not pulled over to the
    // helper's own x of 5.
    CharacterUtils::LockTransformToAxis(body.Object(), helper);
    ExpectNear(body.Object().Position(), {1, 2, 0});

    Collider* colliders[] = {&Find<BoxCollider>("Body"), &Find<BoxCollider>("Box")};
    // The result joins both world boxes. Body has the default unit box and now sits at (1, 2, 0),
    // so it spans (0.5, 1.5, -0.5) to (1.5, 2.5, 0.5); Box spans (-4, -1, -1) to (-2, 1, 1). This
    // counts on the lock above having moved Body: at z = 3 the maximum z would be 3.5.
    const Bounds bounds = CharacterUtils::GetBoundsFromColliders(colliders);
    ExpectNear(bounds.min, {-4, -1, -1});
    ExpectNear(bounds.max, {1.5f, 2.5f, 1});

    // The capture has to exist before the call whose message it is to hold. An empty list yields
    // bounds of no size and a log message.
    const Log::Capture log;
    const Bounds none = CharacterUtils::GetBoundsFromColliders({});
    EXPECT_EQ(none.Size(), Vector3());
    EXPECT_TRUE(log.Contains("Could not calculate bounds"));
}

TEST_F(SceneHelpersTest, ACameraFitsABoxByBackingAwayAlongItsForward) {
    LoadScene("Fit", R"({"objects": [
        {"name": "Eye", "rotation": [0, 90, 0], "Camera": {"fieldOfView": 90},
         "CameraController": {}}
    ]})");
    CameraController& camera = Find<CameraController>("Eye");
    // Largest half extent 2: 2 / 2 + 2 / tan(45 degrees) = 3 back from the centre, along +x.
    camera.FitCameraToBounds({{-1, -1, -2}, {3, 1, 2}});
    // The centre of the box is (1, 0, 0), and a camera turned 90 degrees looks along +x, so it
    // ends near (-2, 0, 0). The expected place is built from the camera's own forward, which is
    // why the next check makes sure that the camera is still level.
    ExpectNear(camera.Object().Position(), Vector3(1, 0, 0) - camera.Object().Forward() * 3);
    EXPECT_NEAR(camera.Object().Forward().y, 0, 1e-4f);
}

TEST_F(SceneHelpersTest, AProgressBarEasesTowardItsShareAndRoundsItsPercentUp) {
    LoadScene("Progress", R"({"objects": [
        {"name": "Strip", "RectTransform": {},
         "LevelProgressBar": {"levelText": "Level", "nextLevelText": "Next", "percentText": "Pct",
                              "progressBar": "Fill", "youMarker": "You"},
         "children": [
           {"name": "Level", "RectTransform": {}, "Text": {}},
           {"name": "Next", "RectTransform": {}, "Text": {}},
           {"name": "Pct", "RectTransform": {}, "Text": {}},
           {"name": "Fill", "RectTransform": {}, "Image": {"type": "Filled", "fillAmount": 0.7}},
           {"name": "You", "RectTransform": {}}
         ]}
    ]})");
    LevelProgressBar& bar = Find<LevelProgressBar>("Strip");
    bar.Init();
    EXPECT_EQ(Find<Text>("Level").GetText(), "1");
    EXPECT_EQ(Find<Text>("Next").GetText(), "2");
    EXPECT_FALSE(Named("You").IsActiveSelf());
    // The scene starts the fill at 0.7, so a zero here can only come from Init.
    EXPECT_EQ(Find<Image>("Fill").FillAmount(), 0);

    bar.SetProgress(0.5f);
    RunFrames(1);
    // A tenth of the gap each frame, the percent rounded up.
    EXPECT_NEAR(bar.Fill(), 0.05f, 1e-4f);
    EXPECT_EQ(Find<Text>("Pct").GetText(), "5%");
    RunFrames(1);
    // The second step covers a tenth of what is left: 0.05 + 0.45 x 0.1 = 0.095. That is 9.5
    // percent, shown as 10.
    EXPECT_NEAR(Find<Image>("Fill").FillAmount(), 0.095f, 1e-4f);
    EXPECT_EQ(Find<Text>("Pct").GetText(), "10%");
}

TEST_F(SceneHelpersTest, ACoinBurstsOutThenDropsIntoItsTargetAndReportsOnce) {
    LoadScene("Coin", R"({"objects": [{"name": "Coin", "active": false, "DooberCoin": {}}]})");
    SceneObject& holder = Named("Coin");
    // The component of an inactive object: look it up through its object.
    DooberCoin& coin = *holder.Get<DooberCoin>();
    // A counter and not a flag, so that a second report would show up.
    int arrived = 0;
    coin.Doober({0, 0, 0}, {400, 0, 0}, 1, {&coin, [&arrived] { ++arrived; }});
    EXPECT_TRUE(holder.IsActiveSelf());
    EXPECT_TRUE(coin.Doobering());
    // The target lies 400 away, so a coin still within 150 has not yet made for it. The extra 0.01
    // allows for rounding.
    RunSeconds(0.45f);
    EXPECT_LE(holder.Position().Length(), 150.01f) << "the burst stays within its reach";
    RunSeconds(1.7f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(coin.Doobering());
    EXPECT_FALSE(holder.IsActiveSelf());
    ExpectNear(holder.Position(), {400, 0, 0});
}

TEST_F(SceneHelpersTest, TheCurrencyBarShowsTheCountersThatTheEconomyHas) {
    // Loads a display under a name of its own, so that the lookup finds this scene's display and
    // not one from an earlier case. The container is inactive in the scene, which means that only
    // the display can have switched it on, and the one frame gives it the chance to start.
    const auto bar = [this](int scene) {
        const std::string name = "Bar" + std::to_string(scene);
        LoadScene(name, R"({"objects": [{"name": ")" + name + R"(",
            "CurrencyDisplay": {"container": "Counters", "currencyUISoft": "Soft",
                                "currencyUIHard": "Hard"},
            "children": [{"name": "Counters", "active": false, "children": [
                {"name": "Soft", "CurrencyUI": {"currencyType": "SC"}},
                {"name": "Hard", "CurrencyUI": {"currencyType": "HC"}}]}]}]})");
        RunFrames(1);
        return &Find<CurrencyDisplay>(name);
    };
    struct Case {
        bool soft, hard;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    int scene = 0;
    for (const Case c : cases) {
        ClientServerShared::VorlanTitleData titleData = TitleDataService::CurrentTitleData();
        titleData.Features.EconomyFeatures.HasSoftCurrency = c.soft;
        titleData.Features.EconomyFeatures.HasHardCurrency = c.hard;
        // Set before the scene is loaded, because the display picks its counters by these features
        // when it starts.
        TitleDataService::SetCurrentTitleData(titleData);
        CurrencyDisplay& display = *bar(++scene);
        const SceneObject& counters = *display.Object().Children()[0];
        EXPECT_TRUE(counters.IsActiveSelf()) << "the bar shows when it starts";
        EXPECT_EQ(counters.Children()[0]->IsActiveSelf(), c.soft);
        EXPECT_EQ(counters.Children()[1]->IsActiveSelf(), c.hard);
        // Hide and Show are checked on the container, the parent of both counters.
        display.Hide();
        EXPECT_FALSE(counters.IsActiveSelf());
        display.Show();
        EXPECT_TRUE(counters.IsActiveSelf());
    }
    // The title data is static and would leak into later tests. The loop uses EXPECT, which does
    // not end the test, so this line is still reached when a case fails.
    TitleDataService::UseBuiltInTitleData();
}

} // namespace
} // namespace Vorlan::Testing
