#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSettings.h"

#include <functional>

namespace Vorlan::Testing {
namespace {

/// A camera looking straight down at a grey floor with a turned red box on it, lit from +z's
/// side of overhead, and a far-off marker under the floor, near the end of the camera's reach.
constexpr std::string_view TableScene = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 6, 0], "rotation": [90, 0, 0],
     "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#000000", "fieldOfView": 60,
                "farClipPlane": 20}},
    {"name": "Sun", "rotation": [50, 0, 0], "Light": {"intensity": 1, "shadowStrength": 1, "shadowDistance": 20}},
    {"name": "Air", "RenderSettings": {"fog": false, "ambientIntensity": 0.3}},
    {"name": "Floor", "MeshRenderer": {"model": "test/Floor", "isStatic": true}},
    {"name": "Box", "position": [0, 1, 0], "rotation": [0, 30, 0], "MeshRenderer": {"model": "test/Box", "isStatic": true}},
    {"name": "Far", "position": [0, -8, 0], "MeshRenderer": {"model": "test/Box"}},
    {"name": "Probe", "position": [0, 30, 0], "rotation": [90, 0, 0],
     "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#00ff00", "fieldOfView": 30,
                "targetTexture": {"width": 32, "height": 16}}}
]})";

class RenderTest : public RenderFixture {
protected:
    RenderTest() {
        WriteContent("models/test/Floor.json",
                     R"({"parts": [{"size": [40, 0.2, 40], "position": [0, -0.1, 0],
                                    "color": "#c0c0c0"}]})");
        WriteContent("models/test/Box.json",
                     R"({"parts": [{"size": 2, "color": "#ff2020", "slot": "paint"}]})");
        scene = LoadScene("Table", TableScene);
    }

    SceneObject& Root(std::string_view name) {
        for (SceneObject* root : scene->Roots())
            if (root->Name() == name)
                return *root;
        throw std::logic_error("no such object");
    }

    /// The brightness of a pixel of the last frame, from the top left.
    int Brightness(int x, int y) const {
        const Rgba pixel = Pixel(x, y);
        return pixel.r + pixel.g + pixel.b;
    }

    Ref<Scene> scene;
};

TEST_F(RenderTest, DrawsACameraIntoATextureAndReadsItBackTopRowFirst) {
    // The probe looks down from high up, with the box a little towards +z: the top of its
    // picture, since its up is +z.
    Root("Probe").SetPosition({0, 30, -2});
    Draw();
    const std::shared_ptr<RenderTexture> texture = Root("Probe").Get<Camera>()->targetTexture;
    ASSERT_NE(texture->ColorTexture(), 0u);
    const std::vector<uint8_t> bytes = texture->ReadPixels();
    ASSERT_EQ(bytes.size(), 32u * 16 * 4);
    const auto red = [&](int x, int y) {
        const uint8_t* p = &bytes[(size_t(y) * 32 + size_t(x)) * 4];
        return p[0] > 120 && p[1] < 80 && p[2] < 80;
    };
    int redTop = 0, redBottom = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            (y < 8 ? redTop : redBottom) += red(x, y);
    EXPECT_GT(redTop, redBottom);
    EXPECT_GT(redTop, 0);
    // The screen camera drew too, and is not the probe's picture.
    EXPECT_EQ(Renderer::Get().Stats().cameras, 2);
    EXPECT_LT(Pixel(0, 0).g, 200);
}

TEST_F(RenderTest, RendersOneCameraOnDemandEvenWhenDisabled) {
    Camera& probe = *Root("Probe").Get<Camera>();
    probe.SetEnabled(false);
    Renderer::Get().Render(probe);
    const std::vector<uint8_t> bytes = probe.targetTexture->ReadPixels();
    ASSERT_EQ(bytes.size(), 32u * 16 * 4);
    EXPECT_GT(bytes[0] + bytes[1] + bytes[2], 0);
}

TEST_F(RenderTest, QualityLevelsDifferInShadowsEdgesAndReach) {
    struct Seen {
        int shadowTriangles, shadowBrightness, edgeShades, culled;
    };
    std::vector<Seen> seen;
    for (int level = 0; level < Renderer::LevelCount; ++level) {
        Renderer::Get().SetQuality(level);
        Draw();
        Seen s{Renderer::Get().Stats().shadowTriangles, 0, 0, Renderer::Get().Stats().culled};
        // The sun shines towards +z, the top of the screen, so the box's shadow falls above it.
        int darkest = 999;
        for (int y = 4; y < 18; ++y)
            darkest = std::min(darkest, Brightness(48, y));
        s.shadowBrightness = darkest;
        // Across the box's lower edges, away from the shadow, smoothing leaves shades between
        // box and floor.
        std::vector<int> shades;
        for (int y = 32; y < 48; ++y)
            for (int x = 30; x < 48; ++x)
                shades.push_back(Brightness(x, y));
        std::sort(shades.begin(), shades.end());
        s.edgeShades = int(std::unique(shades.begin(), shades.end()) - shades.begin());
        seen.push_back(s);
    }
    EXPECT_EQ(seen[Renderer::Low].shadowTriangles, 0);
    EXPECT_GT(seen[Renderer::Medium].shadowTriangles, 0);
    EXPECT_LT(seen[Renderer::Medium].shadowBrightness, seen[Renderer::Low].shadowBrightness - 30);
    EXPECT_GT(seen[Renderer::High].edgeShades, seen[Renderer::Medium].edgeShades);
    // The far box lies beyond Low's reach but within High's.
    EXPECT_GT(seen[Renderer::Low].culled, seen[Renderer::High].culled);
    for (int level = 1; level < Renderer::LevelCount; ++level)
        EXPECT_GT(Renderer::Levels[size_t(level)].shadowMapSize,
                  Renderer::Levels[size_t(level - 1)].shadowMapSize);
}

TEST_F(RenderTest, DrawsTheShadowOfStaticObjectsOnceUntilOneMoves) {
    Renderer::Get().SetQuality(Renderer::Medium);
    Root("Far").SetActive(false);
    Draw();
    EXPECT_GT(Renderer::Get().Stats().shadowTriangles, 0);
    Draw();
    EXPECT_EQ(Renderer::Get().Stats().shadowTriangles, 0);
    Root("Box").SetPosition({1, 1, 0});
    Draw();
    EXPECT_GT(Renderer::Get().Stats().shadowTriangles, 0);
}

TEST_F(RenderTest, ColourSlotsKeepTheModelsColourUntilARendererSetsThem) {
    Draw();
    const Rgba own = Pixel(48, 32);
    EXPECT_GT(own.r, 150);
    EXPECT_LT(own.b, 90);
    Root("Box").Get<MeshRenderer>()->SetColor("paint", {0.1f, 0.2f, 1});
    Draw();
    const Rgba painted = Pixel(48, 32);
    EXPECT_LT(painted.r, 90);
    EXPECT_GT(painted.b, 150);
}

TEST_F(RenderTest, MaterialFloatsFadeAnObjectAndScrollItsStripes) {
    MeshRenderer& box = *Root("Box").Get<MeshRenderer>();
    Draw();
    const Rgba solid = Pixel(48, 32);
    box.SetFloat("_Alpha", 0.5f);
    Draw();
    const Rgba half = Pixel(48, 32);
    EXPECT_LT(half.r, solid.r);
    EXPECT_GT(half.g, solid.g); // the grey floor shows through
    box.SetFloat("_Alpha", 1);

    // Seen from above, the top shows bands along +z, the screen's up, which move with the speed.
    box.stripes = true;
    Draw();
    std::vector<int> column;
    for (int y = 26; y < 38; ++y)
        column.push_back(Brightness(48, y));
    EXPECT_GT(*std::max_element(column.begin(), column.end()),
              *std::min_element(column.begin(), column.end()) + 25);
    box.SetFloat("_BeltSpeed", 0.25f);
    RunFrames(30);
    Draw();
    std::vector<int> moved;
    for (int y = 26; y < 38; ++y)
        moved.push_back(Brightness(48, y));
    EXPECT_NE(moved, column);
}

// Fog is fully on from a metre away, so the floor six metres below the camera takes its colour.
// The colours are dark enough that the highlights' roll-off leaves them as they are.
TEST_F(RenderTest, EachKindOfFogColoursTheFloor) {
    struct Case {
        const char* kind;
        std::function<void(RenderSettings&, Renderer&)> set;
        Rgba top, bottom;      ///< Of the floor, at the screen's top and bottom.
        bool boxClear = false; ///< The box's top, two metres up, shows through the fog.
    };
    const Color green{0.2f, 0.6f, 0.3f, 1}, red{0.8f, 0.1f, 0.1f, 1}, blue{0.1f, 0.1f, 0.8f, 1};
    const auto near = [](Color c) { return Rgba{int(c.r * 255), int(c.g * 255), int(c.b * 255)}; };
    const std::vector<Case> cases = {
        {"flat", [&](RenderSettings& air, Renderer&) { air.fogColor = green; }, near(green),
         near(green)},
        {"the sky's",
         [&](RenderSettings& air, Renderer& renderer) {
             air.skyBottom = blue;
             renderer.SetKeyword("CUBE_FOG", true);
         },
         near(blue), near(blue)},
        {"low in the world",
         [&](RenderSettings& air, Renderer& renderer) {
             air.fogColor = green;
             air.fogStart = 100, air.fogEnd = 200;
             renderer.SetGlobal("_VerticalFogStart", 1.f);
             renderer.SetGlobal("_VerticalFogDistance", 0.5f);
         },
         near(green), near(green), true},
        {"up the screen",
         [&](RenderSettings&, Renderer& renderer) {
             renderer.SetGlobal("_GradientFogColorHigh", red);
             renderer.SetGlobal("_GradientFogColorLow", blue);
             renderer.SetGlobal("_GradientFogCenter", 0.5f);
         },
         near(red), near(blue)},
    };
    RenderSettings& air = *Root("Air").Get<RenderSettings>();
    air.fogStart = 0, air.fogEnd = 1;
    for (const Case& fog : cases) {
        SCOPED_TRACE(fog.kind);
        Renderer& renderer = Renderer::Get();
        air.fog = true;
        fog.set(air, renderer);
        Draw();
        for (const auto& [y, want] : {std::pair{3, fog.top}, std::pair{60, fog.bottom}}) {
            const Rgba seen = Pixel(4, y);
            EXPECT_NEAR(seen.r, want.r, 12) << "row " << y;
            EXPECT_NEAR(seen.g, want.g, 12) << "row " << y;
            EXPECT_NEAR(seen.b, want.b, 12) << "row " << y;
        }
        if (fog.boxClear) {
            const Rgba box = Pixel(48, 32);
            EXPECT_GT(box.r, box.g + 80);
        }
        renderer.SetKeyword("CUBE_FOG", false);
        renderer.SetGlobal("_VerticalFogDistance", 0.f);
        air.fogStart = 0, air.fogEnd = 1;
    }
}

/// Counts the times that anything asked for graphics.
class CountingDisplay final : public Display {
public:
    void RequireGraphics() override { ++requests; }
    std::string Clipboard() const override { return {}; }
    void SetClipboard(const std::string&) override {}
    int requests = 0;
};

TEST(RenderWithoutDrawingTest, LogicOnlyFramesNeverAskForGraphics) {
    CountingDisplay display;
    Files::TemporaryDirectory content, data;
    ASSERT_TRUE(Files::Write(content.Path() + "/scenes/Busy.json", R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "Camera": {}, "CameraShake": {}},
        {"name": "Sun", "Light": {}},
        {"name": "Thing", "MeshRenderer": {"model": "showcase/Cake"},
         "TrailRenderer": {}, "Animator": {}}
    ]})"));
    Engine engine(EngineOptions{.contentDirectories = {content.Path(), Files::ContentDirectory()},
                                .dataDirectory = data.Path()});
    const SceneOperation load = Scenes::Load("Busy");
    for (int i = 0; i < 30; ++i)
        engine.RunFrame();
    EXPECT_TRUE(load.IsDone());
    ASSERT_TRUE(Scenes::Find("Busy"));
    EXPECT_EQ(display.requests, 0);
}

} // namespace
} // namespace Vorlan::Testing
