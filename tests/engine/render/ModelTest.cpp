/*
 * Reads models from JSON text and checks the meshes, node poses and error messages that come of
 * it, then the measure of size on screen. The shape cases share one parameterised test, which puts
 * each through the same checks of facing and size, for the full mesh and for its coarse copy.
 */
#include "engine/render/Model.h"
#include "engine/render/PixelsAcross.h"

#include <gtest/gtest.h>

namespace Vorlan::Testing {
namespace {

// A misspelt field comes out of here as a JsonError, so a slip in a test's own JSON fails loudly
// too.
Model Read(std::string_view text) {
    Model model;
    model.Read(Json::Parse(text), ReadContext{.strict = true});
    return model;
}

struct ShapeCase {
    // The JSON of a single part, set into a model's "parts" list as it stands. The facing check
    // also searches it for the word "torus".
    const char* part;
    Vector3 size; ///< The bounds that the shape must fill.
};

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

// A triangle faces out when its normal points the same way as the line from the shape's middle to
// the triangle. That holds for convex shapes, whose average vertex lies inside them; the torus
// needs a reference point of its own.
void ExpectFacesOutAndFills(const Mesh& mesh, const ShapeCase& shape) {
    ASSERT_GT(mesh.TriangleCount(), 0);
    Vector3 centre;
    for (const Vertex& vertex : mesh.vertices)
        centre += vertex.position / float(mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position;
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vector3 outward = Cross(b - a, c - a);
        // A torus's inner faces look towards its hole, away from the ring's circle instead.
        Vector3 from = centre;
        if (std::string_view(shape.part).find("torus") != std::string_view::npos) {
            const Vector3 middle = (a + b + c) / 3;
            // The nearest point on the circle that runs through the middle of the tube. Its radius
            // belongs to the one torus case: half of size 1 less half of tube 0.25 is 0.375, so a
            // torus of other measures would need another number.
            from = Vector3(middle.x, 0, middle.z).Normalized() * 0.375f;
        }
        // A triangle without area has a zero normal and fails as well. The assertion leaves the
        // function at the first bad triangle, before the size is looked at.
        ASSERT_GT(Dot(outward, (a + b + c) / 3 - from), 0) << "triangle " << i / 3 << " faces in";
    }
    const Vector3 size = mesh.GetBounds().Size();
    EXPECT_NEAR(size.x, shape.size.x, 0.02f);
    EXPECT_NEAR(size.y, shape.size.y, 0.02f);
    EXPECT_NEAR(size.z, shape.size.z, 0.02f);
}

// Every triangle must face out, or the renderer culls the side that should be seen; and the shape
// must fill the size it was given, or models come out the wrong size. So must its coarse copy,
// which must be cheaper, or the shape has none.
TEST_P(ShapeTest, FacesOutAndFillsItsSize) {
    const ShapeCase& shape = GetParam();
    const Model model = Read(std::string(R"({"parts": [)") + shape.part + "]}");
    const Mesh& whole = *model.RootMesh();
    if (whole.coarse) {
        EXPECT_LT(whole.coarse->TriangleCount(), whole.TriangleCount());
        // The limit itself still gets the full mesh; one pixel less gets the coarse one.
        EXPECT_EQ(&whole.AtSize(Mesh::CoarseBelowPixels - 1), whole.coarse.get());
    }
    EXPECT_EQ(&whole.AtSize(Mesh::CoarseBelowPixels), &whole);
    // Zero pixels is below the limit, so this picks the coarse copy where there is one.
    for (const Mesh* level : {&whole, &whole.AtSize(0)})
        ExpectFacesOutAndFills(*level, shape);
}

// A single number for the size stands for all three axes. The torus takes its height from the tube
// instead: size 1 with tube 0.25 fills 1 by 0.25 by 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    testing::Values(
        ShapeCase{R"({"shape": "box", "size": [1, 2, 3]})", {1, 2, 3}},
        ShapeCase{R"({"shape": "roundedBox", "size": [1, 0.5, 2], "bevel": 0.2})", {1, 0.5, 2}},
        ShapeCase{R"({"shape": "roundedBox", "size": 1, "segments": 3})", {1, 1, 1}},
        ShapeCase{R"({"shape": "roundedBox", "size": [0.4, 0.1, 0.3], "bevel": 0.03})",
                  {0.4, 0.1, 0.3}},
        ShapeCase{R"({"shape": "cylinder", "size": [1, 2, 1]})", {1, 2, 1}},
        ShapeCase{R"({"shape": "cylinder", "size": 1, "topScale": 0.5})", {1, 1, 1}},
        ShapeCase{R"({"shape": "cone", "size": [2, 1, 2]})", {2, 1, 2}},
        ShapeCase{R"({"shape": "sphere", "size": 1, "segments": 16})", {1, 1, 1}},
        ShapeCase{R"({"shape": "hemisphere", "size": [1, 0.5, 1]})", {1, 0.5, 1}},
        ShapeCase{R"({"shape": "capsule", "size": [0.5, 2, 0.5]})", {0.5, 2, 0.5}},
        ShapeCase{R"({"shape": "torus", "size": 1, "tube": 0.25, "segments": 24})", {1, 0.25, 1}},
        ShapeCase{R"({"shape": "wedge", "size": [1, 1, 2]})", {1, 1, 2}},
        ShapeCase{R"({"shape": "sphere", "size": 1, "smooth": true})", {1, 1, 1}}));

TEST(ModelTest, PosesPartsAndBuildsOneMeshPerNode) {
    const Model model = Read(R"({
        "parts": [{"size": [1, 0.2, 1], "position": [0, 0.1, 0]}],
        "nodes": [
            {"name": "Body", "position": [0, 1, 0], "parts": [{"shape": "sphere"}, {"size": 0.1}]},
            {"name": "Arm", "parent": "Body", "position": [0.5, 0, 0], "rotation": [0, 0, 90],
             "parts": [{"size": [0.1, 1, 0.1], "position": [0, -0.5, 0], "slot": "shirt"}]},
            {"name": "Empty", "parent": "Arm"}
        ]})");
    ASSERT_EQ(model.Nodes().size(), 3u);
    // Parents are given as indices into the node list, in which the model's own root parts do not
    // count.
    EXPECT_EQ(model.Nodes()[1].parent, 0);
    EXPECT_EQ(model.FindNode("Arm"), 1);
    // A node without parts has no mesh at all, so code that walks the nodes must expect null.
    EXPECT_EQ(model.Nodes()[2].mesh, nullptr);
    EXPECT_EQ(model.SlotNames(), std::vector<std::string>{"shirt"});
    // Slots on vertices are numbered one higher than the places in SlotNames: "shirt" is name 0
    // and slot 1.
    EXPECT_EQ(model.Nodes()[1].mesh->vertices.front().slot, 1u);
    // The arm turns 90 degrees about z at (0.5, 1, 0), so it reaches out along +x to 1.5.
    const Bounds bounds = model.GetBounds();
    EXPECT_NEAR(bounds.max.x, 1.5f, 0.01f);
    // The slab's centre at 0.1 less half its height of 0.2 gives the lowest point, 0. The highest
    // is the top of the sphere, at 1 plus half its default size of 1.
    EXPECT_NEAR(bounds.min.y, 0, 0.01f);
    EXPECT_NEAR(bounds.max.y, 1.5f, 0.01f);
}

TEST(ModelTest, RejectsMistakesNamingWhere) {
    // Each case pairs a faulty model with a fragment that its error message must contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "blob"}]})", "part 0: unknown shape \"blob\""},
        {R"({"parts": [{"sise": 1}]})", "sise"},
        {R"({"nodes": [{"name": "Arm", "parent": "Body"}]})", "\"Body\" is not a node above it"},
        {R"({"nodes": [{"name": "A"}, {"name": "A"}]})", "two nodes"},
        {R"({"nodes": [{"parts": []}]})", "a node needs a name"},
        {R"({"part": []})", "unknown field \"part\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            Read(text);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << text << " was read";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// A model's level of detail follows what it spans on screen: nearer or on a taller view is larger,
// and an orthographic view does not shrink with distance.
TEST(ModelTest, MeasuresPixelsAcrossAView) {
    const glm::mat4 perspective = glm::perspectiveLH_NO(Radians(60), 540.f / 960.f, 0.3f, 100.f);
    // The distance from eye to screen in pixels: half of 960 over tan 30° is about 831. Size 1 at
    // distance 10 then spans about 83 pixels, and size 2 at distance 5 four times that.
    const float focal = 480 / std::tan(Radians(30));
    EXPECT_NEAR(PixelsAcross(perspective, 960, 1, 10), focal / 10, 0.1f);
    EXPECT_NEAR(PixelsAcross(perspective, 960, 2, 5), 4 * focal / 10, 0.1f);
    EXPECT_NEAR(PixelsAcross(perspective, 1920, 1, 10), 2 * focal / 10, 0.1f);
    const glm::mat4 orthographic = glm::orthoLH_NO(-2.8125f, 2.8125f, -5.f, 5.f, 0.3f, 100.f);
    // This view is 10 units high on 960 pixels, which makes 96 pixels for one unit at whatever
    // distance.
    EXPECT_NEAR(PixelsAcross(orthographic, 960, 1, 10), 96, 0.1f);
    EXPECT_NEAR(PixelsAcross(orthographic, 960, 1, 50), 96, 0.1f);
}

} // namespace
} // namespace Vorlan::Testing
