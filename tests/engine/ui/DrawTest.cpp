/*
 * Renders whole scenes on a hidden 540 by 960 display, reads the pixels back and checks colours at
 * chosen points. A test loads a scene from JSON, lets DrawFrames settle and draw it, then finds
 * where to look through the screen rectangles of the scene's own objects. Colours are compared
 * with wide margins or counted over an area, so that blending and lighting do not upset a check.
 * The pictures are also handed on under a name. All the checks read the one pixel buffer, which
 * holds the latest drawn frame.
 */
#include "engine/base/Log.h"
#include "engine/platform/HiddenDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/KeepPicture.h"

#include <fmt/core.h>

namespace Vorlan::Testing {
namespace {

/// Made before the engine, and outliving it.
struct Screen {
    // The picture size in pixels. DrawFrames, At and Keep repeat these numbers, so all of them
    // must change together. As the first base class of the fixture, the display is constructed
    // before the engine and destroyed after it.
    HiddenDisplay display{Vector2(540, 960)};
};

/// Draws the base templates on a hidden display and reads the picture back.
class DrawTest : protected Screen, public EngineFixture {
protected:
    // A machine that cannot draw skips these tests instead of failing them. A skip in SetUp also
    // keeps the test body from running, so the bodies need no check of their own.
    void SetUp() override {
        try {
            display.RequireGraphics();
        } catch (const std::exception& error) {
            GTEST_SKIP() << error.what();
        }
    }

    /// Runs a few frames, draws one, and reads it, top row first.
    void DrawFrames() {
        // Gives layout and animation half a second to settle, so the picture does not catch a
        // scene halfway through appearing.
        RunFrames(30);
        engine->RunFrame(Engine::Drawing::Draw);
        // Has to follow the drawn frame directly, as it reads what that frame left behind.
        pixels = Renderer::Get().ReadPixels();
        // Four bytes to a pixel with no padding between rows, which is what the index in At relies
        // on.
        ASSERT_EQ(pixels.size(), size_t(540 * 960 * 4));
    }

    /// The colour at a point of the screen, from the bottom left as the UI counts.
    Color At(Vector2 point) const {
        // Flips the height, since the buffer starts with the top row. The point (4, 4) becomes
        // column 4 of row 955. Fractions are cut off, and the point has to lie on the screen: x
        // from 0 to below 540, y from 0 to 959.
        const size_t x = size_t(point.x), y = size_t(959 - point.y);
        const uint8_t* p = &pixels[(y * 540 + x) * 4];
        // The fourth byte is left out and alpha is set to 1, so colours compare by red, green and
        // blue alone.
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    }

    /// How many pixels in the rectangle differ clearly from `background`.
    int Marked(Vorlan::Rect area, Color background) const {
        int count = 0;
        // Takes one sample per pixel and leaves out the max edges: an area from (4, 4) to (20, 20)
        // has 16 by 16, or 256, samples.
        for (float y = area.min.y; y < area.max.y; ++y)
            for (float x = area.min.x; x < area.max.x; ++x) {
                const Color c = At({x, y});
                // Adds 1 when the three channel differences sum to more than 0.3. A pixel off by
                // 0.05 in each channel sums to 0.15 and is passed over, while 0.15 in each sums to
                // 0.45 and counts.
                count += std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                             std::abs(c.b - background.b) >
                         0.3f;
            }
        return count;
    }

    // Hands on the picture as it was last read, so it belongs after a draw and before the next
    // one.
    void Keep(const std::string& name) const { KeepPicture(name, 540, 960, pixels); }

    // The last picture read, four bytes a pixel, top row first. It is empty until the first draw,
    // so At and Marked must not be called before that.
    std::vector<uint8_t> pixels;
};

// Every base template on one screen, with text in every script the game speaks.
constexpr const char* Showcase = R"json({"objects": [{"name": "Canvas", "Canvas": {}, "children": [
  {"name": "Backdrop", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "Image": {"color": "sky"}},
  {"name": "Card", "template": "ui/Panel", "with": {"size": [960, 1640], "position": [0, -40]},
   "children": [
    {"name": "Ribbon", "RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                          "sizeDelta": [680, 150]},
     "Image": {"sprite": "ui/PanelHeader", "type": "Sliced", "sliceScale": 0.8},
     "children": [{"name": "Heading", "template": "ui/Title",
                   "with": {"text": "Vorlan Пекарня 面包店 パン屋 빵집 🍰", "size": [620, 100],
                            "position": [0, 8], "textSize": 60}}]},
    {"name": "Mixed", "template": "ui/Label",
     "with": {"text": "Vorlan Пекарня 面包店 パン屋 빵집 🍰", "position": [0, 620], "size": [860, 80],
              "textSize": 54}},
    {"name": "Buttons", "RectTransform": {"anchoredPosition": [0, 470], "sizeDelta": [860, 150]},
     "HorizontalLayout": {"spacing": 24, "childAlignment": "Center"},
     "children": [
       {"name": "Play", "template": "ui/Button", "with": {"text": "Play", "size": [330, 140]}},
       {"name": "Shop", "template": "ui/Button",
        "with": {"text": "Shop", "face": "ui/ButtonOrange", "size": [300, 140]}},
       {"name": "Settings", "template": "ui/IconButton", "with": {"size": [140, 140]},
        "children": [{"name": "Badge", "template": "ui/Badge", "with": {"text": "3",
                      "position": [-8, -8]}}]}]},
    {"name": "List", "template": "ui/ScrollList", "with": {"size": [860, 560], "position": [0, 80]},
     "overrides": {"Content": {"children": [
       {"name": "Row1", "RectTransform": {"sizeDelta": [0, 120]},
        "Image": {"sprite": "ui/RoundedOutline", "type": "Sliced", "color": "vanilla"},
        "children": [{"name": "Icon", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                       "anchoredPosition": [70, 0], "sizeDelta": [90, 90]},
                      "Image": {"sprite": "icons/Coin"}},
                     {"name": "Name", "template": "ui/Label",
                      "with": {"text": "Croissant", "size": [500, 80], "position": [40, 0],
                               "alignment": "Left"}}]},
       {"name": "Row2", "RectTransform": {"sizeDelta": [0, 120]},
        "Image": {"sprite": "ui/RoundedOutline", "type": "Sliced", "color": "vanilla"},
        "children": [{"name": "Icon", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                       "anchoredPosition": [70, 0], "sizeDelta": [90, 90]},
                      "Image": {"sprite": "icons/Gem"}, "Shine": {}},
                     {"name": "Name", "template": "ui/Label",
                      "with": {"text": "Эклер", "size": [500, 80], "position": [40, 0],
                               "alignment": "Left"}}]},
       {"name": "Row3", "RectTransform": {"sizeDelta": [0, 120]},
        "Image": {"sprite": "ui/RoundedOutline", "type": "Sliced", "color": "vanilla"},
        "Greyscale": {},
        "children": [{"name": "Icon", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                       "anchoredPosition": [70, 0], "sizeDelta": [90, 90]},
                      "Image": {"sprite": "icons/Cake"}},
                     {"name": "Name", "template": "ui/Label",
                      "with": {"text": "メロンパン (locked)", "size": [500, 80], "position": [40, 0],
                               "alignment": "Left"}},
                     {"name": "Lock", "RectTransform": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                       "anchoredPosition": [-70, 0], "sizeDelta": [80, 80]},
                      "Image": {"sprite": "icons/Lock"}}]},
       {"name": "Row4", "RectTransform": {"sizeDelta": [0, 120]},
        "Image": {"sprite": "ui/RoundedOutline", "type": "Sliced", "color": "vanilla"},
        "children": [{"name": "Name", "template": "ui/Label",
                      "with": {"text": "꿀빵 and more rows below", "size": [600, 80],
                               "position": [0, 0]}}]},
       {"name": "Row5", "RectTransform": {"sizeDelta": [0, 120]},
        "Image": {"sprite": "ui/RoundedOutline", "type": "Sliced", "color": "vanilla"}}]}}},
    {"name": "SoundLabel", "template": "ui/Label",
     "with": {"text": "Sound", "position": [-240, -300], "size": [300, 80], "alignment": "Left"}},
    {"name": "Sound", "template": "ui/Toggle", "with": {"position": [280, -300], "isOn": true}},
    {"name": "MusicLabel", "template": "ui/Label",
     "with": {"text": "Music", "position": [-240, -410], "size": [300, 80], "alignment": "Left"}},
    {"name": "Music", "template": "ui/Toggle", "with": {"position": [280, -410]}},
    {"name": "Volume", "template": "ui/Slider", "with": {"position": [0, -530], "value": 0.65,
                                                         "size": [760, 56]}},
    {"name": "Name", "template": "ui/InputField",
     "with": {"position": [0, -660], "placeholder": "loading"}},
    {"name": "Progress", "template": "ui/ProgressBar",
     "with": {"position": [0, -780], "value": 0.7, "text": "70%", "size": [760, 64]}},
    {"name": "Radial", "RectTransform": {"anchoredPosition": [20, -355], "sizeDelta": [100, 100]},
     "Image": {"sprite": "ui/Circle", "color": "strawberry", "type": "Filled", "fillAmount": 0.7}},
    {"name": "Spinner", "template": "ui/Spinner",
     "with": {"position": [150, -355], "size": [90, 90], "color": "cocoa"}}]}
]}]})json";

TEST_F(DrawTest, ShowsTheBaseTemplatesAndEveryScript) {
    // The scene is written as a content file first and then loaded by its name.
    WriteContent("scenes/Showcase.json", Showcase);
    ASSERT_TRUE(LoadScene("Showcase"));
    DrawFrames();
    Keep("ui-showcase");

    const Ref<SceneObject> canvas = Scenes::Find("Showcase")->Roots().front();
    // Gives an object's rectangle in the same screen pixels that At takes. The path need not start
    // at the canvas: Play alone finds the button inside the card's row of buttons.
    const auto screen = [&](std::string_view path) {
        return canvas->Find(path)->Get<RectTransform>()->ScreenRect();
    };
    // The backdrop, the panel and a button face each show their own colour.
    const Color sky = *Color::FromHex("#aee0f7");
    // The corner lies outside the card, so nearly all of its 256 pixels must be plain backdrop. A
    // few strays are allowed.
    EXPECT_LT(Marked({{4, 4}, {20, 20}}, sky), 5);
    const Vorlan::Rect play = screen("Play");
    // Just inside the left edge and halfway up, where the button shows its face and not the
    // centred word.
    const Color face = At({play.min.x + 16, play.Center().y});
    EXPECT_GT(face.g, face.r + 0.1f) << "the green face";
    // The mixed-script line drew glyphs, across most of its width.
    const Vorlan::Rect mixed = screen("Card/Mixed");
    // Sampled just above the line's box near its left end, so it gives the panel's colour behind
    // the text and not a glyph.
    const Color cream = At({mixed.min.x + 2, mixed.max.y + 6});
    // Each half is counted by itself. A line that stopped after its first scripts would still mark
    // the left half but leave the right one bare.
    EXPECT_GT(Marked({{mixed.min.x, mixed.min.y}, {mixed.Center().x, mixed.max.y}}, cream), 100);
    EXPECT_GT(Marked({{mixed.Center().x, mixed.min.y}, {mixed.max.x, mixed.max.y}}, cream), 100);
    // The row that reaches below the scroll view is clipped to it: the panel shows there.
    const Vorlan::Rect list = screen("List");
    // Makes sure there is something to clip. Five rows of 120 need at least 600 units in a list
    // 560 high, so the last row must reach below the edge. Without that, the check that follows
    // would pass for no reason.
    ASSERT_LT(screen("Row5").min.y, list.min.y - 8);
    const Color panel = *Color::FromHex("#fffaf0");
    // A strip 40 pixels wide and 6 high, starting 2 pixels below the list to stay off its edge.
    // Not one pixel of the row may show in it.
    EXPECT_EQ(
        Marked({{list.Center().x - 20, list.min.y - 8}, {list.Center().x + 20, list.min.y - 2}},
               panel),
        0);
}

// A lit corner of the shop with a price label over the cake, under a screen HUD.
constexpr const char* Shop = R"json({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 6.5, -6.5], "rotation": [45, 0, 0],
   "Camera": {"fieldOfView": 45}},
  {"name": "Sun", "rotation": [50, -30, 0], "Light": {"shadows": true}},
  {"name": "Floor", "MeshRenderer": {"model": "showcase/Floor"}},
  {"name": "Counter", "position": [0, 0, 0.5], "MeshRenderer": {"model": "showcase/Counter"}},
  {"name": "Baker", "position": [1.8, 0, 1.2], "rotation": [0, 200, 0],
   "MeshRenderer": {"model": "showcase/Baker"}},
  {"name": "Price", "position": [0, 2.2, 0.5], "scale": 0.006,
   "Canvas": {"mode": "World", "faceCamera": true}, "RectTransform": {"sizeDelta": [300, 120]},
   "Image": {"sprite": "ui/RoundedOutline", "type": "Sliced", "color": "white"},
   "children": [
     {"name": "Coin", "RectTransform": {"anchoredPosition": [-80, 0], "sizeDelta": [90, 90]},
      "Image": {"sprite": "icons/Coin"}},
     {"name": "Amount", "RectTransform": {"anchoredPosition": [40, 0], "sizeDelta": [160, 100]},
      "Text": {"text": "25", "size": 72, "color": "chocolate"}}]},
  {"name": "Ring", "position": [-1.2, 0.05, -1.1], "rotation": [90, 0, 0], "scale": 0.006,
   "Canvas": {"mode": "World"}, "RectTransform": {"sizeDelta": [200, 200]},
   "children": [
     {"name": "Back", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "Image": {"sprite": "ui/Circle", "color": "white/0.6"}},
     {"name": "Fill", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
      "Image": {"sprite": "ui/Circle", "color": "matcha", "type": "Filled", "fillAmount": 0.6}},
     {"name": "Cost", "RectTransform": {"sizeDelta": [180, 90]},
      "Text": {"text": "50", "size": 70, "color": "white", "outlineColor": "chocolate",
               "outlineWidth": 4}}]},
  {"name": "Hud", "Canvas": {}, "children": [
    {"name": "Title", "template": "ui/Title",
     "with": {"text": "Vorlan Пекарня 面包店 パン屋 빵집 🍰", "size": [1000, 120],
              "position": [0, 760], "textSize": 70}},
    {"name": "Cash", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                        "anchoredPosition": [30, -30], "sizeDelta": [300, 100]},
     "Image": {"sprite": "ui/Pill", "type": "Sliced", "color": "espresso/0.55"},
     "children": [{"name": "Icon", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                    "anchoredPosition": [50, 0], "sizeDelta": [84, 84]}, "Image": {"sprite": "icons/Coin"}},
                  {"name": "Count", "RectTransform": {"anchoredPosition": [40, 0], "sizeDelta": [180, 90]},
                   "Text": {"text": "1 250", "size": 60, "color": "white", "outlineColor": "chocolate",
                            "outlineWidth": 4}}]},
    {"name": "Play", "template": "ui/Button",
     "with": {"text": "Play", "size": [420, 160], "face": "ui/ButtonOrange", "position": [0, -760]}}]}
]})json";

TEST_F(DrawTest, LabelsTheLitShopUnderTheScreenCanvas) {
    WriteContent("scenes/Shop.json", Shop);
    // The scene is kept because its objects are looked up below by their place among the roots.
    const Ref<Scene> scene = LoadScene("Shop");
    ASSERT_TRUE(scene);
    DrawFrames();
    Keep("ui-shop");
    // The label sits where the camera sees its anchor point, and shows its white face.
    const Ref<SceneObject> price = scene->Roots()[5];
    // Roots are taken by their order in the JSON, counted from zero. The name check catches an
    // object inserted ahead of this one, which would shift the ring's index too.
    ASSERT_EQ(price->Name(), "Price");
    const Vector3 seen = Camera::Main()->WorldToScreenPoint(price->Position());
    const Vorlan::Rect label = price->Get<RectTransform>()->ScreenRect();
    // The label is a canvas in the world, 300 units at a scale of 0.006, or 1.8 wide. Its
    // rectangle on the screen must still be centred, to within a pixel, on the point the camera
    // projects.
    EXPECT_NEAR(label.Center().x, seen.x, 1);
    EXPECT_NEAR(label.Center().y, seen.y, 1);
    // Near the right edge, beyond the coin and the amount: the amount's box ends 120 units from
    // the centre and the label 150.
    const Color face = At({label.max.x - 12, label.Center().y});
    // Out of a possible 3, so the channels average above 0.9, which only a nearly white colour
    // reaches.
    EXPECT_GT(face.r + face.g + face.b, 2.7f);
    // The ring lies on the floor in perspective, filled clockwise from its top.
    const Vorlan::Rect ring = scene->Roots()[6]->Get<RectTransform>()->ScreenRect();
    // The canvas is square, so seen face on it would be as wide as it is high. Lying on the floor
    // under a camera pitched 45 degrees, it loses height but not width.
    EXPECT_GT(ring.Width(), ring.Height() * 1.2f);
    // Halfway out from the centre towards the right, a quarter turn from the top. A fill of 0.6
    // going clockwise covers 216 degrees and so includes it. Filled the other way, it would stop
    // at 144 degrees and miss this point.
    const Color fill = At({ring.Center().x + ring.Width() * 0.25f, ring.Center().y});
    EXPECT_GT(fill.g, fill.r + 0.15f) << "the green fill";
}

// A red post standing in the middle of a white ring on the floor.
constexpr const char* PostOnRing = R"json({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 6.5, -6.5], "rotation": [45, 0, 0],
   "Camera": {"fieldOfView": 45}},
  {"name": "Sun", "rotation": [50, -30, 0], "Light": {"shadows": true}},
  {"name": "Floor", "MeshRenderer": {"model": "showcase/Floor"}},
  {"name": "Post", "MeshRenderer": {"model": "test/Post"}},
  {"name": "Ring", "position": [0, 0.05, 0], "rotation": [90, 0, 0], "scale": 0.01,
   "Canvas": {"mode": "World"}, "RectTransform": {"sizeDelta": [200, 200]},
   "Image": {"sprite": "ui/Circle", "color": "white"}}
]})json";

TEST_F(DrawTest, WhatStandsOnAFloorRingHidesItAtEveryLevel) {
    // Written before the scene loads, since the scene refers to this model. The box is 1.2 high
    // and centred at 0.6, so it stands on the floor.
    WriteContent("models/test/Post.json",
                 R"({"parts": [{"size": [0.3, 1.2, 0.3], "position": [0, 0.6, 0],
                                "color": "#d02020"}]})");
    // Passes the JSON along with the name, so no scene file has to be written here.
    const Ref<Scene> scene = LoadScene("PostOnRing", PostOnRing);
    ASSERT_TRUE(scene);
    for (int level = 0; level < Renderer::LevelCount; ++level) {
        SCOPED_TRACE(Renderer::Levels[size_t(level)].name);
        // Set before DrawFrames, so that the frames that settle and the one that is read all run
        // at this level.
        Renderer::Get().SetQuality(level);
        DrawFrames();
        // The level is part of the name, so each level keeps a picture of its own.
        Keep(fmt::format("ui-post-on-ring-{}", Renderer::Levels[size_t(level)].name));
        const Vorlan::Rect ring = scene->Roots()[4]->Get<RectTransform>()->ScreenRect();
        // Low on the post, where the ring is all round it on the screen.
        const Vector3 post = Camera::Main()->WorldToScreenPoint({0, 0.25f, 0});
        // The ring has to cover this point on the screen. Otherwise the post would show red there
        // even if the ring were painted over everything.
        ASSERT_TRUE(ring.Contains(post.XY()));
        const Color seen = At(post.XY());
        // White has as much green as red, so a ring drawn over the post would fail this margin,
        // whatever its brightness.
        EXPECT_GT(seen.r, seen.g + 0.3f) << "the post, not the ring over it";
        // Beside the post the ring still lies over the floor.
        const Color beside = At({ring.min.x + ring.Width() * 0.15f, ring.Center().y});
        EXPECT_GT(beside.r + beside.g + beside.b, 2.7f) << "the white ring";
    }
    // The quality belongs to the shared renderer, so the loop's last level must not stay set.
    Renderer::Get().SetQuality(Renderer::Medium);
}

TEST_F(DrawTest, ShowsTheDebugPanelOverTheGame) {
    WriteContent("scenes/Empty.json", R"({"objects": [{"name": "Holder"}]})");
    const Ref<Scene> scene = LoadScene("Empty");
    ASSERT_TRUE(scene);
    SceneObject& owner = *scene->Roots().front();
    // The option's getter and setter hold this local by reference, so the entries must be removed
    // before the test returns.
    float days = 2;
    DebugPanel::AddAction(owner, "Reset progress", [] {});
    DebugPanel::AddNumber(
        owner, "Days", [&] { return days; }, [&](float d) { days = d; }, 0, 30, 1);
    DebugPanel::AddSwitch(
        owner, "Show frame times", [] { return true; }, [](bool) {});
    DebugPanel::Open();
    DrawFrames();
    Keep("ui-debug-options");
    // The shade darkens whatever is below.
    const Color corner = At({4, 4});
    // The sum runs to 3, so the channels may average only about 0.17.
    EXPECT_LT(corner.r + corner.g + corner.b, 0.5f);
    // The doubled braces are format escapes and print as single ones.
    Log::Filtered("Network",
                  "AzureRequest: GetTitleData {{\"Keys\": [\"MajorFeatures\", \"MiscFeatures\"]}}");
    Log::Filtered("Pubnub",
                  "Subscribed to channel clan-1234 and the player's own presence channel");
    Log::Error("Null Config.UIColorConfig!");
    Log::Info("Level 3 started");
    // Clicks the button component itself, so no screen position has to be worked out for a tap.
    for (SceneObject* object : Scenes::AllObjects())
        if (object->Name() == "LogTab")
            object->Get<Button>()->Click();
    // The same steps as DrawFrames with a slightly longer wait, replacing the earlier picture with
    // one of the log.
    RunFrames(40);
    engine->RunFrame(Engine::Drawing::Draw);
    pixels = Renderer::Get().ReadPixels();
    Keep("ui-debug-log");
    // The error line shows in red among the others.
    int red = 0;
    for (float y = 100; y < 900; ++y)
        for (float x = 10; x < 530; ++x) {
            const Color c = At({x, y});
            // Adds 1 for a strong red with little green and blue. White or grey text fails it,
            // because its green and blue are as high as its red.
            red += c.r > 0.6f && c.g < 0.5f && c.b < 0.5f;
        }
    // Asks for more than a handful, so that a few blended pixels at the edges of other things
    // cannot pass for a line of text.
    EXPECT_GT(red, 20);
    DebugPanel::Close();
    // Drops the entries while the number they refer to is still alive, and leaves none behind for
    // the next test.
    DebugPanel::RemoveAll();
}

} // namespace
} // namespace Vorlan::Testing
