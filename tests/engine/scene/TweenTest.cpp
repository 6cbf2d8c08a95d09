/*
 * Checks the easing curves as plain functions, then runs tweens on a live object by stepping the
 * engine a counted number of frames. The counts assume sixty frames a second, so 30 frames stand
 * for half a second, and checks keep a frame or more away from an exact end. Completion callbacks
 * share one counter, which separates a tween that finished from one that was killed.
 */
#include "engine/scene/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/EngineFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

class TweenTest : public EngineFixture {
protected:
    SceneObject& object = SceneObject::Create("Tweened");
    int completions = 0;
    // Declared after the object because its initialiser takes the object's address, and members
    // are initialised in order of declaration.
    Callback<> countCompletion{&object, [this] { ++completions; }};
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so Linear and InOutBounce must stay its first and last curves,
    // with no gaps between.
    for (int ease = int(Ease::Linear); ease <= int(Ease::InOutBounce); ++ease) {
        SCOPED_TRACE(ease);
        EXPECT_NEAR(Evaluate(Ease(ease), 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(Ease(ease), 1), 1, 1e-5);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "back curves leave the range";
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);

    // A longer elastic period swings less often, and zero means the standard one.
    const float standard = Evaluate(Ease::OutElastic, 0.2f);
    SetElasticPeriod(0.5f);
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.2f), standard);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 1), 1, 1e-5);
    // The period is shared by later evaluations, so this also puts the standard curve back for
    // whatever runs next.
    SetElasticPeriod(0);
    EXPECT_FLOAT_EQ(ElasticPeriod(), 0.3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutElastic, 0.2f), standard);
}

TEST_F(TweenTest, MovesFromWhereItStandsWhenTheDelayEnds) {
    Tween::Move(object, {6, 0, 0}, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnComplete(countCompletion);
    RunFrames(15);
    // The start is read when the delay is over, not when the tween was made.
    object.SetPosition({2, 0, 0});
    // Frame 45 is 0.25 s into the move, halfway from 2 to 6, hence 4. A start read at creation
    // would give 3. One frame covers about 0.13, which the tolerance allows.
    RunFrames(30);
    EXPECT_NEAR(object.Position().x, 4, 0.15f);
    RunFrames(16);
    EXPECT_FLOAT_EQ(object.Position().x, 6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
    SceneObject& other = SceneObject::Create("Other");
    // The callback is bound to the object that survives, so a count of zero comes from the tween's
    // own death.
    const Tween tween = Tween::Scale(other, 2, 1).OnComplete(countCompletion);
    RunFrames(10);
    other.Destroy();
    RunFrames(70);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, LoopsKillsAndCompletions) {
    // A yoyo with an even count of loops ends where it began.
    Tween::LocalMove(object, {1, 0, 0}, 0.25f)
        .SetLoops(2, Tween::Loop::Yoyo)
        .OnComplete(countCompletion);
    // One leg takes 15 frames, so this is 5 frames into the way back. After 40 frames both legs
    // are over, and completion has counted once, not once per leg.
    RunFrames(20);
    EXPECT_GT(object.LocalPosition().x, 0.5f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0);
    EXPECT_EQ(completions, 1);

    const Tween forever = Tween::Scale(object, 3, 1).SetLoops(Tween::Forever).SetId("pulse");
    RunFrames(200);
    EXPECT_TRUE(forever.IsPlaying());
    Tween::KillAll("pulse");
    EXPECT_FALSE(forever.IsPlaying());

    Tween::Rotate(object, Quaternion::Euler({0, 90, 0}), 5).OnComplete(countCompletion);
    Tween::CompleteAll(object);
    EXPECT_NEAR(object.Rotation().EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, PunchesAndShakesComeBackToRest) {
    object.SetLocalScale(2);
    Tween::PunchScale(object, {1, 1, 1}, 0.5f);
    RunFrames(5);
    EXPECT_NE(object.LocalScale(), Vector3::One * 2);
    RunFrames(30);
    EXPECT_EQ(object.LocalScale(), Vector3::One * 2);

    const auto shakeTrail = [this](uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> trail;
        Tween::Shake(object, {1, 1, 1}, 0.5f, 10, 90,
                     [&](Vector3 offset) { trail.push_back(offset.x); });
        // The callback writes to a local vector by reference, so the shake, 30 frames long, must
        // end before the lambda returns.
        RunFrames(40);
        return trail;
    };
    const std::vector<float> first = shakeTrail(7);
    EXPECT_EQ(first, shakeTrail(7)) << "a seed replays a shake";
    EXPECT_FLOAT_EQ(first.back(), 0);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.1f);
}

TEST_F(TweenTest, JumpsArriveOnTheGroundAndAfterWaits) {
    Tween::Jump(object, {4, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    RunFrames(15);
    EXPECT_GT(object.Position().y, 0.5f);
    RunFrames(50);
    EXPECT_EQ(object.Position(), Vector3(4, 0, 0));

    Tween::After(object, 0.5f, [this] { ++completions; });
    // 29 frames fall just short of half a second and 31 pass it, leaving a frame of slack on each
    // side.
    RunFrames(29);
    EXPECT_EQ(completions, 0);
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Vorlan::Testing
