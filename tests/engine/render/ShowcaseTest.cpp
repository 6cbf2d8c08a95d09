/*
 * Loads a fixed bakery scene from the JSON below, runs it for forty frames and draws it, holding
 * the triangle counts of a full picture within bounds. The fixture's constructor does the loading
 * and running, so the test body starts with a scene already in motion. The test draws at Medium
 * quality, records the time and triangle count of its second drawing as test properties, and
 * writes a picture only when an environment variable gives a path for it.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"

#include <chrono>
#include <cstdlib>

namespace Vorlan::Testing {
namespace {

/// A corner of a bakery built from the showcase models: a lit, shadowed, fogged look at what the
/// renderer makes of chunky toy shapes.
constexpr std::string_view CornerScene = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [2.6, 9.0, -5.6],
     "Camera": {"fieldOfView": 42, "farClipPlane": 80}},
    {"name": "Sun", "rotation": [52, -38, 0],
     "Light": {"color": "#fff1dc", "intensity": 0.8, "shadowDistance": 20}},
    {"name": "Air", "RenderSettings": {"fogStart": 14, "fogEnd": 40, "fogColor": "#ffe9d6",
      "ambientSky": "#c9d6ee", "ambientGround": "#c8a48a", "ambientIntensity": 0.62,
      "skyTop": "#8cc4f0", "skyHorizon": "#ffe9d6"}},
    {"name": "Floor", "MeshRenderer": {"model": "showcase/Floor", "isStatic": true}},
    {"name": "Walls", "MeshRenderer": {"model": "showcase/Walls", "isStatic": true}},
    {"name": "Counter", "position": [0.2, 0, 1.6], "MeshRenderer": {"model": "showcase/Counter", "isStatic": true}},
    {"name": "Oven", "position": [-3.3, 0, 3.5], "rotation": [0, 180, 0], "MeshRenderer": {"model": "showcase/Oven", "isStatic": true}},
    {"name": "Plant", "position": [3.7, 0, 3.7], "MeshRenderer": {"model": "showcase/Plant", "isStatic": true}},
    {"name": "Plant2", "position": [-3.9, 0, -2.6], "scale": 0.8, "MeshRenderer": {"model": "showcase/Plant", "isStatic": true}},
    {"name": "Baker", "position": [0.6, 0, 2.7], "rotation": [0, 180, 0],
     "MeshRenderer": {"model": "showcase/Baker"}, "Animator": {"clip": "Idle"}},
    {"name": "Customer", "position": [1.1, 0, -0.5], "rotation": [0, 215, 0],
     "MeshRenderer": {"model": "showcase/Baker", "colors": {"shirt": "strawberry", "apron": "strawberry",
       "trousers": "ink", "hair": "honey", "skin": "#f3c7a4"}},
     "Animator": {"clip": "Walk"},
     "children": [{"name": "Hat", "active": false}]}
,
    {"name": "Rug", "position": [0.4, 0, -0.6], "MeshRenderer": {"model": "showcase/Rug", "isStatic": true}},
    {"name": "Table", "position": [-2.2, 0, -0.9], "MeshRenderer": {"model": "showcase/Table", "isStatic": true}},
    {"name": "Stool", "position": [-2.9, 0, -1.3], "MeshRenderer": {"model": "showcase/Stool", "isStatic": true}},
    {"name": "Stool2", "position": [-1.5, 0, -1.5], "MeshRenderer": {"model": "showcase/Stool", "isStatic": true}},
    {"name": "Lamp", "position": [-1.0, 3.6, 1.5], "MeshRenderer": {"model": "showcase/Lamp", "isStatic": true, "castShadows": false}},
    {"name": "Menu", "position": [-2.2, 2.0, 4.46], "MeshRenderer": {"model": "showcase/Menu", "isStatic": true}},
    {"name": "Smoke", "position": [-3.65, 2.0, 3.3], "ParticleEmitter": {"effect": "Smoke", "playOnEnable": true}},
    {"name": "Confetti", "position": [1.8, 0.3, 0.4], "ParticleEmitter": {"effect": "Confetti", "playOnEnable": true}},
    {"name": "Sparkle", "position": [-0.85, 1.6, 1.65], "ParticleEmitter": {"effect": "Sparkle", "playOnEnable": true}}
]})";

class ShowcaseTest : public RenderFixture {
protected:
    ShowcaseTest() {
        // This size is repeated as 540 by 960 in the WritePng call below, so change both together.
        display.Resize({540, 960});
        LoadScene("Corner", CornerScene);
        // The main camera is the one in the scene, so this has to come after LoadScene. The scene
        // gives the camera a position but no rotation; its direction is set here.
        Camera::Main()->Object().LookAt({-0.9f, 0.4f, 1.6f});
        // Long enough for smoke to rise and confetti to fly, mid-stride.
        RunFrames(40);
    }
};

TEST_F(ShowcaseTest, DrawsTheBakeryCornerWithShadowsAndSky) {
    Renderer::Get().SetQuality(Renderer::Medium);
    Draw();
    // The clock starts after one complete drawing, so the time is that of a repeated frame and
    // leaves out what only the first one has to do. It is recorded but not compared with a limit,
    // so a slow machine does not fail the test.
    const auto start = std::chrono::steady_clock::now();
    Draw();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Read before the quality changes further down, so the limits apply to Medium only.
    const RenderStats stats = Renderer::Get().Stats();
    RecordProperty("frameMilliseconds", std::to_string(milliseconds));
    RecordProperty("triangles", std::to_string(stats.triangles));
    EXPECT_GT(stats.triangles, 5000);
    EXPECT_LT(stats.triangles, 35000);
    // The second frame reuses the static shadow and draws only the two characters into it.
    EXPECT_GT(stats.shadowTriangles, 0);
    // The limit is well below what the whole scene may draw, so static models redrawn into the
    // shadow each frame are likely to show up here.
    EXPECT_LT(stats.shadowTriangles, 6000);

    // The picture to look at is the High one, with smoothed edges.
    if (const char* path = std::getenv("VORLAN_SHOWCASE_PNG")) {
        // Only the presence of VORLAN_SHOWCASE_LOW counts, not its value: setting it to 0 still
        // selects Low.
        Renderer::Get().SetQuality(std::getenv("VORLAN_SHOWCASE_LOW") ? Renderer::Low
                                                                      : Renderer::High);
        // The quality has just changed, so the scene is drawn again before the picture is written.
        Draw();
        EXPECT_TRUE(WritePng(path, 540, 960, pixels));
    }
}

} // namespace
} // namespace Vorlan::Testing
