/*
 * Checks the camera's handedness, its mapping between world and screen, and its smoothing between
 * steps. The fixture writes two box models and loads one scene with them into a 96 by 64 display;
 * the first test judges drawn pixels, the others ask the camera directly.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"

namespace Vorlan::Testing {
namespace {

/// A camera at -z looking at the origin, a red box to the right (+x) and a blue one to the left.
constexpr std::string_view SidesScene = R"({"objects": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -6],
     "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#000000", "fieldOfView": 50}},
    {"name": "Sun", "rotation": [30, 20, 0], "Light": {"shadows": false}},
    {"name": "Right", "position": [2, 0, 0], "MeshRenderer": {"model": "test/RedBox"}},
    {"name": "Left", "position": [-2, 0, 0], "MeshRenderer": {"model": "test/BlueBox"}}
]})";

class CameraTest : public RenderFixture {
protected:
    CameraTest() {
        WriteContent("models/test/RedBox.json", R"({"parts": [{"color": "#ff0000"}]})");
        WriteContent("models/test/BlueBox.json", R"({"parts": [{"color": "#0000ff"}]})");
        LoadScene("Sides", SidesScene);
    }
};

TEST_F(CameraTest, SeesPlusXOnItsRightWhenLookingAlongPlusZ) {
    Draw();
    const int middle = int(display.Size().y) / 2;
    // Both start black, so a side on which no pixel matches fails the checks at the end.
    Rgba right{}, left{};
    for (int x = 0; x < 96; ++x) {
        const Rgba pixel = Pixel(x, middle);
        if (x > 48 && pixel.r > 100 && pixel.b < 60)
            right = pixel;
        if (x < 48 && pixel.b > 100 && pixel.r < 60)
            left = pixel;
    }
    EXPECT_GT(right.r, 100) << "no red on the right";
    EXPECT_GT(left.b, 100) << "no blue on the left";
}

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    // The origin lies on the camera's axis, so it lands in the middle of the 96 by 64 view. The z
    // is the distance ahead of the camera: 0 - (-6) = 6.
    EXPECT_NEAR(centre.x, 48, 0.01f);
    EXPECT_NEAR(centre.y, 32, 0.01f);
    EXPECT_NEAR(centre.z, 6, 0.001f);
    // Up is up on the screen, whose origin is at the bottom.
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, centre.y);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, centre.x);

    const Vector3 point{1.5f, -0.5f, 2};
    const Vector3 screen = camera->WorldToScreenPoint(point);
    const Ray ray = camera->ScreenPointToRay(screen.XY());
    // This is the spot on the ray nearest to the point, so the check holds wherever along the line
    // the ray begins. It needs a direction of length one.
    const Vector3 along = ray.origin + ray.direction * Dot(point - ray.origin, ray.direction);
    EXPECT_LT(Distance(along, point), 1e-3f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
}

TEST_F(CameraTest, DrawsAnInterpolatedCameraBetweenItsLastTwoSteps) {
    Camera& camera = *Camera::Main();
    camera.interpolate = true;
    // A few frames at rest let the camera's last two steps agree on -6 before it is moved.
    RunFrames(3);
    camera.Object().SetPosition({0, 0, -5});
    std::vector<float> drawn;
    for (int i = 0; i < 6; ++i) {
        RunFrames(1);
        drawn.push_back(camera.DrawnPosition().z);
    }
    // It glides from -6 to -5 over the next steps, never back, never past.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    // At least one frame must fall strictly between the two places; a camera that jumped would
    // also pass the sorting check.
    EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](float z) { return z > -6 && z < -5; }),
              0);
    EXPECT_FLOAT_EQ(drawn.back(), -5);
    camera.interpolate = false;
    EXPECT_FLOAT_EQ(camera.DrawnPosition().z, -5);
}

} // namespace
} // namespace Vorlan::Testing
