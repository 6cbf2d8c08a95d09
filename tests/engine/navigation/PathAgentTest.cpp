/*
 * Walks a PathAgent round or through the fixture's wall and checks where it ends up and how long
 * it takes. The main test runs once for each way an agent can be carried, and the others use a
 * plain object. Each test creates an agent, gives it a destination and runs frames until it
 * arrives or time is up, checking on each frame of that walk that it keeps off the walls.
 */
#include "engine/navigation/NavigationFixture.h"
#include "engine/physics/Rigidbody.h"

namespace Vorlan::Testing {
namespace {

// What moves the agent: its object alone, or a Rigidbody that is kinematic or dynamic.
enum class Carrier { Object, KinematicBody, DynamicBody };

class PathAgentTest : public NavigationFixture, public testing::WithParamInterface<Carrier> {
protected:
    PathAgentTest() {
        SceneObject& floor = SceneObject::Create("Floor");
        // The box is 1 m thick, so its top lies at y = 0, where the agents stand.
        floor.SetPosition({0, -0.5f, 0});
        floor.Add<BoxCollider>().size = {20, 1, 20};
        floor.SetLayer(Layer::Named("Floor"));
        // The floor lies under the whole grid, so its layer is taken out of the obstacles, and the
        // rescan puts that into effect.
        graph->obstacleLayers.bits &= ~LayerMask::Named("Floor").bits;
        graph->Rescan();
    }

    PathAgent& Agent(Vector3 position, Carrier carrier) {
        SceneObject& object = SceneObject::Create("Agent");
        object.SetPosition(position);
        if (carrier != Carrier::Object) {
            Rigidbody& body = object.Add<Rigidbody>();
            body.isKinematic = carrier == Carrier::KinematicBody;
            // Keeps the capsule from tipping over as it is moved.
            body.constraints = Freeze::Rotation;
            CapsuleCollider& capsule = object.Add<CapsuleCollider>();
            capsule.radius = 0.25f;
            capsule.height = 1.6f;
            // Half the height of 1.6, so the object's position is at the capsule's foot.
            capsule.center = {0, 0.8f, 0};
        }
        PathAgent& agent = object.Add<PathAgent>();
        agent.speed = 3;
        agent.endReachedDistance = 0.5f;
        return agent;
    }

    /// Runs frames until the agent arrives as a walk routine sees it, at most `seconds`.
    int WalkUntilArrived(PathAgent& agent, float seconds) {
        int frames = 0;
        // A pending search counts as walking, because there may be no path yet. The loop also ends
        // when time runs out or no path is left, so callers check ReachedEndOfPath themselves.
        while (frames < seconds * Time::FramesPerSecond &&
               (agent.PathPending() || (agent.HasPath() && !agent.ReachedEndOfPath()))) {
            RunFrames(1);
            ++frames;
            EXPECT_TRUE(ClearOfWalls(agent.Object().Position())) << agent.Object().Position().x;
        }
        return frames;
    }
};

TEST_P(PathAgentTest, WalksRoundTheWallToItsDestination) {
    PathAgent& agent = Agent({-5, 0, 0}, GetParam());
    agent.SetDestination({5, 0, 0});
    EXPECT_TRUE(agent.PathPending());
    const int frames = WalkUntilArrived(agent, 20);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    // The agent may stop 0.5 m short of the goal, and 0.1 m is allowed on top.
    EXPECT_LT(Distance(agent.Object().Position().WithY(0), {5, 0, 0}), 0.6f);
    // About 16.5 m at 3 m/s, slowing at the end.
    EXPECT_GT(frames, 5 * Time::FramesPerSecond);
    EXPECT_LT(frames, 7 * Time::FramesPerSecond);
    EXPECT_NEAR(agent.Object().Position().y, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Carriers, PathAgentTest,
                         testing::Values(Carrier::Object, Carrier::KinematicBody,
                                         Carrier::DynamicBody),
                         [](const testing::TestParamInfo<Carrier>& info) {
                             // Names each case after its enumerator, which makes a failing carrier
                             // easy to tell.
                             return std::string(NameOf(info.param));
                         });

// GetParam has no value outside TEST_P, so this test and those below name their carrier.
TEST_F(PathAgentTest, TakesTheGapOnceARescanOpensItAndStandsWhileItCannotMove) {
    PathAgent& agent = Agent({-5, 0, 0}, Carrier::Object);
    agent.canMove = false;
    agent.SetDestination({5, 0, 0});
    RunFrames(30);
    // canMove holds back the walking and not the search, so a path is there while the agent stands
    // still.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Object().Position(), Vector3(-5, 0, 0));
    EXPECT_GT(agent.RemainingDistance(), 16);

    Root("WallB").SetActive(false);
    graph->Rescan();
    agent.SearchPath();
    // No frame runs after SearchPath, so its result has to be there at once: 10 m straight through
    // the gap.
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.01f);
    agent.canMove = true;
    // Five seconds at 3 m/s cover 15 m, enough for the gap but not for the way round of more than
    // 16 m.
    WalkUntilArrived(agent, 5);
    EXPECT_TRUE(agent.ReachedEndOfPath());
}

TEST_F(PathAgentTest, ARescanThatBlocksThePathAheadSendsItAnotherWay) {
    Root("WallB").SetActive(false);
    graph->Rescan();
    PathAgent& agent = Agent({-5, 0, 0}, Carrier::Object);
    agent.repathRate = 999; // only the rescan may make it search again
    agent.SetDestination({5, 0, 0});
    // Long enough to have set off and, at 3 m/s, still far from the gap when it closes.
    RunFrames(20);
    Root("WallB").SetActive(true);
    graph->Rescan();
    WalkUntilArrived(agent, 10);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_GT(agent.Object().Position().x, 4);
}

TEST_F(PathAgentTest, AWalkToAnUnreachablePointEndsAsNearAsItGets) {
    CloseBothEnds();
    PathAgent& agent = Agent({-5, 0, 0}, Carrier::Object);
    agent.SetDestination({5, 0, 0});
    WalkUntilArrived(agent, 5);
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_LT(agent.Object().Position().x, -0.4f);
    // The path may end as far out as x = -1.5, and the agent may stop 0.5 m before that.
    EXPECT_GT(agent.Object().Position().x, -2);
}

} // namespace
} // namespace Vorlan::Testing
