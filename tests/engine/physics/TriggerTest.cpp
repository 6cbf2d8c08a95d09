/*
 * Checks when trigger hooks are called, on whom and in what order. Recorder components write a
 * line for each call, the world is stepped by hand, and the lines are compared exactly, so an
 * extra or missing call fails a test as surely as a wrong one. Taking a recorder's lines also
 * clears them, so each expectation covers just the steps since the last take. Most movers are
 * kinematic: they stay where the test puts them, yet have the body that a pair needs in order to
 * be told.
 */
#include "engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsFixture {};

/// Each answers one trigger call and leaves the others to the defaults.
struct EnterRecorder : Component {
    std::vector<std::string> lines;
    void OnTriggerEnter(Collider& other) override { lines.push_back(other.Object().Name()); }
};
struct StayRecorder : Component {
    std::vector<std::string> lines;
    void OnTriggerStay(Collider& other) override { lines.push_back(other.Object().Name()); }
};
struct ExitRecorder : Component {
    std::vector<std::string> lines;
    void OnTriggerExit(Collider& other) override { lines.push_back(other.Object().Name()); }
};

TEST_F(TriggerTest, AKinematicBodyAndAStaticTriggerTellBothSidesOnEveryStep) {
    // The body's collider sits on a child, so the body's own object is told as well.
    SceneObject& zone = Make("Zone", {0, 0, 0});
    Box(zone, {2, 2, 2}, true);
    auto& zoneLog = zone.Add<PhysicsRecorder>();
    SceneObject& mover = Make("Mover", {5, 0, 0});
    Body(mover, true);
    auto& moverLog = mover.Add<PhysicsRecorder>();
    SceneObject& feet = Make("Feet", {5, 0, 0}, &mover);
    Sphere(feet, 0.5f);
    auto& feetLog = feet.Add<PhysicsRecorder>();

    // Feet spans x from 4.5 to 5.5 and the zone ends at 1, so nothing touches yet.
    Steps(1);
    EXPECT_THAT(zoneLog.Take(), IsEmpty());

    // Moving the parent carries Feet along, to a span from 0 to 1 inside the zone.
    mover.SetPosition({0.5f, 0, 0});
    Steps(1);
    // The first step of contact gives both an enter and a stay. The zone hears the name of the
    // collider's object, Feet, and not that of the body's object, Mover.
    EXPECT_THAT(zoneLog.Take(), ElementsAre("enter Feet", "stay Feet"));
    EXPECT_THAT(feetLog.Take(), ElementsAre("enter Zone", "stay Zone"));
    EXPECT_THAT(moverLog.Take(), ElementsAre("enter Zone", "stay Zone"));

    Steps(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("stay Feet", "stay Feet"));
    EXPECT_THAT(moverLog.Take(), ElementsAre("stay Zone", "stay Zone"));

    mover.SetPosition({5, 0, 0});
    Steps(1);
    // The step that finds the pair apart gives an exit and no further stay.
    EXPECT_THAT(zoneLog.Take(), ElementsAre("exit Feet"));
    EXPECT_THAT(moverLog.Take(), ElementsAre("exit Zone"));
}

TEST_F(TriggerTest, AComponentThatLeavesSomeCallsBeIsStillToldTheOnesItAnswers) {
    // Each leaves two of the three calls to the default, which the physics then stops making;
    // the one it answers goes on through every pass, the second stay and exit included.
    SceneObject& zone = Make("Zone", {0, 0, 0});
    Box(zone, {2, 2, 2}, true);
    auto& enters = zone.Add<EnterRecorder>();
    auto& stays = zone.Add<StayRecorder>();
    auto& exits = zone.Add<ExitRecorder>();
    SceneObject& mover = Make("Mover", {0.5f, 0, 0});
    Body(mover, true);
    Sphere(mover, 0.5f);

    // In each pass the first step gives an enter and a stay, the second a stay and the third an
    // exit. Two passes therefore make two enters, four stays and two exits.
    for (int pass = 0; pass < 2; ++pass) {
        mover.SetPosition({0.5f, 0, 0});
        Steps(2);
        mover.SetPosition({5, 0, 0});
        Steps(1);
    }
    EXPECT_THAT(enters.lines, ElementsAre("Mover", "Mover"));
    EXPECT_THAT(stays.lines, ElementsAre("Mover", "Mover", "Mover", "Mover"));
    EXPECT_THAT(exits.lines, ElementsAre("Mover", "Mover"));
}

TEST_F(TriggerTest, ShapesTouchExactlyNotByTheirBoundingBoxes) {
    // A ball of 1 m at the origin, and shapes just inside or just outside its reach, all of
    // which overlap its bounding box.
    struct Case {
        const char* name;
        Vector3 position;
        float turn; // degrees about y
        bool touching;
    };
    // The zone's radius is 1, so a shape touches when its nearest point is closer than that.
    // BoxCorner's nearest corner is at (0.8, 0.8), about 1.13 away. At x = 1.6 a unit box comes as
    // near as 1.1 when square, but about 0.89 when turned by 45 degrees, as its half diagonal is
    // 0.71. The capsules reach 0.25 sideways and 1 along y, so CapsuleSide comes to 0.95 and
    // CapsuleAbove only to 1.1.
    const Case cases[] = {
        {"BoxCorner", {0.9f, 0.9f, 0}, 0, false}, {"BoxFace", {1.45f, 0, 0}, 0, true},
        {"TurnedBox", {1.6f, 0, 0}, 45, true},    {"SquareBox", {1.6f, 0, 0}, 0, false},
        {"CapsuleSide", {1.2f, 0, 0}, 0, true},   {"CapsuleBeside", {1.3f, 0, 0}, 0, false},
        {"CapsuleEnd", {0, 1.9f, 0}, 0, true},    {"CapsuleAbove", {0, 2.1f, 0}, 0, false},
        {"Ball", {1.45f, 0, 0}, 0, true},         {"BallAway", {1.55f, 0, 0}, 0, false},
    };
    SceneObject& zone = Make("Zone", {0, 0, 0});
    Sphere(zone, 1, true);
    auto& log = zone.Add<PhysicsRecorder>();
    for (const Case& c : cases) {
        SceneObject& shape = Make(c.name, c.position);
        shape.SetRotation(Quaternion::Euler({0, c.turn, 0}));
        // Without a body the shape would be static, and a static solid in a static trigger is not
        // told.
        Body(shape, true);
        const std::string name = c.name;
        // The start of the name picks the collider, so a new case has to be named after its shape.
        // Names that begin with neither Capsule nor Ball get a box: a small one for BoxCorner, a
        // unit cube otherwise.
        if (name.starts_with("Capsule")) {
            CapsuleCollider& capsule = shape.Add<CapsuleCollider>();
            capsule.radius = 0.25f;
            capsule.height = 2;
        } else if (name.starts_with("Ball")) {
            Sphere(shape, 0.5f);
        } else {
            Box(shape, name == "BoxCorner" ? Vector3(0.2f, 0.2f, 0.2f) : Vector3::One);
        }
        Steps(1);
        const std::vector<std::string> told = log.Take();
        EXPECT_EQ(!told.empty(), c.touching) << c.name;
        // The shape has to leave before the next case. The extra step lets its exit come now and
        // the take throws it away; otherwise that line would make the next case look as if it
        // touched.
        shape.SetActive(false);
        Steps(1);
        log.Take();
    }
}

struct PairCase {
    const char* name;
    // moverKinematic counts only when moverHasBody is set.
    bool moverHasBody, moverKinematic, moverTrigger, otherTrigger;
    const char* moverLayer;
    // Holds for both sides at once: either each hears an enter and a stay, or neither hears
    // anything.
    bool told;
};

// gtest finds this by its name and signature, and prints the case's name in place of its raw
// bytes.
void PrintTo(const PairCase& pair, std::ostream* out) { *out << pair.name; }

class TriggerPairTest : public PhysicsFixture, public testing::WithParamInterface<PairCase> {};

// The other object never has a body and is always on the Character layer. The mover's ball spans x
// from 0 to 1 inside a box from -1 to 1, so the shapes overlap in each case, and only the kinds
// and the layers decide whether the pair is told.
TEST_P(TriggerPairTest, MeetsAsTheKindsAndTheLayerMatrixSay) {
    const PairCase& c = GetParam();
    SceneObject& other = Make("Other", {0, 0, 0});
    other.SetLayer(Layer::Named("Character"));
    Box(other, {2, 2, 2}, c.otherTrigger);
    auto& otherLog = other.Add<PhysicsRecorder>();
    SceneObject& mover = Make("Mover", {0.5f, 0, 0});
    mover.SetLayer(Layer::Named(c.moverLayer));
    if (c.moverHasBody)
        Body(mover, c.moverKinematic, false);
    Sphere(mover, 0.5f, c.moverTrigger);
    auto& moverLog = mover.Add<PhysicsRecorder>();
    Steps(1);
    // Both stay empty when the pair is not to be told, so the comparisons below also prove
    // silence.
    std::vector<std::string> toldOther, toldMover;
    if (c.told) {
        toldOther = {"enter Mover", "stay Mover"};
        toldMover = {"enter Other", "stay Other"};
    }
    EXPECT_EQ(otherLog.Take(), toldOther);
    EXPECT_EQ(moverLog.Take(), toldMover);
}

// The last function turns each name into part of a test's name, so names must be unique and free
// of spaces and punctuation. Between two objects on the Character layer, trigger against trigger
// is silent while trigger against solid is told.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairTest,
    testing::Values(
        PairCase{"KinematicSolidInStaticTrigger", true, true, false, true, "Default", true},
        PairCase{"KinematicTriggerOverStaticSolid", true, true, true, false, "Default", true},
        PairCase{"KinematicTriggerInStaticTrigger", true, true, true, true, "Default", true},
        PairCase{"DynamicTriggerInStaticTrigger", true, false, true, true, "Default", true},
        PairCase{"StaticSolidInStaticTrigger", false, false, false, true, "Default", false},
        PairCase{"IgnoredLayers", true, true, true, true, "CharacterNoCollide", false},
        // Two characters' magnets pass each other, and each still meets the other's body.
        PairCase{"TriggersOfIgnoredTriggerLayers", true, true, true, true, "Character", false},
        PairCase{"TriggerOverSolidOfIgnoredTriggerLayers", true, true, true, false, "Character",
                 true}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, ADisabledColliderLeavesAndADestroyedOneIsForgotten) {
    SceneObject& zone = Make("Zone", {0, 0, 0});
    Box(zone, {2, 2, 2}, true);
    auto& log = zone.Add<PhysicsRecorder>();
    SceneObject& item = Make("Item", {0, 0, 0});
    Body(item, true);
    SphereCollider& itemShape = Sphere(item, 0.3f);
    SceneObject& other = Make("Other", {0.2f, 0, 0});
    Body(other, true);
    Sphere(other, 0.3f);
    Steps(1);
    EXPECT_THAT(log.Take(), ElementsAre("enter Item", "stay Item", "enter Other", "stay Other"));

    // Disabling a collider counts as leaving: the zone gets an exit on the next step, though
    // nothing has moved.
    itemShape.SetEnabled(false);
    Steps(1);
    EXPECT_THAT(log.Take(), ElementsAre("exit Item", "stay Other"));
    other.Destroy();
    RunFrames(1); // destroys Other at the end of the frame
    // Drops whatever the frame itself told, so that the next step alone shows that nothing more is
    // heard of Other.
    log.Take();
    Steps(1);
    EXPECT_THAT(log.Take(), IsEmpty());
    // Item has not moved, but coming back counts as a new contact and starts with an enter.
    itemShape.SetEnabled(true);
    Steps(1);
    EXPECT_THAT(log.Take(), ElementsAre("enter Item", "stay Item"));
}

TEST_F(TriggerTest, AHookMayDestroyWhatItIsToldAbout) {
    /// Takes the first item that comes near, as a character picks up goods.
    class Collector : public Component {
    public:
        void OnTriggerEnter(Collider& other) override { other.Object().Destroy(); }
    };
    SceneObject& zone = Make("Zone", {0, 0, 0});
    Sphere(zone, 1, true);
    zone.Add<Collector>();
    // The balls lie at x = 0, 0.1 and 0.2, all within the zone from the start, so hooks destroy
    // objects while other pairs are still waiting to be told.
    for (int i = 0; i < 3; ++i) {
        SceneObject& item = Make("Item", {0.1f * float(i), 0, 0});
        Body(item, true);
        Sphere(item, 0.2f);
    }
    // Whole frames and not bare steps, because destroyed objects go at the end of a frame.
    for (int i = 0; i < 3; ++i)
        RunFrames(1);
    // The items were made without a parent and so were roots too; only the zone may be left.
    EXPECT_EQ(zone.GetScene().Roots().size(), 1u);
}

} // namespace
} // namespace Vorlan::Testing
