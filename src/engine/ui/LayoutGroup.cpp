/*
 * Measures and places the children of UI rows, columns and grids. The free functions
 * LayoutMinSize, LayoutPreferredSize and LayoutFlexibleSize read a rectangle's layout element,
 * group or text, and because a group measures its own children through them, measuring recurses
 * down the tree. Arrange then turns those sizes into child rectangles inside the group's current
 * size, so a parent needs its final size before its children are arranged. No measured size is
 * kept here between calls.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vorlan {

// The two bases are absent: LayoutGroup has pure virtual methods and LinearLayout a protected
// constructor, so neither can be created on its own.
VORLAN_COMPONENT(LayoutElement);
VORLAN_COMPONENT(HorizontalLayout);
VORLAN_COMPONENT(VerticalLayout);
VORLAN_COMPONENT(GridLayout);
VORLAN_COMPONENT(ContentSizeFitter);

namespace {

// Treats a disabled component like an absent one, so callers fall through to their next source of
// a size.
template <class T> T* Enabled(const SceneObject& object) {
    const Ref<T> found = object.Get<T>();
    return found && found->IsEnabled() ? found.Get() : nullptr;
}

// Axis 0 is x and 1 is y. The reference form lets rows and columns share the same code, for
// writing as well as reading.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

/// Puts a child's top left corner at `topLeft` (x right, y down from the parent's top left).
void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // With both anchors on one point, the size delta is the size itself.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // The anchored position is that of the pivot, with y up. A top left of (10, 20), size (100,
    // 40) and a centred pivot give (60, -40).
    child.SetAnchoredPosition(
        {topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

} // namespace

void Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", _ignoreLayout);
    fields("minWidth", _minWidth);
    fields("minHeight", _minHeight);
    fields("preferredWidth", _preferredWidth);
    fields("preferredHeight", _preferredHeight);
    fields("flexibleWidth", _flexibleWidth);
    fields("flexibleHeight", _flexibleHeight);
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", _horizontalFit);
    fields("verticalFit", _verticalFit);
}

Vector2 LayoutMinSize(const RectTransform& rect) {
    Vector2 size;
    if (const LayoutGroup* group = Enabled<LayoutGroup>(rect.Object()))
        size = group->MinSize();
    if (const LayoutElement* element = Enabled<LayoutElement>(rect.Object())) {
        const Vector2 min = element->MinSize();
        // Each axis falls back on its own: an element minimum of (50, -1) over a group minimum of
        // (30, 20) gives (50, 20).
        size = {min.x >= 0 ? min.x : size.x, min.y >= 0 ? min.y : size.y};
    }
    return size;
}

Vector2 LayoutPreferredSize(const RectTransform& rect) {
    // The current size is the fallback, so a child without group, text or element keeps the size
    // it has.
    Vector2 size = rect.Size();
    const SceneObject& object = rect.Object();
    if (const LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        size = group->PreferredSize();
    } else if (const Text* text = Enabled<Text>(object)) {
        // The height of wrapped text depends on its width, so the present width is kept and only
        // the height is asked for.
        size =
            text->Wraps() ? Vector2(rect.Width(), text->PreferredHeight()) : text->PreferredSize();
    }
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        const Vector2 preferred = element->PreferredSize();
        size = {preferred.x >= 0 ? preferred.x : size.x, preferred.y >= 0 ? preferred.y : size.y};
    }
    // The minimum wins over a smaller preferred size: 40 preferred with a minimum of 60 gives 60.
    const Vector2 min = LayoutMinSize(rect);
    return {std::max(size.x, min.x), std::max(size.y, min.y)};
}

Vector2 LayoutFlexibleSize(const RectTransform& rect) {
    const LayoutElement* element = Enabled<LayoutElement>(rect.Object());
    if (!element)
        return {};
    const Vector2 flexible = element->FlexibleSize();
    // Unset values are negative and become 0 here, so that they can be summed as weights.
    return {std::max(flexible.x, 0.f), std::max(flexible.y, 0.f)};
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("childAlignment", _childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (const LayoutElement* element = Enabled<LayoutElement>(*child);
            element && element->IgnoreLayout())
            continue;
        Ref<RectTransform> rect = child->Get<RectTransform>();
        // A child without a rectangle gets one here, so even measuring a group can add a component
        // to its children.
        if (!rect)
            rect = &child->Add<RectTransform>();
        children.push_back(rect);
    }
    return children;
}

// Alignments count row by row, three to a row, so the remainder is the horizontal step and the
// quotient the vertical one. Steps 0, 1 and 2 leave none, half or all of the spare room before the
// block. Index 5 with room 100 and size 40 gives 60 across and 30 down.
float LayoutGroup::Offset(int axis, float room, float size) const {
    const int index = int(_childAlignment);
    const int step = axis == 0 ? index % 3 : index / 3;
    return (room - size) * 0.5f * float(step);
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("controlChildWidth", _controlChildWidth);
    fields("controlChildHeight", _controlChildHeight);
    fields("childForceExpandWidth", _childForceExpandWidth);
    fields("childForceExpandHeight", _childForceExpandHeight);
    fields("reverse", _reverse);
}

// Lengths add up along the axis, while the largest child decides across it. In a row, children of
// 50 x 20 and 70 x 30 with spacing 10 need 130 x 30 before padding. An axis that the group does
// not control counts the child's current size.
Vector2 LinearLayout::Measure(bool preferred) const {
    const bool control[2] = {_controlChildWidth, _controlChildHeight};
    const int cross = 1 - _axis;
    Vector2 total;
    const std::vector<RectTransform*> children = Children();
    for (const RectTransform* child : children) {
        const Vector2 wanted = preferred ? LayoutPreferredSize(*child) : LayoutMinSize(*child);
        const Vector2 own = child->Size();
        const float along = control[_axis] ? Along(wanted, _axis) : Along(own, _axis);
        const float across = control[cross] ? Along(wanted, cross) : Along(own, cross);
        Along(total, _axis) += along;
        Along(total, cross) = std::max(Along(total, cross), across);
    }
    // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (children.size() > 1)
        Along(total, _axis) += _spacing * float(children.size() - 1);
    return total + Vector2(_padding.left + _padding.right, _padding.top + _padding.bottom);
}

Vector2 LinearLayout::MinSize() const { return Measure(false); }
Vector2 LinearLayout::PreferredSize() const { return Measure(true); }

void LinearLayout::Arrange() {
    const Ref<RectTransform> own = Get<RectTransform>();
    if (!own)
        return;
    std::vector<RectTransform*> children = Children();
    // Reversed before measuring, so that sizes and weights share the children's indices.
    if (_reverse)
        std::reverse(children.begin(), children.end());
    const bool control[2] = {_controlChildWidth, _controlChildHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    const int cross = 1 - _axis;
    const Vector2 inner =
        own->Size() - Vector2(_padding.left + _padding.right, _padding.top + _padding.bottom);

    std::vector<Vector2> sizes;
    std::vector<float> weights;
    float total = 0, weightSum = 0;
    for (const RectTransform* child : children) {
        const Vector2 wanted = LayoutPreferredSize(*child);
        Vector2 size = child->SizeDelta();
        // Between separate anchors the size delta is only a difference from the anchored span, so
        // the real size is read instead.
        if (child->AnchorMin() != child->AnchorMax())
            size = child->Size();
        if (control[_axis])
            Along(size, _axis) = Along(wanted, _axis);
        // Force expand across the axis works only together with control of that axis; the child
        // then fills the inner room.
        if (control[cross])
            Along(size, cross) = expand[cross] ? Along(inner, cross) : Along(wanted, cross);
        float weight = Along(LayoutFlexibleSize(*child), _axis);
        // Force expand gives a child without a flexible size a weight of 1, and set flexible sizes
        // keep their own proportion.
        if (weight == 0 && expand[_axis])
            weight = 1;
        sizes.push_back(size);
        // An uncontrolled child gets weight 0 and so never grows.
        weights.push_back(control[_axis] ? weight : 0);
        weightSum += weights.back();
        total += Along(size, _axis);
    }
    if (!children.empty())
        total += _spacing * float(children.size() - 1);

    const float spare = Along(inner, _axis) - total;
    // Room left over is shared by weight. With 300 inside, children of 50 and 100, spacing 10 and
    // weights 1 and 3, the spare 140 splits into 35 and 105. Children are not shrunk when room is
    // short; they run past the edge.
    if (spare > 0 && weightSum > 0) {
        for (size_t i = 0; i < sizes.size(); ++i)
            Along(sizes[i], _axis) += spare * weights[i] / weightSum;
        // The row is now full, so the alignment offset along the axis becomes 0.
        total = Along(inner, _axis);
    }
    float at = Offset(_axis, Along(inner, _axis), total);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 topLeft{_padding.left, _padding.top};
        Along(topLeft, _axis) += at;
        Along(topLeft, cross) += Offset(cross, Along(inner, cross), Along(sizes[i], cross));
        PlaceChild(*children[i], topLeft, sizes[i]);
        at += Along(sizes[i], _axis) + _spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("constraint", _constraint);
    fields("constraintCount", _constraintCount);
}

std::pair<int, int> GridLayout::Shape(int count) const {
    const int fixed = std::max(1, _constraintCount);
    int columns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = fixed;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 fixed rows take 3 columns.
        columns = std::max(1, (count + fixed - 1) / fixed);
    } else if (const Ref<RectTransform> own = Get<RectTransform>()) {
        const float room = own->Width() - _padding.left - _padding.right;
        // A row of n cells has only n - 1 gaps, hence the one spacing added to the room. Room 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = std::max(1, int((room + _spacing.x) / (_cellSize.x + _spacing.x)));
    }
    const int rows = std::max(1, (count + columns - 1) / columns);
    // Unused columns are dropped so that the alignment centres just the cells in use: 2 children
    // in 5 columns give 2 by 1. An empty grid still counts as one cell.
    return {std::min(columns, std::max(count, 1)), rows};
}

Vector2 GridLayout::PreferredSize() const {
    const auto [columns, rows] = Shape(int(Children().size()));
    return {_padding.left + _padding.right + float(columns) * _cellSize.x +
                float(columns - 1) * _spacing.x,
            _padding.top + _padding.bottom + float(rows) * _cellSize.y +
                float(rows - 1) * _spacing.y};
}

void GridLayout::Arrange() {
    const Ref<RectTransform> own = Get<RectTransform>();
    if (!own)
        return;
    const std::vector<RectTransform*> children = Children();
    const auto [columns, rows] = Shape(int(children.size()));
    const Vector2 block{float(columns) * _cellSize.x + float(columns - 1) * _spacing.x,
                        float(rows) * _cellSize.y + float(rows - 1) * _spacing.y};
    const Vector2 inner =
        own->Size() - Vector2(_padding.left + _padding.right, _padding.top + _padding.bottom);
    // The block is aligned as a whole, so a last row that is not full starts at the block's left
    // edge.
    const Vector2 start{_padding.left + Offset(0, inner.x, block.x),
                        _padding.top + Offset(1, inner.y, block.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        const int column = int(i) % columns, row = int(i) / columns;
        PlaceChild(*children[i],
                   start + Vector2(float(column) * (_cellSize.x + _spacing.x),
                                   float(row) * (_cellSize.y + _spacing.y)),
                   _cellSize);
    }
}

} // namespace Vorlan
