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

} // namespace
} // namespace Vorlan::Testing
