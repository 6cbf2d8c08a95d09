/*
 * Compares single pixels of rendered frames to tell whether the loading screen, the begun game or
 * the error popup is showing. Positions are fractions of the picture with y growing downwards, so
 * the awning is at 0.01 and the floor at 0.97.
 */
#include "game/support/PictureFixture.h"
#include "game/ui/UIService.h"

namespace Vorlan::Testing {
namespace {

class StartupPictureTest : public PictureFixture {};

TEST_F(StartupPictureTest, TheLoadingScreenCoversStartUpAndTheGameShowsAfterIt) {
    Scenes::Load("LoadingScreen");
    RunFrames(12);
    Picture("loading");
    EXPECT_TRUE(Near(At(0.5f, 0.01f), {0xe8, 0x57, 0x5a})) << "the awning";
    EXPECT_TRUE(Near(At(0.03f, 0.5f), {0xff, 0xe2, 0xb0})) << "the warm glow";
    EXPECT_TRUE(Near(At(0.5f, 0.97f), {0xf2, 0x9f, 0x6b})) << "the floor";

    ASSERT_TRUE(RunUntilBegun());
    Picture("begun");
    // The same two points as above, now expected to differ.
    EXPECT_FALSE(Near(At(0.5f, 0.01f), {0xe8, 0x57, 0x5a})) << "the overlay is gone";
    EXPECT_FALSE(Near(At(0.03f, 0.5f), {0xff, 0xe2, 0xb0}, 8)) << "the overlay's glow is gone";

    Service<UIService>::Get()->ShowErrorPopup("Oops!", "The oven is still warming up.");
    RunFrames(90);
    Picture("error-popup");
    EXPECT_TRUE(Near(At(0.5f, 0.55f), {0xff, 0xf4, 0xe3})) << "the panel";
}

} // namespace
} // namespace Vorlan::Testing
