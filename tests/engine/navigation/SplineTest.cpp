/*
 * Tests splines as curves measured by distance, and followers that travel along them. The
 * parameter t runs from 0 to 1 over the length of the curve, whatever the spacing of its points,
 * and most checks compare positions at known values of t. An open spline stops at its ends, while
 * a closed one wraps round. Followers express their place as the same kind of fraction, and their
 * speed is in metres a second.
 */
#include "engine/navigation/SplineFollower.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

class SplineTest : public EngineFixture {
protected:
    SplineTest() { LoadScene("Road", R"({"objects": []})"); }

    Spline& Make(std::vector<Vector3> points, bool closed = false) {
        Spline& spline = SceneObject::Create("Road").Add<Spline>();
        spline.SetPoints(std::move(points));
        spline.closed = closed;
        return spline;
    }

    static void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
        // A distance is never negative, so this is an upper bound, and the position is printed on
        // failure.
        EXPECT_NEAR(Distance(a, b), 0, tolerance) << a.x << " " << a.y << " " << a.z;
    }
};

TEST_F(SplineTest, AStraightSplineIsMeasuredAndSampledByDistance) {
    // The middle point is at 2 of 10 m, so t = 0.5 must give 5 and not the middle point.
    Spline& spline = Make({{0, 0, 0}, {2, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(spline.Length(), 10, 1e-3f);
    ExpectNear(spline.Evaluate(0.5f), {5, 0, 0}, 0.01f);
    // Values of t outside 0 to 1 are held at the ends of an open spline.
    ExpectNear(spline.Evaluate(-1), {0, 0, 0});
    ExpectNear(spline.Evaluate(2), {10, 0, 0});
    const SplineSample sample = spline.SampleAtDistance(7);
    ExpectNear(sample.position, {7, 0, 0}, 0.01f);
    ExpectNear(sample.forward, {1, 0, 0});
    ExpectNear(sample.right, {0, 0, -1}); // facing +x in a left-handed world
    ExpectNear(sample.up, {0, 1, 0});
}

TEST_F(SplineTest, EqualStepsOfTCoverEqualDistancesRoundACurve) {
    // Points bunched at one end and spread at the other.
    Spline& spline = Make({{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0.5f}, {4, 0, 6}, {10, 0, 6}});
    const int steps = 40;
    const float expected = spline.Length() / steps;
    for (int i = 1; i <= steps; ++i) {
        const float chord =
            Distance(spline.Evaluate(float(i - 1) / steps), spline.Evaluate(float(i) / steps));
        // A chord is a little shorter than its piece of curve, which the 5 percent allows for.
        EXPECT_NEAR(chord, expected, expected * 0.05f) << i;
    }
    // It passes through its points, and projecting a sample finds it again.
    for (const Vector3 point : spline.Points())
        ExpectNear(spline.Evaluate(spline.Project(point)), point, 0.01f);
    // The sample is pushed 0.2 m sideways, and the nearest point on the curve should still be the
    // one it came from.
    for (const float t : {0.f, 0.3f, 0.77f, 1.f})
        EXPECT_NEAR(spline.Project(spline.Evaluate(t) + spline.Sample(t).right * 0.2f), t, 0.01f);
}

TEST_F(SplineTest, ItFollowsItsObjectAndClosesIntoALoop) {
    Spline& square = Make({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    const float length = square.Length();
    // The square through the points measures 16 m, and the curve may bow in or out from it.
    EXPECT_GT(length, 14);
    EXPECT_LT(length, 18);
    ExpectNear(square.Evaluate(0), square.Evaluate(1));
    // On a closed spline t wraps, so 1.1 is the same place as 0.1.
    ExpectNear(square.Evaluate(0.1f), square.Evaluate(1.1f));
    square.Object().SetPosition({0, 2, 0});
    // Points are relative to the spline's object, so moving it carries the curve along without
    // changing its length.
    ExpectNear(square.Evaluate(0), {0, 2, 0});
    EXPECT_NEAR(square.Length(), length, 1e-3f);
}

TEST_F(SplineTest, AFollowerIsPlacedAtItsPercentAndCarriedOnByItsSpeed) {
    Spline& road = Make({{0, 0, 0}, {0, 0, 10}});
    SceneObject& truck = SceneObject::Create("Truck");
    SplineFollower& follower = truck.Add<SplineFollower>();
    // A quarter of 10 m is 2.5 m, and the truck is placed there without a frame being run.
    follower.SetSpline(&road, 0.25f);
    ExpectNear(truck.Position(), {0, 0, 2.5f}, 0.01f);
    ExpectNear(truck.Forward(), {0, 0, 1});

    follower.speed = 5;
    RunFrames(Time::FramesPerSecond);
    // One second at 5 m/s is half of the 10 m, on top of the 0.25 it started from.
    EXPECT_NEAR(follower.Percent(), 0.75f, 0.01f);
    RunFrames(Time::FramesPerSecond);
    // Another second would lead to 1.25, and the follower stops at exactly 1.
    EXPECT_EQ(follower.Percent(), 1);
    ExpectNear(truck.Position(), {0, 0, 10}, 0.01f);

    follower.atEnd = SplineFollower::End::PingPong;
    RunFrames(Time::FramesPerSecond / 2);
    // Turning back at the end flips the sign of the speed, and half a second covers 2.5 m, which
    // is 0.25 of the road.
    EXPECT_LT(follower.speed, 0);
    EXPECT_NEAR(follower.Percent(), 0.75f, 0.01f);
}

} // namespace
} // namespace Vorlan::Testing
