#include "engine/render/Picture.h"
#include "engine/base/Files.h"

#include <gtest/gtest.h>

namespace Vorlan {
namespace {

// Downloaded pictures are outside bytes: only whole PNG or JPEG files of a sane size decode.
TEST(PictureTest, DecodesWholePicturesAndRefusesTheRest) {
    const std::optional<std::string> png =
        Files::Read(Files::ContentDirectory() + "/backend/files/mail-bake-fair.png");
    ASSERT_TRUE(png);
    const std::optional<Picture> banner = DecodePicture(*png);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->width, 860);
    EXPECT_EQ(banner->height, 300);
    EXPECT_EQ(banner->rgba.size(), 860u * 300u * 4u);

    EXPECT_FALSE(DecodePicture(""));
    EXPECT_FALSE(DecodePicture("<html>Not found</html>"));
    EXPECT_FALSE(DecodePicture(png->substr(0, 40)));
    EXPECT_FALSE(DecodePicture(*png, 512)); // wider than allowed
}

} // namespace
} // namespace Vorlan
