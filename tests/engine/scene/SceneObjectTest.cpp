/*
 * Builds small trees of scene objects on a running engine and checks how poses, activity, lookups
 * and layers pass along parent links. The tests often change a parent and read the result from a
 * child, so a cached value that went stale would show. World poses are compared through ExpectNear
 * because rotations leave small rounding errors.
 */
#include "engine/scene/EngineFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

using SceneObjectTest = EngineFixture;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SceneObjectTest, PosesComposeFromTheRootDown) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("Child", &parent);
    // Scale applies first, then rotation, then the offset: (0, 0, 1) doubles to (0, 0, 2), turns
    // to (2, 0, 0) and lands at (12, 0, 0).
    child.SetLocalPosition({0, 0, 1});
    // Turning +z by 90 degrees about y points it to +x, in a left-handed space.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});

    // Only the parent moves below, yet the child's version has to change, since its world pose
    // depends on the parent's.
    const uint32_t version = child.PoseVersion();
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_NE(child.PoseVersion(), version);
    ExpectNear(child.Position(), {2, 0, 0});

    child.SetPosition({5, 5, 5});
    ExpectNear(child.Position(), {5, 5, 5});
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseAndTheActiveState) {
    SceneObject& from = SceneObject::Create("From");
    from.SetLocalPosition({1, 2, 3});
    SceneObject& to = SceneObject::Create("To");
    to.SetLocalPosition({-4, 0, 0});
    to.SetLocalRotation(Quaternion::Euler({0, 45, 0}));
    to.SetLocalScale(0.5f);
    to.SetActive(false);
    SceneObject& moved = SceneObject::Create("Moved", &from);
    moved.SetLocalPosition({1, 0, 0});
    // Without a Keep argument the world pose is held: (1, 2, 3) plus (1, 0, 0) stays (2, 2, 3),
    // and the local scale makes up for the new parent's 0.5.
    moved.SetParent(&to);
    ExpectNear(moved.Position(), {2, 2, 3});
    ExpectNear(moved.Scale(), Vector3::One);
    EXPECT_FALSE(moved.IsActive());
    EXPECT_TRUE(moved.IsActiveSelf());
    EXPECT_EQ(moved.Path(), "To/Moved");
    // The moved object already sits under this one, so the call would close a loop in the tree.
    EXPECT_THROW(to.SetParent(&moved), std::logic_error);

    const Vector3 local = moved.LocalPosition();
    moved.SetParent(&from, SceneObject::Keep::LocalPose);
    EXPECT_TRUE(moved.IsActive());
    EXPECT_EQ(moved.LocalPosition(), local);
    ExpectNear(moved.Position(), from.TransformPoint(local));
}

TEST_F(SceneObjectTest, FindTakesTheNearestMatchAndFollowsSlashes) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& inner = SceneObject::Create("Inner", &root);
    SceneObject& deep = SceneObject::Create("Label", &inner);
    SceneObject& near = SceneObject::Create("Label", &root);
    EXPECT_EQ(root.Find("Label").Get(), &near) << "breadth first";
    EXPECT_EQ(root.Find("Inner/Label").Get(), &deep);
    EXPECT_FALSE(root.Find("Label/Inner"));
    EXPECT_FALSE(root.Find("Root")) << "only descendants";

    // Moving to the front pushes the other child to index 1. Subtree lists a parent before its
    // children and finishes one branch before the next.
    near.SetSiblingIndex(0);
    EXPECT_EQ(root.Children()[0], &near);
    EXPECT_EQ(inner.SiblingIndex(), 1);
    EXPECT_THAT(root.Subtree(), testing::ElementsAre(&root, &near, &inner, &deep));
    EXPECT_TRUE(deep.IsDescendantOf(root));
    EXPECT_FALSE(root.IsDescendantOf(deep));
}

TEST_F(SceneObjectTest, ChildrenInheritTheLayerThatTheirParentHasWhenMade) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLayer(Layer::Named("Character"));
    SceneObject& child = SceneObject::Create("Child", &parent);
    EXPECT_EQ(child.GetLayer(), Layer::Named("Character"));
    EXPECT_TRUE(LayerMask::Named("Character").Contains(child.GetLayer()));
    EXPECT_FALSE(LayerMask::Named("UI").Contains(child.GetLayer()));
    EXPECT_THROW(Layer::Named("Attic"), JsonError);
}

} // namespace
} // namespace Vorlan::Testing
