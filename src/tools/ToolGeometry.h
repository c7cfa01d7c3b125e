#pragma once

// The world geometry that tools share: whole coordinates of the pointer, and redraw areas.

#include "model/events/QVEInputEvents.h"
#include "toolkit/util/QVRect.h"

namespace qv {

/// Where a redraw area starts before anything has been measured. It counts as not empty.
inline constexpr QVRect kUnmeasuredArea{-20, 20, 20, -20};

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
