#include "engine/physics/Rigidbody.h"
#include "engine/platform/Launch.h"
#include "engine/scene/Scene.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/player/PlayerController.h"
#include "game/support/PictureFixture.h"
#include "game/world/LevelController.h"
#include "game/world/Map.h"
#include "game/world/props/Vehicle.h"

namespace Vorlan::Testing {
namespace {

/// The car of the props ground, on the real physics and the real content, driven as its driver
/// would: it steers, lands on its roof and rights itself, and after the cannon's hits and a hard
/// landing it burns and explodes once. With VORLAN_PICTURES set, each moment is written there.
class VehiclePicturesTest : public PictureFixture {
protected:
    VehiclePicturesTest() { Launch::SetTestLevels(true); }
    ~VehiclePicturesTest() override { Launch::SetTestLevels(false); }

    void Wait(float seconds) { RunFrames(int(seconds * Time::FramesPerSecond)); }

    /// Skips past both runner levels to the props ground.
    bool ReachTheGrounds() {
        Service<GameController>::Get()->SetLevelAndRestart(3);
        for (int frame = 0; frame < 20 * Time::FramesPerSecond; ++frame) {
            RunFrames(1);
            const Ref<LevelController> levels = Service<LevelController>::Get();
            if (levels && !levels->IsLoading() && levels->ActiveMap() &&
                levels->ActiveMap()->Object().GetScene().Name() == "TestGrounds" &&
                Service<GameController>::Get()->IsGameInProgress())
                break;
        }
        Wait(1);
        const Ref<Map> map = Service<LevelController>::Get()->ActiveMap();
        return map && map->Object().GetScene().Name() == "TestGrounds";
    }

    /// Puts the player, whom the camera follows, a few metres short of the car.
    void WatchFromBeside(const Vehicle& car) {
        Character& player = *Service<PlayerController>::Get()->Character();
        const Vector3 at = car.Object().Position().WithY(0.5f) + Vector3(-3, 0, -3);
        player.Reset(at, {});
        Wait(0.5f);
    }

    Vehicle& Car() {
        for (SceneObject* object : Scenes::AllObjects())
            if (const Ref<Vehicle> car = object->Get<Vehicle>(); car && object->IsActive())
                return *car;
        throw std::runtime_error("no car");
    }
};

TEST_F(VehiclePicturesTest, TheCarSteersRightsItselfBurnsAndExplodesOnce) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(ReachTheGrounds());
    Vehicle& car = Car();
    Rigidbody& body = *car.RigidBody();
    WatchFromBeside(car);
    ASSERT_TRUE(car.HasTraction());

    // Steering: a sweep to the right, then on ahead, leaving tyre tracks.
    const Vector3 start = car.Object().Position();
    for (int frame = 0; frame < 150; ++frame) {
        car.MoveInDirection(frame < 75 ? Vector3::Right : Vector3::Forward);
        RunFrames(1);
        if (frame == 110)
            WatchFromBeside(car);
    }
    Picture("car-steering");
    EXPECT_GT(Distance(start, car.Object().Position()), 4) << "it drove";
    EXPECT_LT(Angle(-car.Object().Forward(), Vector3::Forward), 25) << "it turned to the input";

    // Righting: knocked high onto its side, it turns itself upright in the air and lands on its
    // wheels.
    WatchFromBeside(car);
    body.MovePosition(car.Object().Position() + Vector3(0, 1.5f, 0));
    body.MoveRotation(Quaternion::Euler({0, 20, 110}));
    body.SetVelocity({0, 9, 0});
    RunFrames(5);
    Picture("car-knocked-over");
    EXPECT_GT(Angle(car.Object().Up(), Vector3::Up), 60) << "on its side in the air";
    Wait(3.5f);
    WatchFromBeside(car);
    Picture("car-righted");
    EXPECT_LT(Angle(car.Object().Up(), Vector3::Up), 30) << "back on its wheels";

    // Hard landings do the damage: it catches fire, burns ten seconds and explodes once.
    VehicleDamage& damage = *car.VehicleDamage();
    for (int drop = 0; drop < 20 && !damage.MaxDamageReached(); ++drop) {
        body.MovePosition(car.Object().Position().WithY(12));
        body.MoveRotation(Quaternion::Euler({0, 20, 0}));
        body.SetVelocity({});
        Wait(2.5f);
    }
    ASSERT_TRUE(damage.MaxDamageReached());
    WatchFromBeside(car);
    Wait(2);
    Picture("car-burning");
    EXPECT_FALSE(damage.Exploded());
    Wait(8);
    ASSERT_TRUE(damage.Exploded());
    Wait(0.2f);
    Picture("car-exploding");
    EXPECT_FALSE(car.Drivable());
    Wait(3);
    WatchFromBeside(car);
    Picture("car-wreck");
    EXPECT_TRUE(damage.Exploded()) << "once, and it stays a burning wreck";
}

TEST_F(VehiclePicturesTest, ThePlayerWhoComesWithALaterMapHasABodyAndTheGroundsHelpersRun) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(ReachTheGrounds());
    // The runner's map took its player with it; the props ground's own player is dressed.
    Character& player = *Service<PlayerController>::Get()->Character();
    EXPECT_EQ(player.Object().GetScene().Name(), "TestGrounds");
    ASSERT_TRUE(player.Initiated());
    ASSERT_TRUE(player.CharacterOutfit());
    EXPECT_TRUE(player.CharacterOutfit()->ActiveOutfit());
    EXPECT_TRUE(player.CharacterOutfit()->Outfit());

    const SceneObject& blades = Named("Blades");
    const SceneObject& buddy = Named("Buddy");
    const Vector3 bladesForward = blades.Forward();
    Wait(0.25f);
    EXPECT_GT(Angle(bladesForward, blades.Forward()), 90) << "the fan's blades turn";
    player.Reset({4, 0.5f, -10}, {});
    Wait(2);
    EXPECT_LT(Distance(buddy.Position(), player.Object().Position()), 4) << "the ball tags along";
}

} // namespace
} // namespace Vorlan::Testing
