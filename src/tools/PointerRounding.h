#pragma once

// How tools turn the pointer's world position into whole world coordinates.

#include "model/events/QVEInputEvents.h"

namespace qv {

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
