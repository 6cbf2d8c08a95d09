#include "engine/animation/Animator.h"
#include "engine/animation/HandIK.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

/// A figure of bare nodes (no model), with clips that move them in ways easy to check.
class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        WriteContent("clips/test/Nod.json", R"({"length": 1, "loop": true, "smooth": false,
            "tracks": {"Head": {"rotation": [[0, [0, 0, 0]], [1, [40, 0, 0]]]},
                       "Hips": {"position": [[0, [0, 0, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]}}})");
        WriteContent("clips/test/Wave.json", R"({"length": 0.5, "loop": false, "smooth": false,
            "tracks": {"ArmL": {"rotation": [[0, [0, 0, 90]], [0.5, [0, 0, 90]]]},
                       "Hips": {"position": [[0, [0, 5, 0]], [0.5, [0, 5, 0]]]}}})");
        LoadScene("Figure", R"({"objects": [{"name": "Figure", "Animator": {},
            "children": [{"name": "Hips", "position": [0, 1, 0], "children": [
                {"name": "Head", "position": [0, 1, 0]},
                {"name": "ArmL", "position": [-0.5, 0.5, 0], "rotation": [0, 0, 10]}]}]}]})");
        figure = Scenes::Find("Figure")->Roots()[0];
        animator = figure->Get<Animator>();
    }

    void Advance(float seconds) { animator->Tick(seconds); }
    SceneObject& Node(std::string_view name) { return *figure->Find(name); }

    SceneObject* figure;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, PosesNodesFromTheirRestPose) {
    animator->Play("test/Nod");
    Advance(0.5f);
    EXPECT_NEAR(Node("Hips").LocalPosition().y, 2, 1e-4f); // rest 1, plus an offset of 1
    EXPECT_NEAR(Angle(Node("Head").LocalRotation(), Quaternion::Euler({20, 0, 0})), 0, 0.1f);
    Advance(0.75f); // loops round to 0.25
    EXPECT_NEAR(Node("Hips").LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(animator->Time(0), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, UpperLayerOverridesOnlyItsMask) {
    animator->Play("test/Nod");
    animator->SetLayerMask(1, {"ArmL"});
    animator->Play("test/Wave", 1);
    Advance(0.25f);
    // Hips is outside the mask, so the wave's hop does not reach it; the arm turns from rest.
    EXPECT_NEAR(Node("Hips").LocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(Angle(Node("ArmL").LocalRotation(), Quaternion::Euler({0, 0, 100})), 0, 0.1f);
    animator->SetLayerWeight(1, 0.5f);
    animator->Apply();
    EXPECT_NEAR(Angle(Node("ArmL").LocalRotation(), Quaternion::Euler({0, 0, 55})), 0, 0.1f);
}

TEST_F(AnimatorTest, CrossFadesAndPutsAsideNodesNoClipMoves) {
    animator->Play("test/Wave");
    Advance(0.1f);
    EXPECT_NEAR(Node("Hips").LocalPosition().y, 6, 1e-4f);
    animator->Play("test/Nod", 0, 0.4f);
    Advance(0.2f); // halfway through the fade; the nod is at 0.2, an offset of 0.4
    EXPECT_NEAR(Node("Hips").LocalPosition().y, 1 + (5 + 0.4f) / 2, 1e-3f);
    Advance(0.3f);
    // The fade is over: the wave no longer moves the arm, which goes back to rest.
    EXPECT_NEAR(Angle(Node("ArmL").LocalRotation(), Quaternion::Euler({0, 0, 10})), 0, 0.1f);
}

TEST_F(AnimatorTest, ReportsTheEndOfAClipOnceAndKeepsItsLastPose) {
    int ends = 0;
    animator->Play("test/Wave", 0, 0, 1, {animator.Get(), [&] { ++ends; }});
    Advance(0.3f);
    Advance(0.3f);
    Advance(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Node("Hips").LocalPosition().y, 6, 1e-4f);
    // Replaying the clip that plays keeps it where it is.
    animator->Play("test/Wave", 0, 0, 2);
    EXPECT_NEAR(animator->Time(0), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, HandReachesATargetWithinReach) {
    // A two-bone arm from the shoulder at the origin, one metre a bone, hanging down.
    SceneObject& shoulder = SceneObject::Create("Shoulder", figure);
    SceneObject& elbow = SceneObject::Create("Elbow", &shoulder);
    elbow.SetLocalPosition({0, -1, 0});
    SceneObject& hand = SceneObject::Create("Hand", &elbow);
    hand.SetLocalPosition({0, -1, 0});
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({1.2f, -0.6f, 0.3f});
    target.SetRotation(Quaternion::Euler({0, 90, 0}));
    HandIK& ik = figure->Add<HandIK>();
    ik.upper = &shoulder;
    ik.lower = &elbow;
    ik.hand = &hand;
    ik.bendHint = {0, 0, -1};
    ik.SetTarget(&target, 1, 1);
    RunFrames(1);
    EXPECT_LT(Distance(hand.Position(), target.Position()), 0.01f);
    EXPECT_NEAR(Distance(shoulder.Position(), elbow.Position()), 1, 1e-4f);
    EXPECT_LT(elbow.Position().z, 0) << "the elbow bends towards its hint";
    EXPECT_NEAR(Angle(hand.Rotation(), target.Rotation()), 0, 0.1f);

    // Out of reach, the arm points straight at the target.
    target.SetPosition({0, 0, 5});
    RunFrames(1);
    EXPECT_NEAR(hand.Position().z, 2, 0.01f);
    ik.ClearTarget();
}

} // namespace
} // namespace Vorlan::Testing
