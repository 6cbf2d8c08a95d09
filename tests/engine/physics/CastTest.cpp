/*
 * Builds a small row of boxes along x and checks what rays, sphere casts and overlap queries
 * report about it: which collider is struck, where, how far along and in what order. The
 * constructor lays out the row before each test, so the expected distances all follow from the box
 * centres and sizes given there. Later tests add objects at z = 4 to 6, clear of the row, to check
 * which body a hit names. No test here steps the world, so each query has to see the scene as it
 * stands at that moment.
 */
#include "engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

/// Along +x from the origin: a wall at 3, a trigger at 5 and a floor tile at 8.
class CastTest : public PhysicsFixture {
protected:
    CastTest() {
        // Each box is 1 m thick along x, so its near face lies 0.5 m before its centre: 2.5, 4.5
        // and 7.5. In y and z it reaches 1 m either way, so the x axis passes through the middle
        // of all three. Moving a box changes the distances expected below.
        Box(Make("Wall", {3, 0, 0}, nullptr, "Wall"), {1, 2, 2});
        Box(Make("Zone", {5, 0, 0}, nullptr, "Trigger"), {1, 2, 2}, true);
        Box(Make("Tile", {8, 0, 0}, nullptr, "Floor"), {1, 2, 2});
    }

    using PhysicsFixture::Make;
    // The using-declaration above is needed because this overload would otherwise hide the
    // fixture's Make, and the call with three arguments below would not compile.
    SceneObject& Make(std::string name, Vector3 position, SceneObject* parent, const char* layer) {
        SceneObject& object = Make(std::move(name), position, parent);
        object.SetLayer(Layer::Named(layer));
        return object;
    }

    static std::string Name(const RaycastHit& hit) { return hit.collider->Object().Name(); }

    // With a direction of length 2, a distance counted in multiples of it would come out as 1.25
    // at the wall. The tests expect 2.5, so the cast has to measure in metres whatever the length.
    const Ray along{{0, 0, 0}, {2, 0, 0}}; // not of unit length on purpose
};

TEST_F(CastTest, ARayStopsAtTheNearestColliderOfTheMask) {
    struct Case {
        LayerMask mask;
        QueryTriggers triggers;
        const char* struck;
        float distance;
    };
    const LayerMask walls = LayerMask::Named("Wall"), floors = LayerMask::Named("Floor");
    // A mask holds one bit for each layer, so joining two masks is an OR of their bits.
    const LayerMask triggersAndFloors{LayerMask::Named("Trigger").bits | floors.bits};
    // The last two cases share a mask and differ only in the trigger setting: with Ignore the ray
    // goes through the zone to the tile at 7.5, with Collide it stops at the zone at 4.5.
    for (const Case c : {Case{LayerMask::All(), QueryTriggers::Ignore, "Wall", 2.5f},
                         Case{walls, QueryTriggers::Ignore, "Wall", 2.5f},
                         Case{floors, QueryTriggers::Ignore, "Tile", 7.5f},
                         Case{triggersAndFloors, QueryTriggers::Ignore, "Tile", 7.5f},
                         Case{triggersAndFloors, QueryTriggers::Collide, "Zone", 4.5f}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(along, hit, Infinity, c.mask, c.triggers)) << c.struck;
        EXPECT_EQ(Name(hit), c.struck);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        // The normal points back towards the ray's origin, out of the face that was struck.
        EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    }
    // The three misses: a reach that ends 0.1 m before the wall, a mask without layers, and a ray
    // that leaves the row behind it.
    EXPECT_FALSE(Physics::Raycast(along, 2.4f));
    EXPECT_FALSE(Physics::Raycast(along, Infinity, LayerMask{0}));
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {-1, 0, 0}}));
}

TEST_F(CastTest, RaycastAllListsEveryColliderNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit :
         Physics::RaycastAll(along, 100, LayerMask::All(), QueryTriggers::Collide))
        names.push_back(Name(hit));
    EXPECT_THAT(names, testing::ElementsAre("Wall", "Zone", "Tile"));
}

TEST_F(CastTest, ASphereCastStrikesWhatARayPassesBy) {
    // A ray 1.3 m off the axis passes over the wall; a ball of 0.5 m does not.
    const Ray high{{0, 1.3f, 0}, {1, 0, 0}};
    EXPECT_FALSE(Physics::Raycast(high, 10, LayerMask::Named("Wall")));
    RaycastHit hit;
    // The ball's centre travels at y = 1.3, 0.3 m above the wall's top edge. With a radius of 0.5
    // it touches the edge at sqrt(0.25 - 0.09) = 0.4 m before x = 2.5, so the distance is the
    // centre's travel of 2.1, while the point lies on the wall.
    ASSERT_TRUE(Physics::SphereCast(high, 0.5f, hit, 10, LayerMask::Named("Wall")));
    EXPECT_EQ(Name(hit), "Wall");
    // It touches the wall's top edge when its centre is 0.4 m short of it.
    EXPECT_NEAR(hit.point.x, 2.5f, 0.05f);
    EXPECT_NEAR(hit.point.y, 1, 0.05f);
    EXPECT_NEAR(hit.distance, 2.1f, 0.03f);
}

TEST_F(CastTest, OverlapSphereFindsTheCollidersInReach) {
    const auto names = [&](Vector3 center, float radius, QueryTriggers triggers) {
        std::vector<std::string> found;
        for (const Ref<Collider>& collider :
             Physics::OverlapSphere(center, radius, LayerMask::All(), triggers))
            found.push_back(collider->Object().Name());
        return found;
    };
    // A radius of 0.6 about x = 4 spans 3.4 to 4.6, past the wall's far face at 3.5 and the zone's
    // near face at 4.5. A radius of 0.4 ends at 3.6 and 4.4 and reaches neither.
    EXPECT_THAT(names({4, 0, 0}, 0.6f, QueryTriggers::Ignore), testing::ElementsAre("Wall"));
    EXPECT_THAT(names({4, 0, 0}, 0.6f, QueryTriggers::Collide),
                testing::ElementsAre("Wall", "Zone"));
    EXPECT_THAT(names({4, 0, 0}, 0.4f, QueryTriggers::Collide), testing::IsEmpty());
}

TEST_F(CastTest, ACastFindsTheChildColliderOfABodyAndTheBody) {
    SceneObject& cart = Make("Cart", {0, 0, 5});
    Rigidbody& body = Body(cart, true);
    // Positions are in world space even under a parent, so the boxes span z from 5.5 to 6.5 and
    // from 3.5 to 4.5.
    Box(Make("Front", {0, 0, 6}, &cart), Vector3::One);
    Box(Make("Back", {0, 0, 4}, &cart), Vector3::One);
    RaycastHit hit;
    // Colliders that came this frame are seen before any step.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 10}, {0, 0, -1}}, hit));
    EXPECT_EQ(Name(hit), "Front");
    // The hit names the child as the collider's object but the parent's body as the rigidbody.
    EXPECT_EQ(hit.rigidbody.Get(), &body);
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(Name(hit), "Back");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST_F(CastTest, AColliderBelongsToTheNearestBodyAboveItAsTheyComeAndGo) {
    SceneObject& cart = Make("Cart", {0, 0, 5});
    SceneObject& crate = Make("Crate", {0, 0, 5}, &cart);
    Box(crate, Vector3::One);
    // This uses EXPECT_TRUE because gtest's ASSERT macros return without a value and cannot stand
    // in a lambda that returns one.
    const auto bodyHit = [] {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 10}, {0, 0, -1}}, hit));
        return hit.rigidbody.Get();
    };
    EXPECT_EQ(bodyHit(), nullptr); // static until a body comes
    Rigidbody& cartBody = Body(cart, true);
    EXPECT_EQ(bodyHit(), &cartBody);
    Rigidbody& crateBody = Body(crate, true);
    EXPECT_EQ(bodyHit(), &crateBody);
    // A disabled body is passed over and the search goes on upwards, so the crate falls back to
    // the cart's body.
    crateBody.SetEnabled(false);
    EXPECT_EQ(bodyHit(), &cartBody);
    SceneObject& trolley = Make("Trolley", {0, 0, 5});
    Rigidbody& trolleyBody = Body(trolley, true);
    // The trolley stands where the cart does, so the same ray still strikes the crate and only the
    // body above it changes.
    crate.SetParent(&trolley);
    EXPECT_EQ(bodyHit(), &trolleyBody);
    // The cart's body is still enabled, but the crate no longer hangs under it, so no body is left
    // to report.
    trolleyBody.SetEnabled(false);
    EXPECT_EQ(bodyHit(), nullptr);
}

} // namespace
} // namespace Vorlan::Testing
