/*
 * Tests path finding on a grid against the fixture's wall, which stands at x = 0 between z = -6
 * and 6. Most tests search from west to east, on either side of it, and compare the length and
 * shape of the result. The graph works from its last scan, so a change to the colliders counts
 * only after Rescan.
 */
#include "engine/navigation/NavigationFixture.h"

namespace Vorlan::Testing {
namespace {

class GridGraphTest : public NavigationFixture {
protected:
    /// Every leg of the path is walkable and keeps off the walls.
    void ExpectWalkable(Vector3 from, const std::vector<Vector3>& path) {
        // The start point is a copy that moves along with the loop, so each pass checks one leg,
        // at 21 evenly spaced points.
        for (const Vector3& point : path) {
            EXPECT_TRUE(graph->HasLineOfSight(from, point));
            for (int i = 0; i <= 20; ++i)
                EXPECT_TRUE(ClearOfWalls(Lerp(from, point, float(i) / 20)));
            from = point;
        }
    }

    const Vector3 west{-5, 0, 0}, east{5, 0, 0};
};

TEST_F(GridGraphTest, APathGoesRoundTheWallAndIsSmoothedToItsTurns) {
    ASSERT_TRUE(graph);
    const std::vector<Vector3> path = graph->FindPath(west, east);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), east);
    ExpectWalkable(west, path);
    // Round one end: a little over two legs of sqrt(5^2 + 6.3^2), in few turns.
    EXPECT_GT(Length(west, path), 16);
    // The two legs come to about 16.1 m, where a straight line would be 10 m.
    EXPECT_LT(Length(west, path), 17.5f);
    EXPECT_LE(path.size(), 4u);
}

TEST_F(GridGraphTest, ARescanOpensTheGapThatWasTakenAway) {
    // Without the middle piece there is a gap from z = -1 to 1, right on the straight line.
    Root("WallB").SetActive(false);
    EXPECT_GT(Length(west, graph->FindPath(west, east)), 16); // the old scan: the long way round
    graph->Rescan();
    const std::vector<Vector3> path = graph->FindPath(west, east);
    ExpectWalkable(west, path);
    // A path leaves out its start, so a clear straight walk is the goal alone.
    EXPECT_EQ(path, std::vector<Vector3>{east});
}

TEST_F(GridGraphTest, AnUnreachableGoalEndsAtTheNearestReachablePoint) {
    CloseBothEnds();
    const std::vector<Vector3> path = graph->FindPath(west, east);
    ASSERT_FALSE(path.empty());
    ExpectWalkable(west, path);
    // The wall's west face is at x = -0.5, so the path must stop just short of it, level with the
    // goal.
    EXPECT_LT(path.back().x, -0.5f);
    EXPECT_GT(path.back().x, -1.5f);
    EXPECT_NEAR(path.back().z, 0, 0.5f);
}

TEST_F(GridGraphTest, AStartOrGoalInsideAnObstacleStepsOutOfIt) {
    // The start is in the middle of WallB and the goal in the middle of WallC.
    const std::vector<Vector3> path = graph->FindPath({0, 0, 0}, {0, 0, 3.5f});
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(graph->IsWalkable(path.front()));
    EXPECT_TRUE(graph->IsWalkable(path.back()));
    EXPECT_TRUE(ClearOfWalls(path.back()));
}

TEST_F(GridGraphTest, TriggersAndOtherLayersDoNotBlock) {
    SceneObject& zone = SceneObject::Create("Zone");
    zone.SetPosition({-3, 1, 0});
    BoxCollider& box = zone.Add<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    graph->Rescan();
    EXPECT_TRUE(graph->IsWalkable({-3, 0, 0}));
    box.isTrigger = false;
    graph->Rescan();
    EXPECT_FALSE(graph->IsWalkable({-3, 0, 0}));
    // Neither the walls nor the zone are given this layer, so the next scan finds nothing in the
    // way and each cell counts as walkable.
    graph->obstacleLayers = LayerMask::Named("Wall");
    graph->Rescan();
    EXPECT_TRUE(graph->IsWalkable({-3, 0, 0}));
    EXPECT_EQ(graph->WalkableCount(), graph->Width() * graph->Depth());
}

} // namespace
} // namespace Vorlan::Testing
