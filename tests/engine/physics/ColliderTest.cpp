#include "engine/physics/PhysicsFixture.h"

namespace Vorlan::Testing {
namespace {

class ColliderTest : public PhysicsFixture {};

TEST_F(ColliderTest, ShapesMeasureDistancesWithTheirObjectsPoseAndScale) {
    // Each shape sits on an object at x = 10, scaled and turned, with its centre moved along the
    // object's own x.
    SceneObject& object = Make("Shape", {10, 0, 0});
    object.SetRotation(Quaternion::Euler({0, 90, 0})); // its own x points along world -z
    object.SetLocalScale(2);
    BoxCollider& box = Box(object, {1, 1, 1});
    box.center = {1, 0, 0}; // so the box spans 1 m either side of (10, 0, -2)
    SphereCollider& ball = Sphere(object, 0.5f);
    CapsuleCollider& capsule = object.Add<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 2; // 4 m tall once scaled, 0.5 m thick
    capsule.direction = CapsuleCollider::Axis::Y;

    struct Case {
        const Collider& shape;
        Vector3 point;
        float distance;
        Vector3 closest;
    };
    const Case cases[] = {
        {box, {10, 0, -2}, -1, {10, 0, -2}},
        {box, {13, 0, -2}, 2, {11, 0, -2}},
        {box, {12, 2, -2}, std::sqrt(2.f), {11, 1, -2}},
        {ball, {13, 0, 0}, 2, {11, 0, 0}},
        {ball, {10, 0.5f, 0}, -0.5f, {10, 0.5f, 0}},
        {capsule, {11, 0, 0}, 0.5f, {10.5f, 0, 0}},
        {capsule, {10, 3, 0}, 1, {10, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.shape.SignedDistance(c.point), c.distance, 1e-4f)
            << TypeName(typeid(c.shape));
        const Vector3 closest = c.shape.ClosestPoint(c.point);
        EXPECT_NEAR(Distance(closest, c.closest), 0, 1e-4f) << TypeName(typeid(c.shape));
    }
    const Bounds bounds = box.GetBounds();
    EXPECT_NEAR(Distance(bounds.min, {9, -1, -3}), 0, 1e-4f);
    EXPECT_NEAR(Distance(bounds.max, {11, 1, -1}), 0, 1e-4f);
}

} // namespace
} // namespace Vorlan::Testing
