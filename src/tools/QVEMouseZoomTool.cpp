/*
 * Turns the vertical distance of a drag into an exponential zoom, and recentres the view so that
 * the world point under the press keeps its place.
 */
#include "tools/QVEMouseZoomTool.h"

#include "display/QVEGraphDisplay.h"
#include "res/CursorId.h"

namespace qv {
namespace {

/// The drag, in pixels, that zooms by a factor of e.
constexpr double kPixelsPerE = 200.0;

} // namespace

QVEMouseZoomTool::QVEMouseZoomTool(bool autoRelease) : QVEViewDragTool(autoRelease) {
    cursorID(MouseZoomCursor);
    mouseDownCursorID(MouseZoomDownCursor);
}

bool QVEMouseZoomTool::begin(const QVEGraphDisplay&, const QVEMouseEvent& press) {
    m_pressWorldPoint = press.logicalPoint();
    return true;
}

void QVEMouseZoomTool::drag(QVEGraphDisplay& display, POINT pointer) {
    // Dragging 200 pixels down gives exp(-1), about 0.37, which multiplies the starting zoom by
    // about 2.72. Returning to the press gives 1, the starting view, since nothing accumulates
    // between moves.
    const double shrinking = std::exp(saturatedDifference(pressPoint().y, pointer.y) / kPixelsPerE);
    const QVPoint fixed = m_pressWorldPoint;
    display.updateScrollBars(false);
    display.centerOn(fixed.x - (fixed.x - startCenterX()) * shrinking,
                     fixed.y - (fixed.y - startCenterY()) * shrinking);
    display.updateScrollBars(true);
    display.zoomLevel(startZoom() / shrinking);
}

void QVEMouseZoomTool::restoreView(QVEGraphDisplay& display) {
    display.zoomLevel(startZoom());
    QVEViewDragTool::restoreView(display);
}

} // namespace qv
