/*
 * Checks when the engine calls each hook of a component, by comparing a written record with an
 * exact expected order. HookRecorder appends a line to one shared list for each hook it gets; the
 * tests load scenes or create objects, run frames one at a time and compare the list, often
 * clearing it first so that only the next step shows. The later tests use the same frame-by-frame
 * method for what hangs on an object's lifetime: references, event callbacks, scenes loaded side
 * by side, and loads that are awaited or that fail.
 */
#include "engine/scene/Component.h"
#include "engine/scene/EngineFixture.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

// Shared by all recorders, so the order between components shows as well as the order within one.
// It outlives each test and its engine, whose shutdown adds lines of its own.
std::vector<std::string> hooks;

/// Writes "label.hook" for every hook it gets.
class HookRecorder : public Component {
public:
    explicit HookRecorder(std::string label = {}) : label(std::move(label)) {}

    // These are the keys a scene file can set. They are filled in before OnCreate runs, which is
    // why a loaded component's first line already carries its label, as in "a.create". addOnUpdate
    // is not among them and can be set from code only.
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("throwOnStart", throwOnStart);
    }

    std::string label;
    bool throwOnStart = false;
    // Good for one use: Update clears it as it reads it.
    bool addOnUpdate = false;

private:
    void Note(const char* hook) { hooks.push_back(label + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        // Noted before the throw, so the record shows that the hook ran even when it fails.
        Note("start");
        if (throwOnStart)
            throw std::runtime_error("broken on purpose");
    }
    void Update() override {
        Note("frame");
        // The exchange clears the flag before adding, so one request gives one new component
        // rather than one in every frame. The new one has its own flag unset and adds nothing
        // further.
        if (std::exchange(addOnUpdate, false))
            Object().Add<HookRecorder>(label + "+");
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnHierarchyChanged() override { Note("moved"); }
};
VORLAN_COMPONENT(HookRecorder);

class HookOrderTest : public EngineFixture {
protected:
    // The base fixture has built its engine by now; clearing here drops what the shutdown of the
    // previous test's engine noted.
    HookOrderTest() { hooks.clear(); }
};

TEST_F(HookOrderTest, SceneComponentsRunTheirHooksInFileOrder) {
    // The load is asked for before its file exists. That works because the file is read when a
    // frame runs, not inside this call.
    const SceneOperation load = Scenes::Load("Hooks");
    WriteContent("scenes/Hooks.json", R"({"objects": [
        {"name": "A", "HookRecorder": {"label": "a"},
         "children": [{"name": "B", "HookRecorder": {"label": "b"}}]},
        {"name": "C", "HookRecorder": {"label": "c"}}
    ]})");
    EXPECT_FALSE(load.IsDone());
    // One frame builds the whole scene, parents before children, with create and enable paired for
    // each component. Only then do the starts run, so a start hook can count on every component of
    // the scene having been created.
    engine->RunFrame();
    // Done once the components have started, in the same frame as they were built.
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(load.Progress(), 1);
    EXPECT_THAT(hooks,
                testing::ElementsAre("a.create", "a.enable", "b.create", "b.enable", "c.create",
                                     "c.enable", "a.start", "b.start", "c.start", "a.frame",
                                     "b.frame", "c.frame", "a.late", "b.late", "c.late"));

    hooks.clear();
    // Destroying A takes its child B along. Both still get the frame and late hooks of the coming
    // frame; then they are disabled parent first and destroyed child first.
    Scenes::Find("Hooks")->Roots()[0]->Destroy();
    EXPECT_TRUE(hooks.empty()) << "destruction waits for the end of the frame";
    engine->RunFrame();
    EXPECT_THAT(hooks,
                testing::ElementsAre("a.frame", "b.frame", "c.frame", "a.late", "b.late", "c.late",
                                     "a.disable", "b.disable", "b.destroy", "a.destroy"));
}

TEST_F(HookOrderTest, InactiveObjectsAndDisabledComponentsWaitForTheirTurn) {
    const Ref<Scene> scene = LoadScene("Waiting", R"({"objects": [
        {"name": "Off", "active": false, "HookRecorder": {"label": "off"}},
        {"name": "On", "HookRecorder": {"label": "disabled", "enabled": false}}
    ]})");
    ASSERT_TRUE(scene);
    // A disabled component is created with its object, but neither enabled nor started.
    EXPECT_THAT(hooks, testing::ElementsAre("disabled.create"));

    hooks.clear();
    // Create and enable run inside these calls, before any frame. An object that was loaded
    // inactive gets its create hook only now, while the disabled component had its own at loading
    // and just needs enabling. Start waits for the next frame in both cases.
    scene->Roots()[0]->SetActive(true);
    scene->Roots()[1]->Get<HookRecorder>()->SetEnabled(true);
    EXPECT_THAT(hooks, testing::ElementsAre("off.create", "off.enable", "disabled.enable"));
    hooks.clear();
    engine->RunFrame();
    EXPECT_THAT(hooks, testing::ElementsAre("off.start", "disabled.start", "off.frame",
                                            "disabled.frame", "off.late", "disabled.late"));

    // Disabling stops the frame hooks; enabling again does not start it a second time, and puts
    // it after those that stayed enabled.
    hooks.clear();
    scene->Roots()[0]->SetActive(false);
    engine->RunFrame();
    scene->Roots()[0]->SetActive(true);
    engine->RunFrame();
    EXPECT_THAT(hooks,
                testing::ElementsAre("off.disable", "disabled.frame", "disabled.late", "off.enable",
                                     "disabled.frame", "off.frame", "disabled.late", "off.late"));
}

TEST_F(HookOrderTest, ComponentAddedDuringAFrameStartsBeforeItsFirstFrame) {
    SceneObject& object = SceneObject::Create("Adder");
    // Add runs create and enable at once but leaves start and update to the next frame, so a flag
    // set on the returned component is still in time.
    object.Add<HookRecorder>("first").addOnUpdate = true;
    engine->RunFrame();
    engine->RunFrame();
    // The added component is created and enabled in the middle of the first frame, yet gets no
    // late hook there, because it has not started. Its start comes at the head of the second
    // frame, ahead of all frame hooks.
    EXPECT_THAT(hooks,
                testing::ElementsAre("first.create", "first.enable", "first.start", "first.frame",
                                     "first+.create", "first+.enable", "first.late", "first+.start",
                                     "first.frame", "first+.frame", "first.late", "first+.late"));
}

TEST_F(HookOrderTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Log::Capture log;
    SceneObject& object = SceneObject::Create("Thrower");
    object.Add<HookRecorder>("t").throwOnStart = true;
    engine->RunFrame();
    EXPECT_TRUE(log.Contains("HookRecorder on Thrower: broken on purpose"));
    // A failed start still counts as a start: the component gets its frame and late hooks in the
    // same frame.
    EXPECT_THAT(hooks,
                testing::ElementsAre("t.create", "t.enable", "t.start", "t.frame", "t.late"));
}

TEST_F(HookOrderTest, EngineShutdownDisablesAndDestroysEverything) {
    SceneObject::Create("Last").Add<HookRecorder>("last");
    engine->RunFrame();
    hooks.clear();
    // The fixture's destructor resets this pointer again, which does nothing once it is null.
    engine.reset();
    EXPECT_THAT(hooks, testing::ElementsAre("last.disable", "last.destroy"));
}

TEST_F(HookOrderTest, PausesAndMovesReachOnlyRunningComponents) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& running = SceneObject::Create("Running", &parent);
    running.Add<HookRecorder>("running");
    SceneObject::Create("Off").Add<HookRecorder>("off").SetEnabled(false);
    engine->RunFrame();
    hooks.clear();
    engine->SetPaused(true);
    // Pausing while already paused is not passed on: two calls give one "running.pause".
    engine->SetPaused(true);
    // Parent was created without a parent, so this call changes nothing about where it stands. The
    // three calls from here to SetLayer leave two "moved" lines, and they arrive although the
    // engine is paused.
    parent.SetParent(nullptr);
    parent.SetParent(&SceneObject::Create("Elsewhere"));
    running.SetLayer(Layer::Named("UI"));
    engine->SetPaused(false);
    EXPECT_THAT(hooks, testing::ElementsAre("running.pause", "running.moved", "running.moved",
                                            "running.resume"));
}

TEST_F(HookOrderTest, RefsReadNullOnceTheirTargetIsDestroyed) {
    SceneObject& object = SceneObject::Create("Doomed");
    const Ref<SceneObject> ref = &object;
    const Ref<HookRecorder> component = &object.Add<HookRecorder>();
    int calls = 0;
    Event<> event;
    event.Subscribe(component.Get(), [&calls] { ++calls; });
    // Destruction takes effect at the end of the next frame, so the reference still holds right
    // after this call and reads null only once that frame has run.
    object.Destroy();
    EXPECT_TRUE(ref);
    engine->RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_THROW(ref->Name(), NullReference);
    event.Raise();
    EXPECT_EQ(calls, 0) << "a callback to a destroyed owner is dropped";
}

TEST_F(HookOrderTest, ScenesLoadAndUnloadSideBySide) {
    ASSERT_TRUE(
        LoadScene("First", R"({"objects": [{"name": "One", "HookRecorder": {"label": "1"}}]})"));
    ASSERT_TRUE(LoadScene("Second", R"({"objects": [{"name": "Two"}, {"name": "Three"}]})"));
    ASSERT_EQ(Scenes::Loaded().size(), 2u);
    EXPECT_EQ(Scenes::AllObjects().size(), 3u);
    // A new object goes into the scene that was loaded first, not the latest one. That matters for
    // the count at the end: 3 objects and Extra make 4, and unloading First takes One and Extra,
    // leaving 2.
    EXPECT_EQ(SceneObject::Create("Extra").GetScene().Name(), "First");

    hooks.clear();
    const SceneOperation unload = Scenes::Unload("First");
    EXPECT_FALSE(unload.IsDone());
    engine->RunFrame();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_FALSE(Scenes::Find("First"));
    EXPECT_THAT(hooks, testing::ElementsAre("1.frame", "1.late", "1.disable", "1.destroy"));
    EXPECT_EQ(Scenes::AllObjects().size(), 2u);
}

/// Loads a scene in a routine, keeping only the wait, as start-up code does.
class LoadWaiter : public Component {
public:
    Routine Load() {
        // The SceneOperation is a temporary that is gone at the end of this statement, so the wait
        // must keep alive by itself whatever it needs to learn that the load is done.
        auto loaded = Scenes::Load("Loaded").Completion();
        co_await loaded;
        done = true;
    }
    bool done = false;
};
VORLAN_COMPONENT(LoadWaiter);

TEST_F(HookOrderTest, AWaitForALoadOutlivesTheOperation) {
    WriteContent("scenes/Loaded.json", R"({"objects": [{"name": "Thing"}]})");
    LoadWaiter& loader = SceneObject::Create("Loader").Add<LoadWaiter>();
    loader.StartRoutine(loader.Load());
    RunFrames(3);
    EXPECT_TRUE(loader.done);
    EXPECT_TRUE(Scenes::Find("Loaded"));
}

TEST_F(HookOrderTest, ASceneThatDoesNotLoadLogsOneLineAndEndsWithNoScene) {
    Log::Capture log;
    // LoadScene also expects the operation to be done, so a failed load must finish like any other
    // instead of staying pending.
    EXPECT_FALSE(LoadScene("Missing"));
    EXPECT_FALSE(LoadScene("Broken", R"({"objects": [{"name": "Shelf", "Nonsense": {}}]})"));
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("scenes/Missing.json: no such file",
                                     "scenes/Broken.json: Shelf: unknown component 'Nonsense'"));
    // The broken scene leaves nothing half built behind.
    EXPECT_TRUE(Scenes::Loaded().empty());
}

} // namespace
} // namespace Vorlan::Testing
