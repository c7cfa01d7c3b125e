#pragma once

#include "toolkit/util/QVRect.h"

namespace qv {

/// The handle by which an object is resized, counted row by row. With `Center` the object keeps its centre.
enum class QVEResizeHandle : LONG {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Right = 4,
    BottomLeft = 5,
    Bottom = 6,
    BottomRight = 7,
    Center = 8,
};

/// The sides that a handle moves: x is -1 for the left and 1 for the right, y is -1 for the bottom and 1 for the top.
/// Both are 0 for `Center` and for a code that is no handle.
QVPoint handleSides(QVEResizeHandle handle);
/// The reverse.
QVEResizeHandle handleOfSides(QVPoint sides);
/// The corner, or the middle of the side, at which a rectangle has the handle.
QVPoint handlePosition(const QVRect& rect, QVEResizeHandle handle);

} // namespace qv
