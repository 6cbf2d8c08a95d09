#include "engine/animation/Clip.h"
#include "engine/content/Assets.h"
#include "engine/render/Effect.h"
#include "engine/render/Model.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

class ShippedAssetsTest : public EngineFixture {};

/// Every model, clip and effect that ships loads, so a typo in one fails here and not in play.
TEST_F(ShippedAssetsTest, EveryModelClipAndEffectLoads) {
    const AssetKind* kinds[] = {&Model::Kind, &Clip::Kind, &Effect::Kind};
    for (const AssetKind* kind : kinds) {
        const std::vector<std::string> names = Assets::Get().Names(*kind);
        EXPECT_FALSE(names.empty()) << kind->folder;
        for (const std::string& name : names)
            EXPECT_NO_THROW(Assets::Get().Load(*kind, name)) << kind->folder << "/" << name;
    }
    // Characters need the nodes that the clips move.
    const Model& baker = Assets::Load<Model>("showcase/Baker");
    for (const auto& [node, track] : Assets::Load<Clip>("Walk").tracks)
        EXPECT_GE(baker.FindNode(node), 0) << node;
}

/// The triangles of a model's meshes at one level of detail.
int Triangles(const Model& model, float pixels) {
    int count = model.RootMesh() ? model.RootMesh()->AtSize(pixels).TriangleCount() : 0;
    for (const Model::Node& node : model.Nodes())
        count += node.mesh ? node.mesh->AtSize(pixels).TriangleCount() : 0;
    return count;
}

// Forty characters stand in view in a full store, where one is 70 to 130 pixels across: they
// must not take the frame's whole budget of 35,000 triangles, though the bakers' preview shows
// one in full.
TEST_F(ShippedAssetsTest, CharactersAreCheapSmallAndWholeUpClose) {
    const Model& baker = Assets::Load<Model>("showcase/Baker");
    const int whole = Triangles(baker, Mesh::CoarseBelowPixels);
    const int small = Triangles(baker, 0);
    EXPECT_GT(whole, 1000);
    EXPECT_LT(small, 450);
}

} // namespace
} // namespace Vorlan::Testing
