/*
 * Checks the arithmetic of UI layout: how the canvas scales to the window, where anchors, groups
 * and grids put rectangles, and how wide text measures. The first test asks UISystem directly; the
 * others load a small canvas from JSON, look objects up by name and compare their rectangles with
 * numbers worked out by hand. Those numbers assume a 1080 by 1920 canvas shown on a 540 by 960
 * screen, so one canvas unit is half a pixel. Y grows upward, so max.y is a rectangle's top edge.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

#include <fmt/core.h>

namespace Vorlan::Testing {
namespace {

// Uses EXPECT rather than ASSERT, so one wrong edge does not hide the other three. A failure is
// reported at these lines and not at the caller's, which is why the table-driven caller adds a
// SCOPED_TRACE.
void ExpectRect(const Vorlan::Rect& actual, const Vorlan::Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

class LayoutTest : public UIFixture {};

TEST_F(LayoutTest, CanvasKeepsTheReferenceSizeScaledToTheWindow) {
    struct Case {
        Vector2 screen;
        float match;
        Vector2 canvas;
    };
    // With a match between 0 and 1 the two ratios blend geometrically. For 1200x1920 they are
    // 1200/1080 = 1.111 and 1, so at 0.5 the scale is sqrt(1.111) = 1.0541 and the canvas
    // 1200/1.0541 = 1138.4 wide. A plain average, 1.0556, would give 1136.8 and fail the half-unit
    // tolerance.
    const Case cases[] = {
        {{540, 960}, 0.5f, {1080, 1920}}, // Half size: the canvas is unchanged.
        {{1080, 1920}, 0, {1080, 1920}},  //
        {{1080, 1080}, 0, {1080, 1080}},  // Matching the width keeps it 1080 wide.
        {{1080, 1080}, 1, {1920, 1920}},  // Matching the height keeps it 1920 high.
        {{1200, 1920}, 0.5f, {1138.4f, 1821.5f}},
    };
    for (const Case& c : cases) {
        UISystem::Get().SetScreenSize(c.screen);
        const float scale = UISystem::Get().ScaleFactor(c.match);
        const Vector2 size = UISystem::Get().CanvasSize(c.match);
        EXPECT_NEAR(size.x, c.canvas.x, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(size.y, c.canvas.y, 0.5f);
        // Ties the two calls together: canvas size times scale factor must give back the window.
        EXPECT_NEAR(size.x * scale, c.screen.x, 0.01f);
    }
}

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceARectangleInItsParent) {
    struct Case {
        const char* transform;
        Vorlan::Rect canvasRect;
    };
    // The size is the anchors' span plus sizeDelta, and the pivot is the point that
    // anchoredPosition moves. In the second case the anchors span 1080, so -100 leaves 980, from
    // 50 to 1030. In the third the top right corner goes to (1080 - 20, 1920 - 30) = (1060, 1890)
    // and the box extends left and down from it.
    const Case cases[] = {
        {R"({"sizeDelta": [200, 100]})", {{440, 910}, {640, 1010}}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -200]})",
         {{50, 100}, {1030, 1820}}},
        {R"({"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
             "anchoredPosition": [-20, -30], "sizeDelta": [100, 50]})",
         {{960, 1840}, {1060, 1890}}},
        {R"({"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
             "anchoredPosition": [0, 40], "sizeDelta": [0, 160]})",
         {{0, 40}, {1080, 200}}},
        // Scale applies around the pivot.
        {R"({"pivot": [0, 0], "sizeDelta": [100, 100]})", {{540, 960}, {640, 1060}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transform);
        // The doubled braces are literal JSON braces. Those inside c.transform need no doubling,
        // because fmt does not parse its arguments.
        LoadCanvas(fmt::format(R"([{{"name": "Box", "RectTransform": {}}}])", c.transform));
        ExpectRect(Rect("Box").CanvasRect(), c.canvasRect);
        // The screen is half the canvas.
        ExpectRect(Rect("Box").ScreenRect(), {c.canvasRect.min * 0.5f, c.canvasRect.max * 0.5f});
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndItsScale) {
    LoadCanvas(R"([{"name": "Parent", "scale": 2,
        "RectTransform": {"sizeDelta": [200, 200]},
        "children": [{"name": "Child", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                      "pivot": [0, 0], "sizeDelta": [50, 25]}}]}])");
    // Scale 2 turns 200 units into 400 around the centre (540, 960), hence 340 to 740 across. The
    // child sits in the lower left corner and inherits the scale, so its 50 by 25 covers 100 by
    // 50.
    ExpectRect(Rect("Parent").CanvasRect(), {{340, 760}, {740, 1160}});
    ExpectRect(Rect("Child").CanvasRect(), {{340, 760}, {440, 810}});
    // On screen the child spans 170 to 220 by 380 to 405 pixels, so x = 200 is inside and x = 230
    // is just past its right edge, though still within the parent.
    EXPECT_TRUE(Rect("Child").ContainsScreenPoint({200, 390}));
    EXPECT_FALSE(Rect("Child").ContainsScreenPoint({230, 390}));
}

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren) {
    LoadCanvas(R"([
        {"name": "Row", "RectTransform": {"sizeDelta": [600, 100]},
         "HorizontalLayout": {"padding": {"left": 10, "top": 5}, "spacing": 5},
         "children": [
            {"name": "A", "RectTransform": {"sizeDelta": [100, 40]}},
            {"name": "B", "RectTransform": {"sizeDelta": [200, 40]}},
            {"name": "Hidden", "active": false, "RectTransform": {"sizeDelta": [70, 40]}},
            {"name": "C", "RectTransform": {"sizeDelta": [50, 40]}}]},
        {"name": "Shared", "RectTransform": {"sizeDelta": [300, 100]},
         "HorizontalLayout": {"spacing": 10, "controlChildWidth": true,
                              "childForceExpandWidth": true, "controlChildHeight": true,
                              "childForceExpandHeight": true},
         "children": [
            {"name": "D", "LayoutElement": {"preferredWidth": 40}},
            {"name": "E", "LayoutElement": {"preferredWidth": 100}}]},
        {"name": "List", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                            "pivot": [0, 1], "sizeDelta": [400, 0]},
         "VerticalLayout": {"padding": {"top": 20, "bottom": 20}, "spacing": 10,
                            "controlChildHeight": true, "childAlignment": "Top"},
         "ContentSizeFitter": {"verticalFit": "PreferredSize"},
         "children": [
            {"name": "R1", "RectTransform": {"sizeDelta": [100, 0]},
             "LayoutElement": {"preferredHeight": 50}},
            {"name": "R2", "RectTransform": {"sizeDelta": [100, 0]},
             "LayoutElement": {"preferredHeight": 70}}]}])");
    // The row: left to right from the padding, skipping the inactive child.
    const float rowLeft = Rect("Row").CanvasRect().min.x, rowTop = Rect("Row").CanvasRect().max.y;
    EXPECT_NEAR(Rect("A").CanvasRect().min.x - rowLeft, 10, 0.01f);
    EXPECT_NEAR(Rect("B").CanvasRect().min.x - rowLeft, 115, 0.01f);
    // 10 + 100 + 5 + 200 + 5 = 320. Had the inactive child kept its place, C would start 75
    // further right.
    EXPECT_NEAR(Rect("C").CanvasRect().min.x - rowLeft, 320, 0.01f);
    EXPECT_NEAR(rowTop - Rect("A").CanvasRect().max.y, 5, 0.01f);
    // Shared room: 300 - 10 - 140 = 150 left over, split evenly.
    EXPECT_NEAR(Rect("D").Width(), 115, 0.01f);
    // Each child gets its preferred width plus half of the 150 left over: 100 + 75 here, 40 + 75
    // for D.
    EXPECT_NEAR(Rect("E").Width(), 175, 0.01f);
    EXPECT_NEAR(Rect("E").Height(), 100, 0.01f);
    // The column grows to its rows, and its rows are centred under one another.
    EXPECT_NEAR(Rect("List").Height(), 20 + 50 + 10 + 70 + 20, 0.01f);
    // The list hangs from the canvas's top left corner by its own top left pivot, so the fitter
    // makes it grow downward and its top stays at 1920.
    EXPECT_NEAR(Rect("R2").CanvasRect().max.y, 1920 - 20 - 50 - 10, 0.01f);
    EXPECT_NEAR(Rect("R2").CanvasRect().Center().x, 200, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    std::string children = "[";
    for (int i = 0; i < 7; ++i)
        children += fmt::format(R"({}{{"name": "Cell{}"}})", i ? "," : "", i);
    children += "]";
    LoadCanvas(fmt::format(R"([{{"name": "Grid", "RectTransform": {{"sizeDelta": [400, 400]}},
        "GridLayout": {{"cellSize": [100, 80], "spacing": [10, 20], "constraint": "FixedColumnCount",
                       "constraintCount": 3}},
        "ContentSizeFitter": {{"verticalFit": "PreferredSize"}}, "children": {}}}])",
                           children));
    // Inside these tests the bare name Rect finds the lookup by object name, so the type has to be
    // qualified.
    const Vorlan::Rect grid = Rect("Grid").CanvasRect();
    // Seven cells in three columns need three rows, and the fitter replaces the authored height of
    // 400 with 280.
    EXPECT_NEAR(grid.Height(), 3 * 80 + 2 * 20, 0.01f);
    const Vorlan::Rect cell4 = Rect("Cell4").CanvasRect();
    // Cell4 is the fifth cell, so it lands in the second column of the second row: 100 + 10 from
    // the left and 80 + 20 from the top.
    EXPECT_NEAR(cell4.min.x - grid.min.x, 110, 0.01f);
    EXPECT_NEAR(grid.max.y - cell4.max.y, 100, 0.01f);
    EXPECT_NEAR(cell4.Width(), 100, 0.01f);
}

TEST_F(LayoutTest, TextMeasuresEveryScriptInOneLine) {
    LoadCanvas(R"([{"name": "Label", "Text": {"text": "Vorlan", "size": 40}}])");
    Text& label = *Object("Label").Get<Text>();
    const Vector2 latin = label.PreferredSize();
    label.SetText("Vorlan Пекарня 面包店 パン屋 빵집 🍰");
    const Vector2 mixed = label.PreferredSize();
    EXPECT_GT(latin.x, 40);
    EXPECT_GT(mixed.x, latin.x * 4);
    // One line, whatever the scripts.
    EXPECT_LT(mixed.y, latin.y * 1.6f);
    label.SetSize(80);
    // The tolerance is 15% of the old width, which is 7.5% of the doubled width expected here.
    EXPECT_NEAR(label.PreferredSize().x, mixed.x * 2, mixed.x * 0.15f);
}

} // namespace
} // namespace Vorlan::Testing
