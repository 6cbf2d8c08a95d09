/*
 * Tests the rendering of catalogue icons, from the finished icons that start-up leaves behind down
 * to the way a picture is shrunk. The first test boots the game and examines the pixels of stored
 * icons, mainly their alpha, since an icon is a figure on a clear background. The second hands
 * requests to the queue itself and steps frames to see them answered one by one through their
 * callbacks. The last needs no game and works on a picture of four pixels.
 */
#include "game/shell/rendertextures/IconRenderQueue.h"
#include "engine/render/Picture.h"
#include "game/shell/rendertextures/CatalogIcons.h"
#include "game/support/PictureFixture.h"
#include "support/KeepPicture.h"

namespace Vorlan::Testing {
namespace {

class IconRenderQueueTest : public PictureFixture {
protected:
    // The type is written with its namespace because the fixture has a method called Picture,
    // which hides it inside the class.
    static void Save(const Vorlan::Picture& picture, const std::string& name) {
        KeepPicture(name, picture.width, picture.height, picture.rgba);
    }

    /// The share of the picture's pixels that something was drawn on.
    static float Covered(const Vorlan::Picture& picture) {
        size_t drawn = 0;
        // Pixels are four bytes in the order red, green, blue, alpha, so starting at 3 and
        // stepping by 4 visits just the alphas.
        for (size_t i = 3; i < picture.rgba.size(); i += 4)
            drawn += picture.rgba[i] > 0;
        return float(drawn) / float(picture.width * picture.height);
    }

    // Rows are stored one after another: in a picture 256 wide, the pixel (2, 2) has its alpha at
    // (2 x 256 + 2) x 4 + 3 = 2059. The position must lie inside the picture.
    static uint8_t AlphaAt(const Vorlan::Picture& picture, int x, int y) {
        return picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4 + 3];
    }
};

TEST_F(IconRenderQueueTest, StartUpEndsWithEveryCharacterIconRendered) {
    ASSERT_TRUE(Boot());
    const Ref<CatalogIcons> icons = Service<CatalogIcons>::Get();
    ASSERT_TRUE(icons);
    EXPECT_FALSE(Service<IconRenderQueue>::Get()->IsRendering());
    for (const char* id :
         {"character-baker", "character-pastry-chef", "character-barista", "character-gardener"}) {
        const std::shared_ptr<const Vorlan::Picture> icon = icons->Find(id);
        ASSERT_TRUE(icon) << id;
        Save(*icon, std::string("icon-") + id);
        EXPECT_EQ(icon->width, 256);
        EXPECT_EQ(icon->height, 256);
        // A figure on a clear background: the corners are see-through, the middle is not.
        EXPECT_EQ(AlphaAt(*icon, 2, 2), 0) << id;
        EXPECT_EQ(AlphaAt(*icon, 253, 253), 0) << id;
        EXPECT_EQ(AlphaAt(*icon, 128, 128), 255) << id;
        const float covered = Covered(*icon);
        EXPECT_GT(covered, 0.12f) << id << " fills the frame";
        EXPECT_LT(covered, 0.7f) << id << " is not cut off";
    }
    EXPECT_TRUE(log.Contains("Rendering icon for object store/outfits/Baker"));
    // The render set never shows in the game's own picture.
    EXPECT_FALSE(Service<IconRenderQueue>::Get()->Object().Find("IconStage")->IsActive());
}

TEST_F(IconRenderQueueTest, ARequestWithoutACameraConfigIsStillRendered) {
    ASSERT_TRUE(Boot());
    IconRenderQueue& queue = *Service<IconRenderQueue>::Get();
    std::vector<bool> results;
    queue.RenderObject(Template<SceneObject>::Named("store/outfits/Chef"), nullptr,
                       {&queue, [&](const RenderQueueResult& r) { results.push_back(r.Success); }});
    queue.RenderObject(Template<SceneObject>::Named("store/outfits/Pilot"), nullptr,
                       {&queue, [&](const RenderQueueResult& r) { results.push_back(r.Success); }});
    // Asking only queues the work: both requests are still open here, and the frames below answer
    // them.
    EXPECT_TRUE(queue.IsRendering());
    RunFrames(1);
    EXPECT_EQ(results.size(), 1u) << "one render a frame";
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_FALSE(queue.IsRendering());
    EXPECT_TRUE(log.Contains("No camera config for icon render"));
}

TEST(DownsampledTest, DownsamplingWeighsColoursByTheirCover) {
    // A red pixel beside three clear ones shrinks to a quarter-covered red pixel, not a dark one.
    Picture picture{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // The alpha is averaged over all four pixels, 255 / 4 = 63.75, cut to 63. The red is weighted
    // by alpha, so the clear pixels do not count and it stays 255; a plain average would darken it
    // to 63 as well.
    const Picture small = Downsampled(picture, 2);
    ASSERT_EQ(small.rgba.size(), 4u);
    EXPECT_EQ(small.rgba, (std::vector<uint8_t>{255, 0, 0, 63}));
}

} // namespace
} // namespace Vorlan::Testing
