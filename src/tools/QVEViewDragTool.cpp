/*
 * Runs a press, drag and release cycle for tools that change the view, leaving the actual change
 * to the subclass's `begin` and `drag`. `m_tracking` is set only once a press is accepted, and the
 * other handlers do nothing without it.
 */
#include "tools/QVEViewDragTool.h"

#include "display/QVEGraphDisplay.h"

namespace qv {

QVEViewDragTool::QVEViewDragTool(bool autoRelease) : QVETool(autoRelease) {
    disableHitTestOnMouseMove(true);
}

void QVEViewDragTool::onLButtonDown(const QVEMouseEvent& event) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (m_tracking || !display || !begin(*display, event))
        return;
    m_startCenter = display->viewCenter();
    m_startZoom = display->zoomLevel();
    m_pressPoint = event.point;
    m_tracking = true;
}

void QVEViewDragTool::onMouseMove(const QVEMouseEvent& event) {
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!m_tracking || !display)
        return;
    // Passes client coordinates, since the world point under a resting pointer changes as the view
    // moves.
    drag(*display, event.point);
    display->invalidateAll(true);
}

void QVEViewDragTool::onLButtonUp(const QVEMouseEvent&) {
    // The flag is cleared before `finish`, so a cancel arriving during the tool switch finds
    // nothing to undo.
    if (std::exchange(m_tracking, false))
        finish();
}

bool QVEViewDragTool::onCancel() {
    if (!std::exchange(m_tracking, false))
        return false;
    if (const Ref<QVEGraphDisplay> display = pGraphDisplay())
        restoreView(*display);
    finish();
    return true;
}

// Puts back only the centre; a subclass that changes the zoom can override this and use
// `startZoom()`.
void QVEViewDragTool::restoreView(QVEGraphDisplay& display) {
    display.centerOn(m_startCenter.x, m_startCenter.y);
}

void QVEViewDragTool::finish() {
    if (!isManagerActive())
        switchToDefaultTool();
}

} // namespace qv
