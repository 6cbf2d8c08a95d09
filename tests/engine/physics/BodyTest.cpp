/*
 * Tests rigid bodies in a stepped physics world: contacts, forces, kinematic motion,
 * interpolation, and how bodies and their objects keep in line. Most tests build a few objects,
 * advance a set number of steps and read positions, velocities or the events noted by a
 * PhysicsRecorder. A step lasts 1/50 s, which many expected values rest on. Interpolation is
 * tested with frames instead of steps, since it concerns what is drawn between steps.
 */
#include "engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BodyTest : public PhysicsFixture {
protected:
    SceneObject& Floor() {
        // Half of the 1 m thickness below zero, so the top surface is at y = 0.
        SceneObject& floor = Make("Floor", {0, -0.5f, 0});
        Box(floor, {20, 1, 20});
        return floor;
    }
};

TEST_F(BodyTest, AFallingBallComesToRestOnTheFloorAndBothAreToldOnce) {
    SceneObject& floor = Floor();
    auto& floorLog = floor.Add<PhysicsRecorder>();
    SceneObject& ball = Make("Ball", {0, 2, 0});
    Body(ball, false);
    Sphere(ball, 0.5f);
    auto& ballLog = ball.Add<PhysicsRecorder>();

    // Three seconds, enough for the fall and for the ball to settle.
    Steps(150);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
    // A single entry, though the ball goes on resting there: a lasting contact is not reported
    // again. Take is what the checks read events from.
    EXPECT_THAT(floorLog.Take(), ElementsAre("contact Ball"));
    EXPECT_THAT(ballLog.Take(), ElementsAre("contact Floor"));
    const Contact& hit = ballLog.contacts.at(0);
    EXPECT_EQ(hit.thisCollider.Get(), ball.Get<SphereCollider>().Get());
    // The floor has a collider but no Rigidbody, so there is no other body to report.
    EXPECT_EQ(hit.otherRigidbody.Get(), nullptr);
    EXPECT_GT(hit.normal.y, 0.9f);         // from the floor toward the ball
    EXPECT_LT(hit.relativeVelocity.y, -3); // it fell about 1.5 m
    // Each side gets the normal pointing toward itself, so the floor sees the opposite direction.
    EXPECT_LT(floorLog.contacts.at(0).normal.y, -0.9f);
}

TEST_F(BodyTest, ForcesChangeTheVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        float expectedSpeed; // after one step, for a push of 10 on a 2 kg body
    };
    // With a step of 0.02 s the expected speeds are 0.1, 0.2, 5 and 10 m/s: the first two modes
    // act over the step's time, and Force and Impulse are divided by the mass.
    for (const Case c : {Case{ForceMode::Force, 10.f / 2 * Time::PhysicsStep},
                         Case{ForceMode::Acceleration, 10 * Time::PhysicsStep},
                         Case{ForceMode::Impulse, 10.f / 2}, Case{ForceMode::VelocityChange, 10}}) {
        SceneObject& crate = Make("Crate", {0, 10, 0});
        Rigidbody& body = Body(crate, false, false);
        body.mass = 2;
        Box(crate, Vector3::One);
        Steps(1);
        body.AddForce({10, 0, 0}, c.mode);
        // One step only, since the expected speeds are those right after a single push.
        Steps(1);
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-3f) << NameOf(c.mode);
        // The next crate is made at the same place and must not collide with this one.
        crate.SetActive(false);
    }
}

TEST_F(BodyTest, AKinematicBodyIgnoresForcesAndGravity) {
    SceneObject& lift = Make("Lift", {0, 3, 0});
    Rigidbody& body = Body(lift, true);
    Box(lift, Vector3::One);
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(lift.Position(), Vector3(0, 3, 0));

    body.MovePosition({1, 3, 0});
    Steps(1);
    EXPECT_EQ(lift.Position(), Vector3(1, 3, 0));
    // The velocity is worked out from the move: 1 m in one step of 0.02 s is 50 m/s.
    EXPECT_NEAR(body.Velocity().x, 1 / Time::PhysicsStep, 1e-2f);
}

TEST_F(BodyTest, AKinematicBodyPushesADynamicOne) {
    Floor();
    SceneObject& pusher = Make("Pusher", {-2, 0.5f, 0});
    Rigidbody& push = Body(pusher, true);
    Box(pusher, Vector3::One);
    SceneObject& crate = Make("Crate", {0, 0.5f, 0});
    Body(crate, false);
    Box(crate, Vector3::One);
    // Sixty moves of 0.05 m take the pusher from x = -2 to 1, and it meets the crate on the way.
    for (int i = 0; i < 60; ++i) {
        push.MovePosition(pusher.Position() + Vector3(0.05f, 0, 0));
        Steps(1);
    }
    // Two boxes 1 m wide touch with their centres 1 m apart, and 0.1 m of overlap is allowed.
    EXPECT_GT(crate.Position().x, pusher.Position().x + 0.9f);
    EXPECT_GT(crate.Position().x, 1);
}

TEST_F(BodyTest, MovingTheObjectPlacesTheBodyAndTurningItKeepsItWhereItIs) {
    SceneObject& ball = Make("Ball", {0, 0, 0});
    Rigidbody& body = Body(ball, false, false);
    body.interpolate = true;
    Sphere(ball, 0.5f);
    body.SetVelocity({5, 0, 0});
    // Ten steps of 0.02 s at 5 m/s make 1 m.
    Steps(10);
    EXPECT_NEAR(body.Position().x, 1, 1e-3f);

    // The game may turn an interpolated body between steps without pulling it back.
    ball.SetPosition({0.9f, 0, 0}); // as if drawn between two steps
    ball.SetRotation(Quaternion::Euler({0, 90, 0}));
    Steps(1);
    // The step goes on from the place just set, so 0.9 plus 0.1 gives 1.0, and the turn has no say
    // in it.
    EXPECT_NEAR(body.Position().x, 0.9f + 5 * Time::PhysicsStep, 1e-3f);

    ball.SetPosition({-4, 0, 0});
    ball.SetRotation(Quaternion());
    Steps(1);
    EXPECT_NEAR(body.Position().x, -4 + 5 * Time::PhysicsStep, 1e-3f);
    // Placing the object anew leaves the body's velocity as it was.
    EXPECT_NEAR(body.Velocity().x, 5, 1e-3f);
}

/// Carries a kinematic body along x at 6 m/s, one move a physics step, as a walking agent does.
class Carrier : public Component {
    // Moves on from the body's position and not the object's, because an interpolated object is
    // drawn somewhere between steps and would give too short a move.
    void PhysicsUpdate() override {
        const Ref<Rigidbody> body = Get<Rigidbody>();
        body->MovePosition(body->Position() + Vector3(6 * Time::PhysicsStep, 0, 0));
    }
};

TEST_F(BodyTest, AnInterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
    // Both kinds are tested, as one is moved by its velocity and the other by MovePosition, at the
    // same 6 m/s.
    for (const bool kinematic : {false, true}) {
        SceneObject& ball = Make("Ball", {0, 0, 0});
        Rigidbody& body = Body(ball, kinematic, false);
        body.interpolate = true;
        Sphere(ball, 0.5f);
        if (kinematic)
            ball.Add<Carrier>();
        else
            body.SetVelocity({6, 0, 0});
        std::vector<float> drawn;
        for (int i = 0; i < 12; ++i) {
            RunFrames(1);
            // A frame should add 0.1 m. Without interpolation a frame would show whole steps of
            // 0.12 m, or no movement when no step falls in it, and both the stall and the
            // unevenness are what the tolerance of 0.03 is there to catch.
            drawn.push_back(ball.Position().x);
        }
        // 60 frames against 50 steps a second: each frame moves it on, by about the same amount.
        for (size_t i = 2; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i] - drawn[i - 1], 6.f / 60, 0.03f)
                << i << (kinematic ? " kinematic" : "");
        // Out of the way before the second ball is made at the same place.
        ball.SetActive(false);
    }
}

TEST_F(BodyTest, ABodyThatDetectsNoCollisionsLeavesTheWorld) {
    // Held items are taken out of the world, which is what keeps hundreds of them cheap.
    SceneObject& zone = Make("Zone", {0, 0, 0});
    Box(zone, {2, 2, 2}, true);
    auto& log = zone.Add<PhysicsRecorder>();
    SceneObject& item = Make("Item", {0, 0, 0});
    Rigidbody& body = Body(item, true);
    Box(item, {0.5f, 0.5f, 0.5f});
    Steps(1);
    // An overlap present from the start gives both events within the first step.
    EXPECT_THAT(log.Take(), ElementsAre("enter Item", "stay Item"));
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 5, 0}, {0, -1, 0}}));

    body.detectCollisions = false;
    Steps(1);
    // Nothing has moved, yet the zone is told that the item left.
    EXPECT_THAT(log.Take(), ElementsAre("exit Item"));
    // The zone is still in the ray's way, so this also shows that a plain raycast passes through
    // triggers.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 5, 0}, {0, -1, 0}}));

    // Carried elsewhere and put down, it comes back where it was put.
    item.SetPosition({0.5f, 0, 0});
    // The log stays empty during these steps, as the next Take finds nothing but the new entry.
    Steps(3);
    body.detectCollisions = true;
    Steps(1);
    EXPECT_THAT(log.Take(), ElementsAre("enter Item", "stay Item"));
    RaycastHit hit;
    // At x = 0.5 the ray would miss the item's old place, which reached no further than 0.25, so a
    // hit proves that it moved. The top is half of 0.5 m up.
    ASSERT_TRUE(Physics::Raycast(Ray{{0.5f, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
}

TEST_F(BodyTest, ChildCollidersMakeOneBodyThatTurnsAsAWhole) {
    Floor();
    // A dumbbell dropped on one end: the two balls stay the same distance apart as it falls over.
    SceneObject& bell = Make("Bell", {0, 3, 0});
    Body(bell, false);
    // The parent has the Rigidbody and no collider, and the balls on its children give it its
    // shape.
    Sphere(Make("Top", {0, 4, 0}, &bell), 0.4f);
    // The offset of 0.2 along z sets it off balance, so that it falls over.
    Sphere(Make("Bottom", {0, 2, 0.2f}, &bell), 0.4f);
    Steps(200);
    const Vector3 top = bell.Find("Top")->Position(), bottom = bell.Find("Bottom")->Position();
    EXPECT_NEAR(Distance(top, bottom), std::sqrt(4 + 0.04f), 1e-3f);
    // A ball of radius 0.4 resting on the floor has its centre at 0.4, so both ends must be down.
    EXPECT_LT(std::max(top.y, bottom.y), 0.5f); // lying down
}

TEST_F(BodyTest, RigidbodiesAndCollidersReadTheirFieldsFromContent) {
    const Ref<Scene> scene = LoadScene("Crates", R"({"objects": [
        {"name": "Crate", "position": [0, 5, 0],
         "Rigidbody": {"mass": 3, "useGravity": false, "constraints": ["PositionY", "Rotation"]},
         "BoxCollider": {"size": [1, 2, 1], "isTrigger": true}}
    ]})");
    ASSERT_TRUE(scene);
    const Ref<SceneObject> crate = scene->Roots().at(0);
    const Ref<Rigidbody> body = crate->Get<Rigidbody>();
    EXPECT_EQ(body->mass, 3);
    // The names listed in the JSON array are combined into one set of flags.
    EXPECT_EQ(body->constraints, Freeze::PositionY | Freeze::Rotation);
    EXPECT_EQ(crate->Get<BoxCollider>()->size, Vector3(1, 2, 1));
    // The upward part is there to be stopped: with PositionY frozen, the height has to stay at 5
    // while x moves on by 0.1 m in five steps.
    body->SetVelocity({1, 1, 0});
    Steps(5);
    EXPECT_NEAR(crate->Position().x, 5 * Time::PhysicsStep, 1e-4f);
    EXPECT_NEAR(crate->Position().y, 5, 1e-4f);
}

} // namespace
} // namespace Vorlan::Testing
