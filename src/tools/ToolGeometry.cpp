/*
 * Does the integer arithmetic for snapping to a grid and tests whether the pointer has left the
 * window.
 */
#include "tools/ToolGeometry.h"

#include "display/QVEGraphDisplay.h"

namespace qv {

bool isOutsideWindow(const QVEPointerEvent& event) {
    // An event without a display counts as inside.
    return event.display && !event.display->hostWindow().clientRect().contains(event.point);
}

std::int64_t gridCell(LONG coordinate, LONG gridSize) {
    return std::int64_t{coordinate} / gridSize - (coordinate < 0 ? 1 : 0);
}

LONG gridCellSteps(LONG from, LONG to, LONG gridSize) {
    // Works in 64 bits and narrows at the end. With a grid of 10, going from 5 to -3 is cell 0 to
    // cell -1, which gives -10.
    return saturate((gridCell(to, gridSize) - gridCell(from, gridSize)) * gridSize);
}

// The remainder takes the sign of `side`, hence the separate cases. With a grid of 10, 13 gives 7
// or -3, and -13 gives 3 or -7.
LONG gridAlignment(LONG side, LONG gridSize, bool towardsLarger) {
    const LONG rest = side % gridSize;
    if (rest == 0)
        return 0;
    if (towardsLarger)
        return rest > 0 ? gridSize - rest : -rest;
    return rest > 0 ? -rest : -rest - gridSize;
}

} // namespace qv
