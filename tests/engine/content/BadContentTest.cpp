/*
 * Pins down the messages that broken content produces. One parameterised test wraps a fragment of
 * JSON in a scene, loads it and compares the logged errors with one expected line, which gives the
 * file, then the object's path and the component or field where there is one. Two further tests
 * cover configs loaded through Assets and a check over a whole content directory. Messages are
 * compared whole, so rewording one in the engine means changing it here too.
 */
#include "engine/content/ConfigAsset.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentProbe.h"
#include "engine/scene/EngineFixture.h"

#include <gmock/gmock.h>

namespace Vorlan::Testing {
namespace {

/// A config with one field, for the config tests.
class ContentProbeConfig : public ConfigAsset {
public:
    // The name given here is the key the JSON has to use: "speed" sets the value, while "sped" in
    // the last test is reported as an unknown field.
    void Describe(Fields& fields) override { fields("speed", speed); }
    float speed = 1;
};
VORLAN_CONFIG(ContentProbeConfig);

struct BadScene {
    // Text put between the brackets of the scene's objects array, so it may hold several objects
    // separated by commas, or break off inside a string.
    const char* objects;
    const char* error;
};

class BadContentTest : public EngineFixture, public testing::WithParamInterface<BadScene> {};

TEST_P(BadContentTest, FailsWithOneLineNamingTheFileTheObjectAndTheField) {
    // Two cases build on this template. It declares no parameters and its one child is called
    // Child, so passing 'size' or overriding 'Lid' has to fail.
    WriteContent("templates/test/Plain.json",
                 R"({"name": "Plain", "ContentProbe": {}, "children": [{"name": "Child"}]})");
    Log::Capture log;
    EXPECT_FALSE(LoadScene("Bad", std::string(R"({"objects": [)") + GetParam().objects + "]}"));
    // ElementsAre with one entry also fails on a second error, so one mistake must not set off
    // follow-up messages.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(GetParam().error));
    // A scene that fails to load must not stay behind among the loaded ones.
    EXPECT_TRUE(Scenes::Loaded().empty());
}

// In the last case the open string swallows the closing brackets. The full text is 13 characters
// of prefix, 53 of fragment and 2 of suffix, 68 in all, and the parser reports the end of input
// one past that, at column 69. Changing the wrapper text in the test body shifts this number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    testing::Values(
        BadScene{R"({"name": "Shelf", "ContentProbe": {"nope": 1}})",
                 "scenes/Bad.json: Shelf: ContentProbe: unknown field 'nope'"},
        BadScene{R"({"name": "Shelf", "Prob": {}})",
                 "scenes/Bad.json: Shelf: unknown component 'Prob'"},
        BadScene{R"({"name": "Shelf", "colour": "red"})",
                 "scenes/Bad.json: Shelf: unknown key 'colour'"},
        BadScene{
            R"({"name": "Room", "children": [{"name": "Shelf", "ContentProbe": {"target": "Nowhere"}}]})",
            "scenes/Bad.json: Room/Shelf: ContentProbe: target: no object 'Nowhere' here"},
        BadScene{R"({"name": "Shelf", "ContentProbe": {"other": "Plain"}}, {"name": "Plain"})",
                 "scenes/Bad.json: Shelf: ContentProbe: other: 'Plain' has no ContentProbe"},
        BadScene{
            R"({"name": "Shelf", "ContentProbe": {"click": "ContentProbe.Nope"}})",
            "scenes/Bad.json: Shelf: ContentProbe: click: ContentProbe has no operation 'Nope'"},
        BadScene{R"({"name": "Shelf", "ContentProbe": {"color": "mauve"}})",
                 "scenes/Bad.json: Shelf: ContentProbe: color: unknown colour 'mauve'"},
        BadScene{R"({"name": "Shelf", "layer": "Attic"})",
                 "scenes/Bad.json: Shelf: layer: unknown layer 'Attic'"},
        BadScene{
            R"({"name": "Shelf", "ContentProbe": {"prefab": "test/Gone"}})",
            "scenes/Bad.json: Shelf: ContentProbe: prefab: templates/test/Gone.json: no such file"},
        BadScene{R"({"name": "Shelf", "template": "test/Plain", "with": {"size": 2}})",
                 "scenes/Bad.json: Shelf: template 'test/Plain': with: unknown parameter 'size'"},
        BadScene{R"({"name": "Shelf", "template": "test/Plain", "overrides": {"Lid": {}}})",
                 "scenes/Bad.json: Shelf: overrides: template 'test/Plain' has no object 'Lid'"},
        BadScene{R"({"name": "Shelf", "ContentProbe": {"text": "unclosed})",
                 "scenes/Bad.json: parse error at line 1, column 69: syntax error while parsing "
                 "value - invalid string: missing closing quote"}));

TEST_F(EngineFixture, ConfigsAreNamedByTheirTypeAndLoadedOnce) {
    // 2.5 differs from the field's default of 1, so the check below can't pass unless the file was
    // read.
    WriteContent("config/ContentProbe.json", R"({"type": "ContentProbeConfig", "speed": 2.5})");
    WriteContent("config/Untyped.json", R"({"speed": 2.5})");
    const auto& config = Assets::Load<ContentProbeConfig>("ContentProbe");
    EXPECT_FLOAT_EQ(config.speed, 2.5f);
    EXPECT_EQ(config.AssetName(), "ContentProbe");
    // The same address, even when asked for by the base type, shows that the second load returned
    // the object already held.
    EXPECT_EQ(&Assets::Load<ConfigAsset>("ContentProbe"), &config);
    EXPECT_THROW(Assets::Load<ConfigAsset>("Untyped"), ContentError);
    EXPECT_THROW(Assets::Load<ConfigAsset>("../ContentProbe"), ContentError) << "stays in content";
}

TEST(ContentCheck, ReportsEveryBadFileOnce) {
    // Declared before the engine and so destroyed after it: the directories outlive the engine
    // that uses them.
    Files::TemporaryDirectory content, data;
    // The engine below is given the temporary directory as its one content directory, so the layer
    // and palette files are copied there from the real content first.
    for (const char* file : {"engine/layers.json", "engine/palette.json"})
        ASSERT_TRUE(Files::Write(content.Path() + "/" + file,
                                 *Files::Read(Files::ContentDirectory() + "/" + file)));
    Files::Write(content.Path() + "/config/Good.json", R"({"type": "ContentProbeConfig"})");
    Files::Write(content.Path() + "/config/Bad.json",
                 R"({"type": "ContentProbeConfig", "sped": 1})");
    Files::Write(content.Path() + "/templates/Bad.json",
                 R"({"name": "T", "ContentProbe": {"x": 1}})");
    Files::Write(content.Path() + "/scenes/Bad.json",
                 R"({"objects": [{"ContentProbe": {"y": 1}}]})");
    Files::Write(content.Path() + "/scenes/Good.json", R"({"objects": [{"template": "Good"}]})");
    Files::Write(content.Path() + "/templates/Good.json", R"({"ContentProbe": {"text": "fine"}})");
    Engine engine({.contentDirectories = {content.Path()}, .dataDirectory = data.Path()});
    // Order is left open, but the set is exact: the good files add no line and each bad one adds a
    // single line. The object in the bad scene has no name and is reported as "Object".
    EXPECT_THAT(CheckAllContent(), testing::UnorderedElementsAre(
                                       "config/Bad.json: unknown field 'sped'",
                                       "templates/Bad.json: T: ContentProbe: unknown field 'x'",
                                       "scenes/Bad.json: Object: ContentProbe: unknown field 'y'"));
}

} // namespace
} // namespace Vorlan::Testing
