#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace Vorlan {

class RectTransform;

/// Room left inside a rectangle's edges, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    void Describe(Fields& fields);
};

/// How a child takes part in the layout of its parent's group. Negative values are unset.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool IgnoreLayout() const { return _ignoreLayout; }
    Vector2 MinSize() const { return {_minWidth, _minHeight}; }
    void SetMinSize(Vector2 size) { _minWidth = size.x, _minHeight = size.y; }
    Vector2 PreferredSize() const { return {_preferredWidth, _preferredHeight}; }
    void SetPreferredSize(Vector2 size) { _preferredWidth = size.x, _preferredHeight = size.y; }
    Vector2 FlexibleSize() const { return {_flexibleWidth, _flexibleHeight}; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

/// The base of the groups that place their active children in a row, a column or a grid. They
/// place children each layout pass, so a child's own anchors and position are overwritten.
class LayoutGroup : public Component {
public:
    using Alignment = ::Vorlan::Alignment;

    void Describe(Fields& fields) override;

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    Alignment ChildAlignment() const { return _childAlignment; }

    /// The size that the group needs for its children: its minimum and preferred sizes.
    virtual Vector2 MinSize() const = 0;
    virtual Vector2 PreferredSize() const = 0;
    /// Places the children inside the group's rectangle as it stands.
    virtual void Arrange() = 0;

protected:
    /// The children that take part, in order.
    std::vector<RectTransform*> Children() const;
    /// Where along an axis a block of `size` lies inside `room`, by the alignment.
    float Offset(int axis, float room, float size) const;

    Padding _padding;
    Alignment _childAlignment = Alignment::TopLeft;
};

/// A row (or a column) of children, `spacing` apart. With `controlChildWidth` (height) the group
/// sizes each child from its layout element or text; with `childForceExpand...` children share
/// the room that is left over.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    Vector2 MinSize() const override;
    Vector2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    Vector2 Measure(bool preferred) const;

    int _axis; ///< 0 for a row, 1 for a column.
    float _spacing = 0;
    bool _controlChildWidth = false;
    bool _controlChildHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _reverse = false;
};

/// Children left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// Children top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Children in cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& fields) override;

    Vector2 MinSize() const override { return PreferredSize(); }
    Vector2 PreferredSize() const override;
    void Arrange() override;

private:
    /// Columns and rows for `count` children in the group's width.
    std::pair<int, int> Shape(int count) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

/// Sizes its own rectangle to what its layout group or text needs, along the chosen axes, so that
/// a scroll view's content grows with its rows.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    void Describe(Fields& fields) override;

    Fit HorizontalFit() const { return _horizontalFit; }
    Fit VerticalFit() const { return _verticalFit; }

private:
    Fit _horizontalFit = Fit::Unconstrained;
    Fit _verticalFit = Fit::Unconstrained;
};

/// The minimum or preferred size of a child as layout groups see it.
Vector2 LayoutMinSize(const RectTransform& rect);
Vector2 LayoutPreferredSize(const RectTransform& rect);
Vector2 LayoutFlexibleSize(const RectTransform& rect);

} // namespace Vorlan
