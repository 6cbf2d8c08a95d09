#include "engine/ui/CanvasGroup.h"
#include "game/store/StoreFixture.h"
#include "game/store/screens/IncentiveTextManager.h"

namespace Vorlan::Testing {
namespace {

/// A praise text bounces in and fades out; one that marks a moment the camera dwells on lasts as
/// long as the camera holds.
class IncentiveTextTest : public StoreFixture {
protected:
    IncentiveTextTest() {
        LoadScene("Praise", R"({"objects": [{"name": "Canvas", "Canvas": {}, "children": [
            {"name": "Manager", "IncentiveTextManager": {"feverIncentive": "Fever"}},
            {"name": "Fever", "CanvasGroup": {}, "IncentiveText": {"textLower": "Lower"},
             "children": [{"name": "Lower", "Text": {}}]}]}]})");
        RunFrames(1);
        manager = &Find<IncentiveTextManager>("Manager");
        alpha = &Find<CanvasGroup>("Fever");
    }

    IncentiveTextManager* manager = nullptr;
    CanvasGroup* alpha = nullptr;
};

TEST_F(IncentiveTextTest, APraiseFadesAfterItsBounceUnlessToldToLastLonger) {
    const struct {
        float seconds, stillShownAt, goneAt;
    } cases[] = {{0, 0.7f, 1.5f}, {3, 2.3f, 3.1f}, {1, 0.7f, 1.5f}};
    for (const auto& c : cases) {
        manager->ShowFeverIncentive("First Customer", c.seconds);
        RunSeconds(c.stillShownAt);
        EXPECT_GT(alpha->Alpha(), 0.9f) << "lasting " << c.seconds;
        RunSeconds(c.goneAt - c.stillShownAt);
        EXPECT_EQ(alpha->Alpha(), 0) << "lasting " << c.seconds;
    }
}

} // namespace
} // namespace Vorlan::Testing
