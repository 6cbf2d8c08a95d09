#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

#include <set>

namespace Vorlan::Testing {
namespace {

/// Rows of a hundred units, except every tenth, which is a header of two hundred.
class RowSource : public Component, public RecyclingListSource {
public:
    void Describe(Fields& fields) override { fields("row", row); }

    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int index) override { return index % 10 ? 100 : 200; }
    CellView& GetCellView(RecyclingList& list, int index, int) override {
        CellView& cell = list.GetCellView(row);
        made.insert(&cell);
        cell.Get<Text>()->SetText("Row " + std::to_string(index));
        return cell;
    }

    Template<CellView> row;
    int count = 100;
    std::set<CellView*> made;
};
VORLAN_COMPONENT(RowSource);

class RecyclingListTest : public UIFixture {
protected:
    void SetUp() override {
        WriteContent("templates/test/Row.json",
                     R"({"name": "Row", "CellView": {}, "Text": {"text": ""}})");
        LoadCanvas(R"([{"name": "List", "RectTransform": {"sizeDelta": [600, 500]},
            "Image": {}, "ScrollRect": {"content": "Content", "inertia": false}, "RecyclingList": {"spacing": 10},
            "RowSource": {"row": "test/Row"},
            "children": [{"name": "Content", "RectTransform": {}}]}])");
        list = Object("List").Get<RecyclingList>();
        source = Object("List").Get<RowSource>();
        list->SetSource(source.Get());
        list->ReloadData();
    }

    /// The data indices of the rows alive, checking that each row stands where its datum goes.
    std::vector<int> Shown() {
        RunFrames(1);
        std::vector<int> indices;
        const float top = Rect("Content").CanvasRect().max.y;
        for (CellView* cell : list->ActiveCellViews()) {
            const int index = cell->DataIndex();
            indices.push_back(index);
            EXPECT_EQ(cell->Get<Text>()->GetText(), "Row " + std::to_string(index));
            // Ten-unit gaps; every tenth row is twice as tall.
            float start = 0;
            for (int i = 0; i < index; ++i)
                start += (i % 10 ? 100 : 200) + 10;
            EXPECT_NEAR(top - cell->Get<RectTransform>()->CanvasRect().max.y, start, 0.01f);
            // Across, a row spans the view exactly.
            EXPECT_NEAR(cell->Get<RectTransform>()->Width(), 600, 0.01f);
        }
        return indices;
    }

    Ref<RecyclingList> list;
    Ref<RowSource> source;
};

TEST_F(RecyclingListTest, KeepsOnlyTheRowsInViewAndReusesThem) {
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    const size_t madeAtFirst = source->made.size();
    // Row 10, the second header, spans 1200 to 1400.
    list->SetScrollPosition(1230);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13}));
    for (int position = 0; position < 8000; position += 370) {
        list->SetScrollPosition(float(position));
        Shown();
    }
    EXPECT_LE(source->made.size(), madeAtFirst + 2) << "rows are recycled, not made anew";
}

TEST_F(RecyclingListTest, ReloadsAtAPositionAndFollowsTheScrollView) {
    source->count = 30;
    list->ReloadData(1);
    const std::vector<int> atEnd = Shown();
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(atEnd.back(), 29);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1);
    list->JumpToDataIndex(10);
    EXPECT_EQ(Shown().front(), 10);
    // A drag down by 100 pixels, 200 units, moves the content and the rows follow.
    Drag(Centre("List"), Centre("List") - Vector2(0, 100));
    RunFrames(60);
    EXPECT_NEAR(list->ScrollPosition(), 1000, 1);
    EXPECT_EQ(Shown().front(), 8);
    // Fewer rows than fit: everything shows and nothing scrolls.
    source->count = 2;
    list->ReloadData(1);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(list->ScrollSize(), 0);
}

} // namespace
} // namespace Vorlan::Testing
