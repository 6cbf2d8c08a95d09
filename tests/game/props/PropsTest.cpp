/*
 * Runs the level props (force volumes, gems, doors, splines, cannons, resetters and vehicles) in
 * small scenes written as inline JSON, and checks their movement after set stretches of simulated
 * time. Most tests load a scene, find the component, run seconds or frames and compare positions
 * or velocities with values worked out by hand. The volume tests load one scene per case and
 * unload it before the next. The vehicle tests share a car and either hand it contacts directly or
 * let it fall and drive on real ground.
 */
#include <fmt/format.h>

#include "engine/navigation/Spline.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/store/StoreFixture.h"
#include "game/world/GameController.h"
#include "game/world/props/Cannon.h"
#include "game/world/props/Collectable.h"
#include "game/world/props/LevelSpline.h"
#include "game/world/props/PhysicsVolume.h"
#include "game/world/props/Resetter.h"
#include "game/world/props/SlidingDoor.h"
#include "game/world/props/Vehicle.h"

namespace Vorlan::Testing {
namespace {

class PropsTest : public StoreFixture {
protected:
    /// A crate at `at`, floating free, inside a big volume with the given settings.
    Rigidbody& CrateInVolume(std::string_view volume, Vector3 at, Vector3 velocity = {}) {
        // A new number per call gives scene, volume and crate names of their own, such as
        // "Volume2" and "Crate2", so a lookup cannot return an object from an earlier case.
        const std::string id = std::to_string(++_scenes);
        const std::string scene = "Volume" + id;
        // `volume` is pasted in as it stands, so it must be a complete JSON object. "Centre" sits
        // at the origin for the settings that refer to it by name.
        LoadScene(scene, std::string(R"({"objects": [
            {"name": "Centre"},
            {"name": "Volume)" + id +
                                     R"(", "BoxCollider": {"isTrigger": true, "size": [40, 40, 40]},
             "PhysicsVolume": )") +
                             std::string(volume) +
                             R"(},
            {"name": "Crate)" +
                             id + R"(", "position": )" +
                             fmt::format("[{}, {}, {}]", at.x, at.y, at.z) +
                             R"(, "Rigidbody": {"angularDrag": 0}, "BoxCollider": {}}
        ]})");
        Rigidbody& crate = Find<Rigidbody>("Crate" + id);
        // Set before any frame runs, so the crate moves at this speed from the first step.
        crate.SetVelocity(velocity);
        // Points into the loaded scene, so it must not be used after `ClearVolume`.
        _volume = &Find<PhysicsVolume>("Volume" + id);
        return crate;
    }

    /// Unloads the last volume's scene, so that the next case has the world to itself.
    void ClearVolume() {
        // The name is rebuilt from the current count, so this has to run before the next
        // `CrateInVolume` moves the count on.
        Scenes::Unload("Volume" + std::to_string(_scenes));
        RunFrames(3);
    }

    PhysicsVolume* _volume = nullptr;

private:
    int _scenes = 0;
};

TEST_F(PropsTest, AVolumeLiftsPushesOutwardAndCapsTheBodiesInside) {
    struct Case {
        const char* volume;
        Vector3 at, velocity;
        Vector3 expected; ///< Velocity after one second.
    } cases[] = {
        // Gravity cancelled, a steady 20 N up on a 1 kg crate.
        {R"({"spaceMode": "World", "physicsMode": "LinearForce", "forceDirection": [0, 20, 0],
             "turnOffGravity": true})",
         {},
         {},
         {0, 20, 0}},
        // Local axes: the volume's own right, up and forward.
        {R"({"physicsMode": "LinearForce", "forceDirection": [3, 0, 0], "turnOffGravity": true})",
         {},
         {},
         {3, 0, 0}},
        // Radially out of the centre at the origin, 5 N along (0.6, 0, 0.8).
        {R"({"physicsMode": "RadialForce", "radialCentre": "Centre", "turnOffGravity": true})",
         {3, 0, 4},
         {},
         {3, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        Rigidbody& crate = CrateInVolume(c.volume, c.at, c.velocity);
        // The strongest case covers about 10 m in this second (half of 20 m/s² times 1 s squared),
        // well within the 20 m from the volume's centre to its side, so the force acts throughout.
        RunSeconds(1);
        EXPECT_NEAR(crate.Velocity().x, c.expected.x, 0.6f);
        // On 1 kg, one second of force gives as many m/s as there are newtons. At 20 N the
        // tolerance of 0.6 is worth 0.03 s of push, so the force must act for nearly the whole
        // second.
        EXPECT_NEAR(crate.Velocity().y, c.expected.y, 0.6f);
        EXPECT_NEAR(crate.Velocity().z, c.expected.z, 0.6f);
        ClearVolume();
    }
}

TEST_F(PropsTest, AVolumeCutsOnlySpeedsAboveItsCapAndKeepsTheirDirection) {
    // One speed lies above the cap of 200 and one below: 250 must come down to 200, and 150 must
    // stay as it is. The direction (0.6, 0, 0.8) has length 1, so the factor is the speed itself.
    for (float speed : {250.0f, 150.0f}) {
        Rigidbody& crate = CrateInVolume(R"({"useMaxExitSpeed": true, "turnOffGravity": true})", {},
                                         Vector3(0.6f, 0, 0.8f) * speed);
        // Only a few frames, because at 200 m/s the crate covers the 20 m to the volume's side in
        // a tenth of a second.
        RunFrames(3);
        // Without this, the 150 case would pass even if the volume never noticed the crate.
        ASSERT_FALSE(_volume->TrackedRigidbodies().empty());
        EXPECT_NEAR(crate.Velocity().Length(), std::min(speed, 200.0f), 1);
        EXPECT_NEAR(crate.Velocity().Normalized().x, 0.6f, 0.01f);
        ClearVolume();
    }
}

TEST_F(PropsTest, AGemShattersOutwardFadesAndComesBackOnReset) {
    LoadScene("Gem", R"({"objects": [
        {"name": "Gem", "position": [0, 1, 0],
         "CollectableGem": {"model": "Gem/Model", "glassFragments": "Gem/Glass",
                            "fragments": ["Gem/Glass/Left", "Gem/Glass/Right"]},
         "children": [
            {"name": "Model"},
            {"name": "Glass", "children": [
                {"name": "Left", "position": [-0.2, 0, 0], "Rigidbody": {"useGravity": false},
                 "SphereCollider": {"radius": 0.05}},
                {"name": "Right", "position": [0.2, 0, 0], "Rigidbody": {"useGravity": false},
                 "SphereCollider": {"radius": 0.05}}]}]}
    ]})");
    CollectableGem& gem = Find<CollectableGem>("Gem");
    SceneObject& glass = *gem.Object().Find("Glass");
    EXPECT_EQ(gem.Object().Tag(), "Collectable");
    // The glass stays hidden until the gem is collected; before that only the model shows.
    EXPECT_FALSE(glass.IsActiveSelf());
    RunSeconds(0.5f);
    // Half a second at 100 degrees a second makes 50.
    EXPECT_NEAR(Angle(gem.Object().Find("Model")->LocalRotation(), Quaternion()), 50, 3)
        << "it spins at 100 degrees a second";

    gem.Collect();
    EXPECT_TRUE(gem.Collected());
    EXPECT_FALSE(gem.Object().Find("Model")->IsActiveSelf());
    EXPECT_TRUE(glass.IsActiveSelf());
    RunSeconds(0.5f);
    // The fragments lie 0.2 to either side of the gem, so flying outward means negative x for the
    // left one and positive x for the right.
    EXPECT_LT(glass.Find("Left")->Get<Rigidbody>()->Velocity().x, -2);
    EXPECT_GT(glass.Find("Right")->Get<Rigidbody>()->Velocity().x, 2);
    RunSeconds(2);
    EXPECT_FALSE(glass.IsActiveSelf()) << "faded out by two seconds";

    gem.OnReset();
    EXPECT_FALSE(gem.Collected());
    EXPECT_TRUE(gem.Object().Find("Model")->IsActiveSelf());
    // The fragment had flown off, so the reset must also bring it back to its place, ready for
    // another collection.
    EXPECT_NEAR(glass.Find("Left")->LocalPosition().x, -0.2f, 1e-4f);
}

TEST_F(PropsTest, TheDoorOpensForACharacterAndClosesASecondAfterItLeft) {
    LoadScene("Door", R"({"objects": [
        {"name": "Door", "BoxCollider": {"isTrigger": true, "size": [4, 4, 4]},
         "SlidingDoor": {"leftDoor": "Door/Left", "rightDoor": "Door/Right"},
         "children": [{"name": "Left", "position": [4.671673, 0, 0]},
                      {"name": "Right", "position": [2.856485, 0, 0]}]},
        {"name": "Walker", "layer": "Character", "position": [0, 0, 0],
         "Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}
    ]})");
    SlidingDoor& door = Find<SlidingDoor>("Door");
    // The walker starts inside the trigger, whose sides are 2 m from the centre. The time covers
    // the whole slide of the left wing, from 4.67 to 6.38.
    RunSeconds(1.5f);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(door.Object().Find("Left")->LocalPosition().x, 6.38f, 0.01f);
    // 20 m away is far outside the trigger, so the stays end here.
    Find<Rigidbody>("Walker").MovePosition({20, 0, 0});
    // The door has by now been open for longer than a second, but less than one has passed since
    // the last stay. It would be shut if the time ran from the entry.
    RunSeconds(0.8f);
    EXPECT_TRUE(door.IsOpen()) << "each stay refreshed the time";
    // 2.3 seconds after leaving, which covers the one-second wait and the slide back.
    RunSeconds(1.5f);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_NEAR(door.Object().Find("Right")->LocalPosition().x, 2.856485f, 0.01f);
}

TEST_F(PropsTest, ALevelSplineLaysFiftyTriggerBoxesShortOfItsEnd) {
    LoadScene("Runner", R"({"objects": [
        {"name": "Path", "Spline": {"points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]]},
         "LevelSpline": {"splineComptuter": "Path", "splineTrigger": "Path/Triggers"},
         "children": [{"name": "Triggers", "Rigidbody": {"isKinematic": true},
                       "SplineTrigger": {}}]}
    ]})");
    const SplineTrigger& trigger = Find<SplineTrigger>("Triggers");
    ASSERT_EQ(trigger.Cubes().size(), 50u);
    for (size_t i = 0; i < trigger.Cubes().size(); ++i) {
        const SceneObject& cube = *trigger.Cubes()[i];
        // Fifty boxes 2 m apart on a path of 100 m start at 0 and end at 98, so none sits on the
        // end point.
        EXPECT_NEAR(cube.Position().z, 2.0f * float(i), 0.05f);
        EXPECT_EQ(cube.Tag(), "LevelSpline");
    }
    // The point lies 3 m beside the path; the direction comes from the path near it, which runs
    // straight along z.
    EXPECT_NEAR(Find<LevelSpline>("Path").GetForwardFromWorldPosition({3, 0, 40}).z, 1, 1e-3f);
}

TEST_F(PropsTest, ACannonFiresPooledShotsThatShrinkBackIntoThePool) {
    WriteContent("templates/test/Shot.json", R"({"name": "Shot", "scale": 0.5,
        "Rigidbody": {"useGravity": false}, "SphereCollider": {"radius": 0.2}})");
    LoadScene("Cannon", R"({"objects": [
        {"name": "Cannon", "rotation": [0, 90, 0],
         "Cannon": {"prefabToFire": "test/Shot", "fireRate": 1, "fireSpeed": 10,
                    "objectLifetime": 1}}]})");
    // With one shot a second, exactly one has been fired by 1.1 s. The 90 degree turn points the
    // barrel along +x, hence the velocity checked below.
    RunSeconds(1.1f);
    std::vector<SceneObject*> shots;
    // Filtered by activity as well as name, since pooled shots keep their name while inactive.
    for (SceneObject* object : Scenes::AllObjects())
        if (object->Name() == "Shot" && object->IsActive())
            shots.push_back(object);
    ASSERT_EQ(shots.size(), 1u);
    SceneObject& shot = *shots[0];
    EXPECT_NEAR(shot.Get<Rigidbody>()->Velocity().x, 10, 0.1f) << "fired along the barrel";
    ASSERT_TRUE(shot.Get<RePooler>()) << "added to a shot that has none";
    // At 2.3 s the first shot is about 1.3 s old, past its lifetime of 1 but not yet gone.
    RunSeconds(1.2f);
    EXPECT_LT(shot.LocalScale().x, 0.5f) << "shrinking after its lifetime";
    RunSeconds(0.4f);
    EXPECT_FALSE(shot.IsActive()) << "back in the pool";
    // At 3.2 s the third shot is due. The first is already back in the pool, so the same object
    // must return, with its shrunken scale restored.
    RunSeconds(0.5f);
    EXPECT_TRUE(shot.IsActive()) << "taken again from the pool for the third shot";
    EXPECT_NEAR(shot.LocalScale().x, 0.5f, 1e-4f) << "at its own scale again";
}

TEST_F(PropsTest, AResetterPutsAKnockedPropBackAtRest) {
    LoadScene("Reset", R"({"objects": [
        {"name": "Game", "GameController": {}},
        {"name": "Crate", "position": [1, 2, 3], "rotation": [0, 45, 0],
         "Rigidbody": {"useGravity": false}, "BoxCollider": {}, "Resetter": {}}]})");
    Rigidbody& crate = Find<Rigidbody>("Crate");
    crate.SetVelocity({5, 0, 0});
    crate.SetAngularVelocity({0, 3, 0});
    RunSeconds(1);
    // Makes sure that the crate really left its place, or the reset would have nothing to undo.
    ASSERT_GT(crate.Object().Position().x, 3);
    // The reset arrives through the game's event, so this also shows that the prop listens to it.
    Find<GameController>("Game").OnResetGame.Raise();
    RunFrames(2);
    EXPECT_NEAR(crate.Object().Position().x, 1, 1e-3f);
    EXPECT_NEAR(Angle(crate.Object().Rotation(), Quaternion::Euler({0, 45, 0})), 0, 0.1f);
    // Both velocities must be cleared too; a crate put back with its old speed would drift off
    // again.
    EXPECT_NEAR(crate.Velocity().Length(), 0, 1e-3f);
    EXPECT_NEAR(crate.AngularVelocity().Length(), 0, 1e-3f);
}

class VehicleTest : public PropsTest {
protected:
    VehicleTest() {
        LoadScene("Drive", R"({"objects": [
            {"name": "Car", "position": [0, 0.6, 0],
             "Rigidbody": {"mass": 2}, "BoxCollider": {"size": [1, 0.5, 2]},
             "Vehicle": {"occupied": true}, "VehicleDamage": {"vehicle": "Car"},
             "VehicleVisual": {"vehicleBody": "Car"}}
        ]})");
        car = &Find<Vehicle>("Car");
    }

    /// A knock at `speed`, as the physics reports it.
    void Knock(float speed) {
        // Only the relative velocity is filled in. The contact goes straight to the handler
        // through the base type, so damage can be tested with exact speeds and no collision.
        Contact contact;
        contact.relativeVelocity = {speed, 0, 0};
        static_cast<Component&>(*car->VehicleDamage()).OnContact(contact);
    }

    Vehicle* car;
};

TEST_F(VehicleTest, OnlyKnocksAboveTenDoDamageAndPastItsHealthItBurnsThenExplodesOnce) {
    VehicleDamage& damage = *car->VehicleDamage();
    // There is no ground in this scene, so without gravity the car stays put and any upward speed
    // at the end can only come from the blast.
    car->RigidBody()->useGravity = false;
    // Ten itself does no harm. Above it the whole speed counts, not the excess: 10.5 adds 10.5,
    // not 0.5.
    Knock(10);
    EXPECT_EQ(damage.DamageTaken(), 0);
    Knock(10.5f);
    EXPECT_FLOAT_EQ(damage.DamageTaken(), 10.5f);
    damage.Reset();
    // Damage adds up: 60 is still within its health, while 60 + 61 = 121 is past it. The knock of
    // 80 that follows must leave the sum at 121.
    Knock(60);
    EXPECT_FALSE(damage.MaxDamageReached());
    Knock(61);
    EXPECT_TRUE(damage.MaxDamageReached());
    Knock(80);
    EXPECT_FLOAT_EQ(damage.DamageTaken(), 121) << "no more damage once it burns";
    // Still whole after 9.5 seconds of burning and exploded by 10.5, so the fuse is held to about
    // ten seconds.
    RunSeconds(9.5f);
    EXPECT_FALSE(damage.Exploded());
    EXPECT_TRUE(car->Drivable());
    RunSeconds(1);
    EXPECT_TRUE(damage.Exploded());
    EXPECT_FALSE(car->Drivable());
    EXPECT_GT(car->RigidBody()->Velocity().y, 3) << "thrown up by the blast";
}

TEST_F(VehicleTest, HardLandingsOnTheRealPhysicsSetItBurningAndItExplodesOnce) {
    LoadScene("Ground", R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}}]})");
    VehicleDamage& damage = *car->VehicleDamage();
    int drops = 0;
    // The limit of 20 drops ends the test even if the damage never adds up.
    for (; drops < 20 && !damage.MaxDamageReached(); ++drops) {
        // Dropped from 12 m, it lands at about 15 m/s.
        car->RigidBody()->MovePosition({0, 12, 0});
        // Rotation and velocity are cleared as well, so that each drop starts alike and does not
        // carry over the last bounce.
        car->RigidBody()->MoveRotation({});
        car->RigidBody()->SetVelocity({});
        // Falling 12 m takes about 1.6 s, which leaves nearly a second for the landing.
        RunSeconds(2.5f);
    }
    EXPECT_GT(drops, 1) << "one landing is not enough";
    EXPECT_TRUE(damage.MaxDamageReached());
    // The loop stops after the drop that set it burning, so it has burned for less than that
    // drop's 2.5 s.
    EXPECT_FALSE(damage.Exploded());
    RunSeconds(10);
    EXPECT_TRUE(damage.Exploded());
    EXPECT_FALSE(car->Drivable());
    RunSeconds(12);
    EXPECT_TRUE(damage.Exploded()) << "it stays exploded, and burns on";
}

TEST_F(VehicleTest, AnAirborneCarTurnsSlowlyGetsNoDriveAndRightsItself) {
    car->RigidBody()->useGravity = false;
    // The object and its body are both placed, so that neither holds the old pose when the physics
    // next runs.
    car->Object().SetPosition({0, 10, 0});
    car->Object().SetRotation(Quaternion::Euler({0, 0, 60}));
    car->RigidBody()->MovePosition({0, 10, 0});
    car->RigidBody()->MoveRotation(Quaternion::Euler({0, 0, 60}));
    RunFrames(2);
    ASSERT_FALSE(car->HasTraction());
    const Quaternion before = car->Object().Rotation();
    car->MoveInDirection(Vector3::Right);
    // No frame runs between the two readings, so the 2 degrees come from this single call and not
    // from the righting torque.
    EXPECT_NEAR(Angle(before, car->Object().Rotation()), 2, 0.05f);
    EXPECT_NEAR(car->Speed(), 0, 1e-3f);
    // It starts rolled by 60 degrees and must come within 30 of upright.
    RunSeconds(6);
    EXPECT_LT(Angle(car->Object().Up(), Vector3::Up), 30) << "the upright torque won";
}

TEST_F(VehicleTest, ACarOnTheGroundDrivesTowardTheInputDirection) {
    LoadScene("Ground", R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}}]})");
    // The ground's top is at height 0 and the car's box starts 0.35 m above it, a fall of under
    // 0.3 s, so it has landed by now.
    RunSeconds(0.5f);
    ASSERT_TRUE(car->HasTraction());
    // The direction is given anew before each frame, as held input would be.
    for (int frame = 0; frame < 120; ++frame) {
        car->MoveInDirection(Vector3::Right);
        RunFrames(1);
    }
    EXPECT_GT(car->Object().Position().x, 3);
    EXPECT_NEAR(Angle(-car->Object().Forward(), Vector3::Right), 0, 5) << "its front is -z";
}

} // namespace
} // namespace Vorlan::Testing
