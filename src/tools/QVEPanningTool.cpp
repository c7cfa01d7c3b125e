/*
 * Recentres the view by the whole offset from the press, divided by the starting zoom.
 */
#include "tools/QVEPanningTool.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "res/CursorId.h"

namespace qv {

QVEPanningTool::QVEPanningTool(bool autoRelease) : QVEViewDragTool(autoRelease) {
    cursorID(PanCursor);
    mouseDownCursorID(PanDownCursor);
}

bool QVEPanningTool::begin(const QVEGraphDisplay& display, const QVEMouseEvent&) {
    return !display.preferences()->autoFitInWindow();
}

void QVEPanningTool::drag(QVEGraphDisplay& display, POINT pointer) {
    if (startZoom() <= 0)
        return;
    // At zoom 2, a pointer 100 pixels right and 100 down of the press moves the centre by -50 in x
    // and +50 in y.
    display.centerOn(startCenterX() + saturatedDifference(pressPoint().x, pointer.x) / startZoom(),
                     startCenterY() - saturatedDifference(pressPoint().y, pointer.y) / startZoom());
}

} // namespace qv
