#pragma once

namespace Vorlan {

/// Where content sits in the box that holds it: the rows from top to bottom, left to right in
/// each, so that `int(alignment) % 3` is the column and `/ 3` the row.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

} // namespace Vorlan
