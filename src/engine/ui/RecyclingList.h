#pragma once

#include "engine/content/Template.h"
#include "engine/ui/ScrollRect.h"

#include <map>

namespace Vorlan {

class RecyclingList;

/// One row of a recycling list. Rows are made from templates and reused as they scroll out of
/// view, so a row shows whatever data its list last gave it.
class CellView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Which datum it shows, and its place among the rows on screen.
    int DataIndex() const { return _dataIndex; }
    int CellIndex() const { return _cellIndex; }
    /// Rows with one identifier are interchangeable; by default the template's name.
    const std::string& Identifier() const { return _identifier; }

    /// Called on the rows in view by `RecyclingList::RefreshActiveCellViews`.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    std::string _identifier;
    int _dataIndex = -1;
    int _cellIndex = -1;
};

/// What a recycling list asks of the component that feeds it.
class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// The row's height (its width in a horizontal list), in canvas units.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// A row to show `dataIndex`, normally from `list.GetCellView(template)`, filled in.
    virtual CellView& GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

/// A scrolling list of any length that keeps only the rows in view alive. It sits on the object
/// of a `ScrollRect`, whose content it sizes to the whole list. Positions count from the start of
/// the list: the top of a vertical one, the left of a horizontal one; 1 is its end.
class RecyclingList : public Component {
public:
    void Describe(Fields& fields) override;

    /// `source` must be a component; the list forgets it when that is destroyed.
    template <class Source> void SetSource(Source* source) {
        _sourceOwner = source;
        _source = source;
    }

    /// A recycled row made from `prefab`, or a new one under the content.
    CellView& GetCellView(const Template<CellView>& prefab);

    /// Asks the source again for everything, then scrolls to `normalizedPosition`.
    void ReloadData(float normalizedPosition = 0);
    /// Fills the rows in view again without changing the count or sizes.
    void RefreshActiveCellViews();
    /// Puts the start of row `dataIndex` at the start of the view, plus `offset` units.
    void JumpToDataIndex(int dataIndex, float offset = 0);

    int NumberOfCells() const { return int(_sizes.size()); }
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float position);
    /// In canvas units from the start.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// How far the list can scroll: the content's length less the view's.
    float ScrollSize() const;
    /// Rows in view, in data order.
    std::vector<CellView*> ActiveCellViews() const;
    ScrollRect& Scroller() const;
    bool IsVertical() const { return _vertical; }

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void Layout();
    void Recycle(CellView& cell);
    float ViewLength() const;

    float _spacing = 0;
    float _paddingStart = 0;
    float _paddingEnd = 0;
    bool _vertical = true;

    Ref<Component> _sourceOwner;
    RecyclingListSource* _source = nullptr;
    std::vector<float> _sizes;
    std::vector<float> _offsets; ///< Where each row starts, from the content's start.
    std::map<int, Ref<CellView>> _active;
    std::vector<Ref<CellView>> _recycled;
    float _shownPosition = -1;
    float _shownLength = -1;
    int _nextCellIndex = 0;
};

} // namespace Vorlan
