/*
 * Shows a long list with few row objects by moving rows that leave the view into a pool and
 * handing them out again. ReloadData asks the source for the count and sizes, turns them into
 * offsets and sizes the content. Layout then finds the range of rows in view, recycles the others
 * and asks the source for the missing ones; the source normally calls back into GetCellView for an
 * object. LateUpdate repeats Layout when the scroll position or view length has changed. A new
 * source shows its data after ReloadData, since the offsets are built there.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vorlan {

VORLAN_COMPONENT(CellView);
VORLAN_COMPONENT(RecyclingList);

void CellView::Describe(Fields& fields) { fields("identifier", _identifier); }

void RecyclingList::Describe(Fields& fields) {
    fields("spacing", _spacing);
    fields("paddingStart", _paddingStart);
    fields("paddingEnd", _paddingEnd);
    fields("vertical", _vertical);
}

ScrollRect& RecyclingList::Scroller() const {
    Ref<ScrollRect> scroller = Get<ScrollRect>();
    if (!scroller)
        scroller = &Object().Add<ScrollRect>();
    return *scroller;
}

void RecyclingList::OnCreate() {
    if (RectTransform* content = Scroller().Content()) {
        // The content spans the view across, and the list sets its length.
        if (_vertical) {
            // Pinning the content's top edge to the view makes its anchored y equal the distance
            // scrolled down, which ScrollPosition relies on. The horizontal case pins the left
            // edge, where scrolling gives a negative x.
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({0, content->SizeDelta().y});
        } else {
            content->SetAnchors({0, 0}, {0, 1});
            content->SetPivot({0, 0.5f});
            content->SetSizeDelta({content->SizeDelta().x, 0});
        }
    }
}

float RecyclingList::ViewLength() const {
    const RectTransform& view = Scroller().Viewport();
    return _vertical ? view.Height() : view.Width();
}

CellView& RecyclingList::GetCellView(const Template<CellView>& prefab) {
    const std::string& identifier = prefab.Source().Name();
    // Pooled rows may have been destroyed meanwhile, and the search below dereferences each entry.
    std::erase_if(_recycled, [](const Ref<CellView>& cell) { return !cell; });
    for (auto cell = _recycled.begin(); cell != _recycled.end(); ++cell)
        if ((*cell)->Identifier() == identifier) {
            CellView& reused = **cell;
            _recycled.erase(cell);
            reused.Object().SetActive(true);
            return reused;
        }
    RectTransform* content = Scroller().Content();
    const Ref<CellView> made = prefab.Instantiate(content ? &content->Object() : &Object());
    // A row without an identifier takes the template's name, which is what the search above
    // compares, so it can be found again once recycled.
    if (made->_identifier.empty())
        made->_identifier = identifier;
    return *made;
}

// The caller must also take the row out of `_active`, or it would be both shown and free for
// reuse.
void RecyclingList::Recycle(CellView& cell) {
    cell.Object().SetActive(false);
    cell._dataIndex = -1;
    _recycled.push_back(&cell);
}

void RecyclingList::ReloadData(float normalizedPosition) {
    for (const auto& [index, cell] : _active)
        if (cell)
            Recycle(*cell);
    _active.clear();
    _sizes.clear();
    _offsets.clear();
    // Sources size their rows by the view, which may only now have become active.
    Scroller().Viewport().ForceUpdate();
    // `_source` is a plain pointer that does not notice destruction, so `_sourceOwner` is checked
    // before it is used.
    RecyclingListSource* source = _sourceOwner ? _source : nullptr;
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    float at = _paddingStart;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.f, source->GetCellViewSize(*this, i));
        _offsets.push_back(at);
        _sizes.push_back(size);
        // Spacing goes between rows but not after the last. With padding 10 at both ends, spacing
        // 5 and two rows of 40, the offsets are 10 and 55 and the content is 105 long.
        at += size + (i + 1 < count ? _spacing : 0);
    }
    at += _paddingEnd;
    if (RectTransform* content = Scroller().Content()) {
        const Vector2 delta = content->SizeDelta();
        content->SetSizeDelta(_vertical ? Vector2(delta.x, at) : Vector2(at, delta.y));
        // The content's own rectangle is needed at once, for the scroll position.
        content->ForceUpdate();
    }
    Scroller().StopMovement();
    SetNormalizedScrollPosition(normalizedPosition);
    // Without content SetScrollPosition returns early, so this call is what updates the rows then.
    // Otherwise it finds them already in place.
    Layout();
}

float RecyclingList::ScrollSize() const {
    const float length = _offsets.empty() ? 0 : _offsets.back() + _sizes.back() + _paddingEnd;
    return std::max(0.f, length - ViewLength());
}

float RecyclingList::ScrollPosition() const {
    const RectTransform* content = Scroller().Content();
    if (!content)
        return 0;
    return _vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void RecyclingList::SetScrollPosition(float position) {
    RectTransform* content = Scroller().Content();
    if (!content)
        return;
    position = Clamp(position, 0, ScrollSize());
    const Vector2 at = content->AnchoredPosition();
    // The content moves against the scroll direction: y is up, so scrolling down raises it, while
    // scrolling right moves it to negative x.
    content->SetAnchoredPosition(_vertical ? Vector2(at.x, position) : Vector2(-position, at.y));
    Scroller().StopMovement();
    Layout();
}

float RecyclingList::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0 ? Clamp01(ScrollPosition() / size) : 0;
}

void RecyclingList::SetNormalizedScrollPosition(float position) {
    SetScrollPosition(Clamp01(position) * ScrollSize());
}

void RecyclingList::JumpToDataIndex(int dataIndex, float offset) {
    if (dataIndex < 0 || dataIndex >= NumberOfCells())
        return;
    // The position is clamped to the scroll range, so a row near the end may stop short of the
    // view's start.
    SetScrollPosition(_offsets[size_t(dataIndex)] + offset);
}

void RecyclingList::RefreshActiveCellViews() {
    // Works on a separate list of pointers, so a row that causes a Layout while refreshing does
    // not disturb the loop.
    for (CellView* cell : ActiveCellViews())
        cell->RefreshCellView();
}

std::vector<CellView*> RecyclingList::ActiveCellViews() const {
    std::vector<CellView*> cells;
    for (const auto& [index, cell] : _active)
        if (cell)
            cells.push_back(cell);
    return cells;
}

void RecyclingList::Layout() {
    RecyclingListSource* source = _sourceOwner ? _source : nullptr;
    const float start = ScrollPosition(), end = start + ViewLength();
    _shownPosition = start;
    _shownLength = end - start;
    // Rows that touch the view, found by their starts.
    const auto first = std::upper_bound(_offsets.begin(), _offsets.end(), start) - _offsets.begin();
    // Steps back to the last row starting at or before the view; the search needs offsets in
    // ascending order. With offsets 0, 50 and 100, sizes of 45 and a view from 60 to 120, this
    // gives row 1 and the range ends before 3. A view starting at 97, in the gap after row 1,
    // skips on to row 2. Overscroll before the start gives row 0.
    int low = std::max(0, int(first) - 1);
    while (low < NumberOfCells() && _offsets[size_t(low)] + _sizes[size_t(low)] < start)
        ++low;
    int high = low;
    while (high < NumberOfCells() && _offsets[size_t(high)] <= end)
        ++high;

    // Rows leaving the view are recycled before new ones are requested, so the same pass can reuse
    // them.
    for (auto entry = _active.begin(); entry != _active.end();) {
        if (!entry->second || entry->first < low || entry->first >= high) {
            if (entry->second)
                Recycle(*entry->second);
            entry = _active.erase(entry);
        } else {
            ++entry;
        }
    }
    if (!source)
        return;
    for (int index = low; index < high; ++index) {
        if (_active.contains(index))
            continue;
        // The indices are stored after the source returns, so a row from the pool still reports a
        // data index of -1 while it is being filled. The source should use the index passed to it.
        CellView& cell = source->GetCellView(*this, index, _nextCellIndex++);
        cell._dataIndex = index;
        cell._cellIndex = _nextCellIndex - 1;
        cell.Object().SetActive(true);
        Ref<RectTransform> rect = cell.Get<RectTransform>();
        if (!rect)
            rect = &cell.Object().Add<RectTransform>();
        const float offset = _offsets[size_t(index)], size = _sizes[size_t(index)];
        if (_vertical) {
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
            // Measured down from the content's top edge, hence the minus sign. The anchors span
            // the width, so a zero delta across fills it.
            rect->SetAnchoredPosition({0, -offset});
            rect->SetSizeDelta({0, size});
        } else {
            rect->SetAnchors({0, 0}, {0, 1});
            rect->SetPivot({0, 0.5f});
            rect->SetAnchoredPosition({offset, 0});
            rect->SetSizeDelta({size, 0});
        }
        _active[index] = &cell;
    }
}

void RecyclingList::LateUpdate() {
    if (ScrollPosition() != _shownPosition || ViewLength() != _shownLength)
        Layout();
}

} // namespace Vorlan
