/*
 * Plays one run of the test level from start-up through the fall to the retry, checking the
 * outfit's bones at each stage. While the runner lives, the animator drives the bones; after the
 * fall, physics does, and the bones leave the runner's hierarchy. The outfit, pelvis and baguette
 * are looked up once and used again after the restart, so the test also relies on RestartGame
 * reusing them. The stages depend on each other in order, because the pose and place recorded
 * early are what the later checks compare with.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Launch.h"
#include "engine/render/Camera.h"
#include "game/store/characters/Character.h"
#include "game/store/characters/CharacterOutfit.h"
#include "game/store/characters/Outfit.h"
#include "game/store/player/PlayerController.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

/// The first runner level of the proving grounds, run straight into its hurdle.
class RagdollTest : public GameFixture {
protected:
    // The switch is static and outlives the fixture, so the destructor must turn it off again or
    // later tests in the same process would start with it on.
    RagdollTest() { Launch::SetTestLevels(true); }
    ~RagdollTest() override { Launch::SetTestLevels(false); }

    Character& Runner() { return *Service<PlayerController>::Get()->Character(); }
    HumanoidOutfit& Outfit() { return *Runner().CharacterOutfit()->Outfit(); }
};

TEST_F(RagdollTest, ARunnerWhoFallsTumblesOnAsARagdollAndRetryPutsItBack) {
    ASSERT_TRUE(Boot());
    HumanoidOutfit& outfit = Outfit();
    SceneObject& pelvis = *outfit.Pelvis();
    ASSERT_EQ(outfit.RagdollRigidbodies().size(), 7u);
    // Taken before the first step of the run, as the reference for whether the retry undoes the
    // tumble.
    const Vector3 restPelvis = pelvis.LocalPosition();
    for (const Ref<Rigidbody>& bone : outfit.RagdollRigidbodies()) {
        EXPECT_TRUE(bone->isKinematic && !bone->detectCollisions) << bone->Object().Name();
        EXPECT_TRUE(bone->Object().IsDescendantOf(Runner().Object()));
    }

    // The runner carries a baguette in both hands.
    const Ref<CharacterProps> props = Runner().Object().GetInChildren<CharacterProps>();
    ASSERT_TRUE(props && props->PropInUse());
    const HeldProp& baguette = *props->ActiveProp();
    EXPECT_LT(Distance(outfit.LeftHand()->Position(), baguette.LeftHandTarget()->Position()), 0.1f);
    EXPECT_LT(Distance(outfit.RightHand()->Position(), baguette.RightHandTarget()->Position()),
              0.1f);

    int frames = 0;
    // Stops on the very frame the runner falls, so the checks below see the moment of the switch.
    // The limit of 20 simulated seconds turns a missed hurdle into a failed assertion instead of
    // an endless loop.
    for (; frames < 20 * Time::FramesPerSecond && Runner().Alive(); ++frames)
        RunFrames(1);
    ASSERT_FALSE(Runner().Alive()) << "the runner never reached the hurdle";
    const float runSpeed = Runner().Momentum().z;
    EXPECT_GT(runSpeed, 2);
    const Vector3 fellAt = pelvis.Position();
    EXPECT_TRUE(outfit.RagdollEnabled());
    EXPECT_FALSE(outfit.Object().Get<Animator>()->IsActiveAndEnabled());
    for (const Ref<Rigidbody>& bone : outfit.RagdollRigidbodies()) {
        EXPECT_TRUE(!bone->isKinematic && bone->detectCollisions) << bone->Object().Name();
        EXPECT_FALSE(bone->Object().IsDescendantOf(Runner().Object())) << "it falls on its own";
    }
    RunFrames(2);
    EXPECT_GT(outfit.PelvisRigidbody()->Velocity().z, runSpeed * 0.5f) << "it flies on";

    RunFrames(3 * Time::FramesPerSecond);
    EXPECT_GT(pelvis.Position().z, fellAt.z + 0.4f) << "it tumbled on over the hurdle";
    EXPECT_LT(pelvis.Position().y, 0.6f) << "and lies on the ground";
    const Vector3 toPelvis = pelvis.Position() - Camera::Main()->Object().Position();
    EXPECT_LT(toPelvis.Length(), 14) << "the camera came after it";
    // The dot product of two unit vectors is the cosine of their angle, so 0.9 keeps the pelvis
    // within about 26 degrees of the view's centre.
    EXPECT_GT(Dot(toPelvis.Normalized(), Camera::Main()->Object().Forward()), 0.9f);

    Service<GameController>::Get()->RestartGame();
    RunFrames(30);
    EXPECT_TRUE(Runner().Alive());
    EXPECT_FALSE(outfit.RagdollEnabled());
    EXPECT_TRUE(outfit.Object().Get<Animator>()->IsActiveAndEnabled());
    EXPECT_LT(Runner().Object().Position().z, fellAt.z - 5) << "back at the start";
    for (const Ref<Rigidbody>& bone : outfit.RagdollRigidbodies()) {
        EXPECT_TRUE(bone->isKinematic && !bone->detectCollisions) << bone->Object().Name();
        EXPECT_TRUE(bone->Object().IsDescendantOf(outfit.Object())) << bone->Object().Name();
    }
    EXPECT_LT(Distance(pelvis.LocalPosition(), restPelvis), 0.05f);
    // The local position alone would also match if the whole outfit had been left behind at the
    // hurdle, so the world position is compared with the runner's too.
    EXPECT_LT(Distance(pelvis.Position(), Runner().Object().Position()), 0.6f);
    EXPECT_LT(Distance(outfit.LeftHand()->Position(), baguette.LeftHandTarget()->Position()), 0.1f)
        << "the hands hold the baguette again";
    EXPECT_EQ(log.Errors(), std::vector<std::string>());
}

} // namespace
} // namespace Vorlan::Testing
