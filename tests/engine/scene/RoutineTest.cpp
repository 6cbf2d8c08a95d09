/*
 * Checks when routines, the engine's coroutines, resume and what ends them. RoutineRunner holds
 * small routines that append to its list of steps or count ticks at each stage; the fixture puts
 * one on an object and runs a frame, and each test starts routines, runs a known number of frames
 * and compares how far they got. Since Update writes to the same list, the steps also show where
 * in a frame a routine resumes. A routine runs inside StartRoutine up to its first wait, so its
 * first step or tick comes before any further frame.
 */
#include "engine/scene/Component.h"
#include "engine/scene/EngineFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

/// Runs small routines and writes down how far they got.
class RoutineRunner : public Component {
public:
    Routine Counting() {
        steps.push_back("begin " + std::to_string(Time::Frame()));
        co_await NextFrame();
        steps.push_back("next " + std::to_string(Time::Frame()));
        co_await WaitSeconds(0.5f);
        steps.push_back("later " + std::to_string(Time::Frame()));
        co_await WaitUntil([this] { return go; });
        steps.push_back("went " + std::to_string(Time::Frame()));
    }

    // The message is taken by value because the routine uses it after a wait. A reference would
    // point to the caller's temporary string, which is gone by then.
    Routine Failing(std::string message) {
        co_await NextFrame();
        throw std::runtime_error(message);
    }

    Routine Catching() {
        try {
            Routine inner = Failing("inner failure");
            co_await inner;
        } catch (const std::exception& error) {
            steps.push_back(std::string("caught ") + error.what());
        }
    }

    Routine Forever() {
        for (;;) {
            // Counted before the wait, so starting the routine already gives one tick.
            ++ticks;
            co_await NextFrame();
        }
    }

    Routine WaitingOnAGoneObject(Ref<SceneObject> other) {
        // The lambda's reference is to the routine's own parameter, which lives as long as the
        // routine does. Once the object is destroyed, the arrow on the Ref throws, and it does so
        // inside the condition, not in the routine's body.
        co_await WaitWhile([&other] { return other->IsActive(); });
        steps.push_back("never");
    }

    Routine DeactivatingItself() {
        // This ends the routine, but cannot cut it off in the middle of running: it carries on to
        // the next wait and is not resumed from there.
        Object().SetActive(false);
        steps.push_back("ran on");
        co_await NextFrame();
        steps.push_back("never");
    }

    Routine Phases() {
        co_await EndOfFrame();
        steps.push_back("end of frame");
        co_await NextPhysicsStep();
        steps.push_back("step");
        co_await NextFrame();
        steps.push_back("frame");
    }

    Routine Sleeping(int frames) { co_await WaitFrames(frames); }

    Routine Joining(std::vector<RoutineHandle> routines) {
        Routine all = WaitForAll(std::move(routines));
        co_await all;
        steps.push_back("all ended " + std::to_string(Time::Frame()));
    }

    // Marks the place of the frame hooks among the routine's steps.
    void Update() override { steps.push_back("update"); }

    std::vector<std::string> steps;
    bool go = false;
    int ticks = 0;
};
VORLAN_COMPONENT(RoutineRunner);

class RoutineTest : public EngineFixture {
protected:
    // The frame run here makes the current frame number 1, from which the tests count, and gets
    // the component's start over with. Clearing the steps then removes the "update" it left. The
    // object is declared before the runner because members are initialised in that order and the
    // runner is added to it.
    RoutineTest() : object(SceneObject::Create("Runner")), runner(object.Add<RoutineRunner>()) {
        engine->RunFrame();
        runner.steps.clear();
    }

    SceneObject& object;
    RoutineRunner& runner;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnceAFrame) {
    const auto progress = [this] {
        std::vector<std::string> steps = runner.steps;
        // Removes the line that each frame's Update adds, leaving only the routine's own steps.
        std::erase(steps, "update");
        return steps;
    };
    const RoutineHandle handle = runner.StartRoutine(runner.Counting());
    EXPECT_THAT(runner.steps, testing::ElementsAre("begin 1"));
    RunFrames(1);
    // The routine resumes after the frame hooks.
    EXPECT_THAT(runner.steps, testing::ElementsAre("begin 1", "update", "next 2"));
    // Half a second is 30 frames here: the wait begins in frame 2 and ends in frame 32. Three more
    // frames reach 35 with the condition still false, so it is first met in frame 36.
    RunFrames(30);
    EXPECT_THAT(progress(), testing::ElementsAre("begin 1", "next 2", "later 32"));
    RunFrames(3);
    EXPECT_TRUE(handle.IsRunning());
    runner.go = true;
    RunFrames(1);
    EXPECT_THAT(progress(), testing::ElementsAre("begin 1", "next 2", "later 32", "went 36"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitingForAllEndsWithTheLastOfThemWhateverTheirOrder) {
    const RoutineHandle slow = runner.StartRoutine(runner.Sleeping(10));
    const RoutineHandle quick = runner.StartRoutine(runner.Sleeping(3));
    // The empty handle counts as already ended and does not hold up the wait.
    runner.StartRoutine(runner.Joining({slow, quick, RoutineHandle()}));
    RunFrames(9);
    EXPECT_THAT(runner.steps, testing::Not(testing::Contains(testing::StartsWith("all"))));
    // Begun in frame 1, the ten-frame sleep ends in frame 11, and the joining routine resumes in
    // that same frame. The nine frames above reach only frame 10.
    RunFrames(2);
    EXPECT_THAT(runner.steps, testing::Contains("all ended 11"));
}

TEST_F(RoutineTest, AnExceptionGoesToTheAwaiterOrTheErrorCallback) {
    runner.StartRoutine(runner.Catching());
    std::string reported;
    runner.StartRoutine(runner.Failing("outer failure"),
                        {&runner, [&](const std::exception& error) { reported = error.what(); }});
    Log::Capture log;
    runner.StartRoutine(runner.Failing("unobserved"));
    // A condition that throws ends its routine in the same way, and the frame goes on.
    SceneObject& other = SceneObject::Create("Other");
    const RoutineHandle waiting = runner.StartRoutine(runner.WaitingOnAGoneObject(&other));
    // The object is gone at the end of the first frame below, so the second frame is there for the
    // condition to meet a null reference.
    other.Destroy();
    RunFrames(2);
    EXPECT_THAT(runner.steps, testing::Contains("caught inner failure"));
    EXPECT_EQ(reported, "outer failure");
    EXPECT_TRUE(log.Contains("RoutineRunner on Runner: unobserved"));
    EXPECT_TRUE(log.Contains("RoutineRunner on Runner: Null reference to SceneObject"));
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(runner.steps, testing::Not(testing::Contains("never")));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedButNotWhenOnlyDisabled) {
    const RoutineHandle handle = runner.StartRoutine(runner.Forever());
    runner.SetEnabled(false);
    RunFrames(2);
    // One tick from the start and one from each of the two frames: disabling the component does
    // not hold its routines back.
    EXPECT_EQ(runner.ticks, 3);
    object.SetActive(false);
    RunFrames(1);
    object.SetActive(true);
    RunFrames(2);
    // Activating the object again does not revive the routine, so the count stays at 3.
    EXPECT_EQ(runner.ticks, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OneThatDeactivatesItsObjectRunsOnToItsNextWait) {
    runner.StartRoutine(runner.DeactivatingItself());
    // The routine has already run to its wait inside StartRoutine, so the object is active again
    // before any frame passes. The routine stays ended all the same.
    object.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(runner.steps, testing::Contains("ran on"));
    EXPECT_THAT(runner.steps, testing::Not(testing::Contains("never")));
}

TEST_F(RoutineTest, EndsWithTheObjectWhoseMemberFunctionItIs) {
    // Started by one object's component, but a member function of another's.
    SceneObject& other = SceneObject::Create("Owner");
    RoutineRunner& owner = other.Add<RoutineRunner>();
    // The routine's "this" is the owner, while the runner started it. It has to end with either of
    // them, since resuming it after the owner is gone would use a destroyed object.
    const RoutineHandle handle = runner.StartRoutine(owner.Forever());
    RunFrames(2);
    other.Destroy();
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    // Destroying the starter ends it as well.
    const RoutineHandle second = runner.StartRoutine(runner.Forever());
    object.Destroy();
    RunFrames(2);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, StopEndsItAndAnInactiveObjectStartsNone) {
    const RoutineHandle handle = runner.StartRoutine(runner.Forever());
    handle.Stop();
    RunFrames(2);
    // The single tick is the one made inside StartRoutine, before Stop was called.
    EXPECT_EQ(runner.ticks, 1);
    object.SetActive(false);
    Log::Capture log;
    // Starting on an inactive object does not throw: it logs one error and returns a handle that
    // is not running.
    EXPECT_FALSE(runner.StartRoutine(runner.Forever()).IsRunning());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(RoutineTest, WaitsForTheEndOfTheFrameAndForPhysicsSteps) {
    runner.StartRoutine(runner.Phases());
    // Frame 2 is the first with a physics step, which comes before the frame hooks.
    RunFrames(3);
    // In frame 2 the routine is still waiting for the end of the frame, so it misses that frame's
    // physics step and resumes in the one of frame 3, ahead of the second "update". The wait for
    // the next frame begins inside frame 3 and so ends in frame 4, after the third "update".
    EXPECT_THAT(runner.steps, testing::ElementsAre("update", "end of frame", "step", "update",
                                                   "update", "frame"));
}

} // namespace
} // namespace Vorlan::Testing
