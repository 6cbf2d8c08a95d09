#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

class TrailAndShakeTest : public EngineFixture {
protected:
    TrailAndShakeTest() {
        LoadScene("Moving", R"({"objects": [
            {"name": "Cart", "TrailRenderer": {"time": 0.25, "minVertexDistance": 0.1}},
            {"name": "Camera", "position": [0, 5, -5], "Camera": {}},
            {"name": "Shaky", "Camera": {}, "CameraShake": {"amplitude": 2}}]})");
        cart = Scenes::Find("Moving")->Roots()[0];
        camera = Scenes::Find("Moving")->Roots()[1];
    }

    SceneObject* cart;
    SceneObject* camera;
};

TEST_F(TrailAndShakeTest, TrailLeavesPointsAsItMovesAndForgetsOldOnes) {
    for (int i = 1; i <= 10; ++i) {
        cart->SetPosition({0.05f * float(i), 0, 0});
        RunFrames(1);
    }
    // Every other frame moved it a tenth of a metre from the last point.
    const auto& points = cart->Get<TrailRenderer>()->Points();
    EXPECT_GE(points.size(), 5u);
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_GE(Distance(points[i].position, points[i - 1].position), 0.1f - 1e-4f);
    RunFrames(20); // standing still for a third of a second: only where it stands is left
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points.front().position, cart->Position());
}

TEST_F(TrailAndShakeTest, ShakeMovesOnlyThePictureAndFadesOut) {
    // The first camera has no shake of its own, and gets one.
    CameraShake::ShakeAll(1, 0.3f);
    ASSERT_TRUE(camera->Get<CameraShake>());
    RunFrames(3);
    const Camera& view = *camera->Get<Camera>();
    EXPECT_GT(view.renderOffset.Length(), 0.001f);
    EXPECT_EQ(camera->Position(), Vector3(0, 5, -5));
    EXPECT_NE(view.DrawnPosition(), camera->Position());
    RunFrames(30);
    EXPECT_FALSE(camera->Get<CameraShake>()->IsShaking());
    EXPECT_EQ(view.DrawnPosition(), camera->Position());
}

} // namespace
} // namespace Vorlan::Testing
