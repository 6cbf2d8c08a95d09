/*
 * Tests the pool that sizes, hands out and takes back render textures. Each fixture test starts
 * the pool through Start, which writes the scaling factors and sets the quality level before the
 * services load. Quality textures and scaling custom ones follow the level and are listed as
 * generated; other custom ones keep their size and are listed as constant. That split decides what
 * a change of quality throws away. The expected sizes all rest on the display height of 2340.
 */
#include "game/shell/rendertextures/RenderTextureService.h"
#include "engine/platform/HiddenDisplay.h"
#include "engine/render/RenderTexture.h"
#include "game/device/SceneLook.h"
#include "game/support/GameFixture.h"

namespace Vorlan::Testing {
namespace {

using Quality = RenderTextureService::RenderTextureQuality;

/// A phone 2340 pixels high, made before the engine, so that the pool sizes from it.
struct TallDisplay {
    HiddenDisplay display{Vector2(1080, 2340)};
};

// Bases are constructed in the order they are listed, so the display exists before GameFixture and
// outlives it. As a member of this class it would only be made after GameFixture.
class RenderTextureServiceTest : protected TallDisplay, public GameFixture {
protected:
    /// Starts the pool at a quality level, tuned with the given minimums and low-set factors.
    RenderTextureService& Start(int quality, int lowMinimum = 256, int lowSetHighFactor = 4) {
        // The double braces are fmt's escape for single ones. The two bare pairs are filled in
        // order of appearance, first the low set's high factor and then the low minimum, the
        // reverse of the parameter order.
        WriteContent("config/RenderTexturesConfig.json", fmt::format(R"({{
            "type": "RenderTexturesConfig",
            "HighQualityLevelScalingFactors": {{"HighScalingFactor": 1, "MediumScalingFactor": 2,
                                                "LowScalingFactor": 4}},
            "MediumQualityLevelScalingFactors": {{"HighScalingFactor": 2,
                                                  "MediumScalingFactor": 4,
                                                  "LowScalingFactor": 6}},
            "LowQualityLevelScalingFactors": {{"HighScalingFactor": {},
                                               "MediumScalingFactor": 4, "LowScalingFactor": 4}},
            "HighSettingMinimumRenderTextureSize": 256,
            "MediumSettingMinimumRenderTextureSize": 256,
            "LowSettingMinimumRenderTextureSize": {}}})",
                                                                     lowSetHighFactor, lowMinimum));
        // The level and the file above must both be in place before LoadServices, because the pool
        // works out its sizes from them as it starts.
        SceneLook::SetQuality(quality);
        LoadServices("Pool", R"("GraphicsController": {}, "RenderTextureService": {})");
        RunFrames(2);
        return *Service<RenderTextureService>::Get();
    }
};

TEST(ClosestPowerOfTwoTest, RoundsToTheNearestPower) {
    // Nearest means by distance: 1500 is 476 away from 1024 but 548 from 2048. A tie goes up, as 3
    // lies midway between 2 and 4 and gives 4, and 0 gives the smallest power, 1.
    const std::pair<int, int> cases[] = {{640, 512},   {1500, 1024}, {585, 512},
                                         {2340, 2048}, {1170, 1024}, {1, 1},
                                         {0, 1},       {3, 4},       {512, 512}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RenderTextureService::ClosestPowerOfTwo(value), expected) << value;
}

TEST_F(RenderTextureServiceTest, SizesFollowTheScreenHeightAndTheQualityLevel) {
    // Level 2 uses the factors 1, 2 and 4, so 2340, 1170 and 585 round to 2048, 1024 and 512.
    RenderTextureService& pool = Start(2);
    EXPECT_EQ(pool.SizeOf(Quality::High), 2048);
    EXPECT_EQ(pool.SizeOf(Quality::Medium), 1024);
    EXPECT_EQ(pool.SizeOf(Quality::Low), 512);
    EXPECT_EQ(pool.MaxRenderTextureResolution(), 2048);
    EXPECT_EQ(pool.MinRenderTextureResolution(), 512);
    EXPECT_TRUE(log.Contains("[RenderTextureService] High resolution set to: 2048"));

    // Ultra draws no smaller views than High.
    SceneLook::SetQuality(3);
    // The config has three sets of factors, and level 3 shares the one of level 2.
    pool.SetResolutionOfTextures();
    EXPECT_EQ(pool.SizeOf(Quality::High), 2048);
}

TEST_F(RenderTextureServiceTest, ASizeBelowItsMinimumIsRaised) {
    // 2340 / 4 = 585, whose nearest power is 512, raised to the minimum of 1024.
    RenderTextureService& pool = Start(0, 1024);
    EXPECT_EQ(pool.SizeOf(Quality::Low), 1024);
    // Medium has the same factor of 4 here and also comes to 512, but its own minimum is 256, so
    // it is not raised. Low can therefore end up larger than Medium.
    EXPECT_EQ(pool.SizeOf(Quality::Medium), 512);
}

TEST_F(RenderTextureServiceTest, AQualityTextureIsReusedOnceGivenBack) {
    RenderTextureService& pool = Start(1);
    const std::shared_ptr<RenderTexture> first = pool.FetchRenderTexture(Quality::Medium);
    // The first texture is still in use, so the pool has to make another of the same size.
    const std::shared_ptr<RenderTexture> second = pool.FetchRenderTexture(Quality::Medium);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Width(), 512);
    EXPECT_EQ(first->Height(), 512);
    EXPECT_EQ(first->DepthBits(), 32);
    EXPECT_EQ(first->Name(), "512x512");

    pool.RemoveTextureFromUse(first);
    // Fetching puts the returned texture back in use, so the pool still holds two textures and
    // both are taken.
    EXPECT_EQ(pool.FetchRenderTexture(Quality::Medium), first);
    EXPECT_EQ(pool.GeneratedRenderTextures().size(), 2u);
    EXPECT_EQ(pool.InUseRenderTextures().size(), 2u);
    EXPECT_EQ(pool.FetchRenderTexture(Quality::None), nullptr);
}

TEST_F(RenderTextureServiceTest, ACustomTextureIsEvenAndKeptApartUnlessItScales) {
    RenderTextureService& pool = Start(1, 128);
    // The last argument says whether the texture scales with the quality level. Without scaling,
    // 301 is only brought down to the even 300, and the texture is listed as constant.
    const std::shared_ptr<RenderTexture> first = pool.FetchCustomResolutionTexture(301, 301, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 300);
    EXPECT_EQ(first->Height(), 300);
    EXPECT_EQ(pool.ConstantRenderTextures().size(), 1u);
    EXPECT_TRUE(pool.GeneratedRenderTextures().empty());

    const std::shared_ptr<RenderTexture> second =
        pool.FetchCustomResolutionTexture(301, 301, false);
    EXPECT_NE(second, first);
    pool.RemoveTextureFromUse(first);
    EXPECT_EQ(pool.FetchCustomResolutionTexture(301, 301, false), first);

    // A constant texture given back twice is no error; one the pool never made is.
    pool.RemoveTextureFromUse(second);
    pool.RemoveTextureFromUse(second);
    // Has to be checked before the next step, which provokes a log message on purpose.
    EXPECT_TRUE(log.Errors().empty());
    pool.RemoveTextureFromUse(std::make_shared<RenderTexture>(64, 64));
    EXPECT_TRUE(log.Contains("Trying to remove a render texture from use that doesn't seem"));

    // A short height is raised to the low minimum; the width is not.
    const std::shared_ptr<RenderTexture> strip = pool.FetchCustomResolutionTexture(99, 20, false);
    EXPECT_EQ(strip->Width(), 98);
    EXPECT_EQ(strip->Height(), 128);
}

TEST_F(RenderTextureServiceTest, AScalingCustomTextureShrinksByTheLevelsHighFactor) {
    RenderTextureService& pool = Start(0, 128, 2);
    const std::shared_ptr<RenderTexture> texture =
        pool.FetchCustomResolutionTexture(1000, 800, true);
    // The low set's high factor is 2 in this test, so 1000 x 800 is halved. Custom sizes are not
    // rounded to a power of two.
    EXPECT_EQ(texture->Width(), 500);
    EXPECT_EQ(texture->Height(), 400);
    EXPECT_EQ(pool.GeneratedRenderTextures().size(), 1u);
}

TEST_F(RenderTextureServiceTest, AQualityChangeEmptiesThePoolAndTellsTheHolders) {
    RenderTextureService& pool = Start(2);
    std::shared_ptr<RenderTexture> shown = pool.FetchRenderTexture(Quality::High);
    const std::shared_ptr<RenderTexture> kept = pool.FetchCustomResolutionTexture(400, 400, false);
    std::vector<std::string> heard;
    pool.OnPreRenderTextureDestroy.Subscribe(&pool, [&] { heard.push_back("destroy"); });
    pool.OnTextureResolutionsUpdated.Subscribe(&pool, [&] {
        heard.push_back("updated");
        // A holder fetches its new texture as it hears of the new sizes.
        shown = pool.FetchRenderTexture(Quality::High);
    });

    Service<GraphicsController>::Get()->SetGraphicsQuality(
        GraphicsController::GraphicsQuality::Low);
    // The order matters to holders: they hear of the destruction before they are told to fetch
    // again.
    EXPECT_EQ(heard, (std::vector<std::string>{"destroy", "destroy", "updated"}));
    // The high factor goes from 1 to 4, so 2340 / 4 = 585 rounds to 512, where the old texture had
    // 2048.
    EXPECT_EQ(shown->Width(), 512) << "the holder's new texture has the new size";
    EXPECT_EQ(pool.GeneratedRenderTextures().size(), 1u);
    // The constant texture was never given back, yet it is not counted here, since constants are
    // tracked in a list of their own.
    EXPECT_EQ(pool.InUseRenderTextures().size(), 1u) << "only the holder's new texture";
    ASSERT_EQ(pool.ConstantRenderTextures().size(), 1u);
    EXPECT_EQ(pool.ConstantRenderTextures()[0].RenderTexture, kept) << "constants stay";
    EXPECT_TRUE(log.Contains("Updated all non-constant render textures"));
}

} // namespace
} // namespace Vorlan::Testing
