/*
 * Hangs boxes on joints, steps the physics world directly and checks where the boxes end up. A
 * joint without a connected body ties its object to the world; with one, it ties the object to
 * that body. Gravity is the load in each test, and falling is the sign that a joint is missing,
 * broken or destroyed.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsFixture.h"

namespace Vorlan::Testing {
namespace {

class JointTest : public PhysicsFixture {
protected:
    /// A 1 kg box at the height of 5 m, in the world's pull.
    SceneObject& Weight(std::string name, Vector3 position) {
        SceneObject& weight = Make(std::move(name), position);
        Body(weight, false);
        Box(weight, {0.5f, 0.5f, 0.5f});
        return weight;
    }
};

TEST_F(JointTest, AFixedJointHoldsAgainstGravityAndAFreeBodyFalls) {
    SceneObject& held = Weight("Held", {0, 5, 0});
    held.Add<FixedJoint>();
    // The free box stands 3 m aside so that the two never meet. Its fall of more than 4 m shows
    // that 50 steps are enough for gravity to tell.
    SceneObject& free = Weight("Free", {3, 5, 0});
    Steps(50);
    EXPECT_NEAR(held.Position().y, 5, 0.02f);
    EXPECT_LT(free.Position().y, 1);
}

TEST_F(JointTest, AHingeSwingsAboutItsAnchorAtItsLength) {
    // A pendulum hinged 2 m along x from the weight, about z: it swings down through the bottom.
    SceneObject& bob = Weight("Bob", {2, 5, 0});
    HingeJoint& hinge = bob.Add<HingeJoint>();
    // The anchor is an offset from the weight: {2, 5, 0} plus {-2, 0, 0} puts the hinge at {0, 5,
    // 0}, the point that the distance below is measured from.
    hinge.anchor = {-2, 0, 0};
    hinge.axis = Vector3::Forward;
    float lowest = 5;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Checked after each step, so that a stretch in the middle of a swing is caught too.
        EXPECT_NEAR(Distance(bob.Position(), {0, 5, 0}), 2, 0.05f) << i;
        EXPECT_NEAR(bob.Position().z, 0, 0.01f);
        lowest = std::min(lowest, bob.Position().y);
    }
    // The lowest point of the circle is 5 - 2 = 3.
    EXPECT_LT(lowest, 3.1f);
}

TEST_F(JointTest, BodiesJoinedToEachOtherHangAsAChain) {
    // Three limbs of a ragdoll: each tied to the one above, the top one to the world.
    SceneObject& pelvis = Weight("Pelvis", {0, 5, 0});
    pelvis.Add<FixedJoint>();
    SceneObject& thigh = Weight("Thigh", {0, 4.5f, 0});
    CharacterJoint& hip = thigh.Add<CharacterJoint>();
    hip.connectedBody = pelvis.Get<Rigidbody>();
    // The boxes are 0.5 m tall, so 0.25 up from the thigh's centre is y = 4.75, where its top
    // meets the pelvis's underside. The knee sits at 4.25 in the same way.
    hip.anchor = {0, 0.25f, 0};
    hip.axis = Vector3::Up;
    hip.swingAxis = Vector3::Right;
    SceneObject& shin = Weight("Shin", {0, 4, 0});
    CharacterJoint& knee = shin.Add<CharacterJoint>();
    knee.connectedBody = thigh.Get<Rigidbody>();
    knee.anchor = {0, 0.25f, 0};
    knee.axis = Vector3::Up;
    Steps(100);
    EXPECT_NEAR(thigh.Position().y, 4.5f, 0.05f);
    EXPECT_NEAR(shin.Position().y, 4, 0.08f);
}

TEST_F(JointTest, AJointBreaksUnderAPullAboveItsStrength) {
    SceneObject& weak = Weight("Weak", {0, 5, 0});
    FixedJoint& joint = weak.Add<FixedJoint>();
    joint.breakForce = 100;
    // Holding the box's own weight must not break the joint; only the blow that follows may.
    Steps(10);
    EXPECT_FALSE(joint.IsBroken());
    weak.Get<Rigidbody>()->AddForce({0, -500, 0}, ForceMode::Impulse);
    Steps(50);
    EXPECT_TRUE(joint.IsBroken());
    EXPECT_LT(weak.Position().y, 0);
}

TEST_F(JointTest, DestroyingTheJointLetsGo) {
    SceneObject& held = Weight("Held", {0, 5, 0});
    FixedJoint& joint = held.Add<FixedJoint>();
    Steps(10);
    joint.Destroy();
    // Destroy takes effect at the end of a frame, and Steps runs no frames, so without this the
    // joint would still hold.
    RunFrames(1);
    Steps(50);
    EXPECT_LT(held.Position().y, 1);
}

} // namespace
} // namespace Vorlan::Testing
