#include "engine/ui/PageStrip.h"
#include "engine/ui/UIFixture.h"

namespace Vorlan::Testing {
namespace {

// Three full-screen pages in a row, 100 units apart, as the main menu lays them out.
constexpr const char* Strip = R"([{"name": "Strip",
    "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "Image": {}, "PageStrip": {"content": "Pages", "startingPage": 1},
    "children": [{"name": "Pages", "RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                      "pivot": [0, 0.5], "sizeDelta": [3540, 1920]},
        "HorizontalLayout": {"controlChildWidth": true, "controlChildHeight": true},
        "children": [
            {"name": "Shop", "LayoutElement": {"preferredWidth": 1180, "preferredHeight": 1920}},
            {"name": "Home", "LayoutElement": {"preferredWidth": 1180, "preferredHeight": 1920}},
            {"name": "Friends", "LayoutElement": {"preferredWidth": 1180, "preferredHeight": 1920}}]}]}])";

class PageStripTest : public UIFixture {
protected:
    void SetUp() override {
        LoadCanvas(Strip);
        strip = Object("Strip").Get<PageStrip>();
        strip->OnPageChanged.Subscribe(canvas, [this](int page) { changes.push_back(page); });
    }

    /// How far the page's centre lies from the screen's, in canvas units.
    float OffCentre(std::string_view page) { return Rect(page).CanvasRect().Center().x - 540; }

    Ref<PageStrip> strip;
    std::vector<int> changes;
};

TEST_F(PageStripTest, StartsCentredOnItsStartingPage) {
    EXPECT_EQ(strip->PageCount(), 3);
    EXPECT_EQ(strip->CurrentPage(), 1);
    EXPECT_NEAR(OffCentre("Home"), 0, 0.5f);
}

TEST_F(PageStripTest, ASlowDragSettlesOnTheNearestPage) {
    // A third of a page to the left, slowly: back to where it was.
    Drag({400, 480}, {200, 480}, 40);
    RunFrames(40);
    EXPECT_EQ(strip->CurrentPage(), 1);
    EXPECT_NEAR(OffCentre("Home"), 0, 0.5f);
    // Past half a page: the next one.
    Drag({500, 480}, {100, 480}, 60);
    RunFrames(40);
    EXPECT_EQ(strip->CurrentPage(), 2);
    EXPECT_NEAR(OffCentre("Friends"), 0, 0.5f);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(PageStripTest, AFlickTurnsOnePageAndStopsAtTheEnds) {
    Drag({300, 480}, {380, 480}, 3);
    RunFrames(40);
    EXPECT_EQ(strip->CurrentPage(), 0);
    // Nothing lies beyond the first page.
    Drag({300, 480}, {380, 480}, 3);
    RunFrames(40);
    EXPECT_EQ(strip->CurrentPage(), 0);
    EXPECT_NEAR(OffCentre("Shop"), 0, 0.5f);
    EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(PageStripTest, GoesToAPageAndIgnoresVerticalDrags) {
    strip->GoToPage(0);
    RunFrames(5);
    EXPECT_EQ(strip->CurrentPage(), 1) << "still gliding";
    RunFrames(30);
    EXPECT_EQ(strip->CurrentPage(), 0);
    Drag({270, 300}, {280, 800}, 10);
    RunFrames(30);
    EXPECT_EQ(strip->CurrentPage(), 0);
    EXPECT_NEAR(OffCentre("Shop"), 0, 0.5f);
}

} // namespace
} // namespace Vorlan::Testing
