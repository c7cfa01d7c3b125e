#pragma once

// The world geometry that tools share: whole coordinates of the pointer, and redraw areas.

#include "model/events/QVEInputEvents.h"
#include "toolkit/util/QVRect.h"

#include <cstdint>

namespace qv {

/// Where a redraw area starts before anything has been measured. It counts as not empty.
inline constexpr QVRect kUnmeasuredArea{-20, 20, 20, -20};
/// The world units around carried or resized objects that are redrawn with them, for their selection handles.
inline constexpr LONG kHandleMargin = 5;

// Snapping to a grid of `gridSize` world units, more than 0.

/// The cell of a coordinate. Negative coordinates count one cell further down, also on a grid line.
std::int64_t gridCell(LONG coordinate, LONG gridSize);
/// The distance of whole cells between the cells of two coordinates.
LONG gridCellSteps(LONG from, LONG to, LONG gridSize);
/// The offset that moves a side to the next grid line toward larger or smaller coordinates; 0 on a line.
LONG gridAlignment(LONG side, LONG gridSize, bool towardsLarger);

/// While dragging: toward zero.
inline QVPoint truncatedPoint(const QVEPointerEvent& event) {
    return {truncateToLong(event.logicalX()), truncateToLong(event.logicalY())};
}

/// At the drop: to the nearest, halves going up.
inline QVPoint roundedPoint(const QVEPointerEvent& event) {
    return {roundToLong(event.logicalX()), roundToLong(event.logicalY())};
}

/// Whether the pointer has left the display's window.
bool isOutsideWindow(const QVEPointerEvent& event);

} // namespace qv
