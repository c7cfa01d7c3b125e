/*
 * Turns a press on an edge into a click or a drag. The press records in m_mode how it began; once
 * the pointer is beyond the tolerance, startDrag chooses what moves: the bend under the press, a
 * segment of an orthogonal edge, or a bend added for the purpose. A move control then carries the
 * geometry until the release commits it or a cancel or refusal undoes it. The host is asked at
 * both ends of the drag and may cancel from inside the call.
 */
#include "tools/QVEDragEdgeTool.h"

#include "commands/QVEAddBendCmd.h"
#include "commands/controls/QVEMoveControl.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/objects/EditorObjects.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEToolManager.h"
#include "tools/ToolGeometry.h"

namespace qv {

QVEDragEdgeTool::QVEDragEdgeTool(QVEEdge* edge) : QVETool(true), m_pEdge(edge) {
    disableHitTestOnMouseMove(true);
}

QVEDragEdgeTool::QVEDragEdgeTool(bool autoRelease) : QVETool(autoRelease) {
    disableHitTestOnMouseMove(true);
}

QVEDragEdgeTool::~QVEDragEdgeTool() = default;

void QVEDragEdgeTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphManager* const manager = graphManager();
    // A second press during the drag changes nothing.
    if (!m_pEdge || !manager || m_mode == QVEEdgePress::Dragging)
        return;
    // Kept untransformed, so the drag tolerance is the same at every zoom; it is turned into world
    // coordinates where those are needed.
    m_pressPoint = event.point;
    m_mode = pressEdge(*manager, *m_pEdge, event.keyFlags);
}

void QVEDragEdgeTool::onMouseMove(const QVEMouseEvent& event) {
    if (!m_pEdge || !isCurrent())
        return;
    // A pointer exactly at the tolerance still counts as a click. The move that exceeds it also
    // performs the first drag step below.
    if (m_mode != QVEEdgePress::Dragging && distance(m_pressPoint, event.point) > m_dragTolerance)
        startDrag();
    if (m_mode == QVEEdgePress::Dragging && m_pMoveControl) {
        m_pMoveControl->onDrag(roundedPoint(event));
        drawFeedback(true);
    }
}

void QVEDragEdgeTool::startDrag() {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = graphManager();
    if (!display || !manager)
        return;
    QVENotifyCmd notification(QVENotifyCode::BeginMove);
    notification.edgeList().add(m_pEdge.get());
    if (!manager->notify(notification) || !m_pEdge->isViewable()) {
        returnToParent();
        return;
    }
    if (!isCurrent())
        return;

    // The place of the press counts, not where the pointer got to beyond the tolerance, so the
    // bend or segment that was pressed is the one that moves.
    const QVPoint press = display->transform().transformPointLong(m_pressPoint);
    if (QVPNode* const bend = m_pEdge->bendAt(press)) {
        m_pMoveControl = makeRef<QVEMoveControl>(bend);
    } else {
        QVPEdge* segment = m_pEdge->segmentAt(press);
        // Where the press hits no segment, the one at the source stands in.
        if (!segment)
            segment = m_pEdge->sourceEdge();
        if (!segment) {
            returnToParent();
            return;
        }
        if (m_pEdge->routingStyle() == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal) {
            m_pMoveControl = makeRef<QVEMoveControl>(segment);
        } else {
            // The command is held past its execution to read the bend it made. m_pAddedBend lets a
            // cancel remove that bend, while one that existed before is only moved back.
            const Ref<QVEAddBendCmd> addBend = makeRef<QVEAddBendCmd>(segment, press, true);
            if (QVEGraphManager* const edgeManager = m_pEdge->graphManager())
                edgeManager->execute(addBend.get(), false);
            m_pAddedBend = addBend->createdBend();
            if (!m_pAddedBend) {
                returnToParent();
                return;
            }
            m_pMoveControl = makeRef<QVEMoveControl>(m_pAddedBend.get());
        }
    }
    m_pMoveControl->onStart(press);
    m_startBounds = m_pMoveControl->currentBounds();
    const QVRect stale = m_startBounds.inflated(kHandleMargin);
    hideFeedback(&stale, true);
    // Set only after the control has started, since the release uses m_pMoveControl in this mode
    // without testing it.
    m_mode = QVEEdgePress::Dragging;
    startAutoScroll();
}

void QVEDragEdgeTool::onLButtonUp(const QVEMouseEvent& event) {
    const Ref<QVETool> keepAlive = this;
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = graphManager();
    if (!m_pEdge || !manager || !display) {
        returnToParent(event);
        return;
    }
    // The cursor and the tool manager are this tool's until it has returned.
    const LONG cursor = cursorID();
    QVEToolManager* const tools = toolManager();
    releaseEdge(*manager, *m_pEdge, m_mode);
    if (m_mode != QVEEdgePress::Dragging) {
        returnToParent(event);
        QVEEdgeNavigationTool::startIfAltHeld(tools, cursor, event);
        return;
    }
    const QVPoint end = roundedPoint(event);
    // Brings the edge to the release point first, so that it stands where the notification below
    // says.
    m_pMoveControl->onDrag(end);
    const QVPoint press = display->transform().transformPointLong(m_pressPoint);
    QVENotifyCmd notification(QVENotifyCode::EndMove);
    notification.edgeList().add(m_pEdge.get());
    // Zoomed far out, either point may lie at the end of the coordinates.
    notification.dx(saturatedDifference(end.x, press.x));
    // The offset runs from press to release: from y 50 to y 40, dy is -10.
    notification.dy(saturatedDifference(end.y, press.y));
    // Asked before onEnd, while a refusal can still be undone.
    const bool allowed = manager->notify(notification);
    // A host that heard of it may have cancelled the drag.
    if (m_mode != QVEEdgePress::Dragging)
        return;
    if (allowed) {
        clearFeedback();
        m_pMoveControl->onEnd(end);
        redrawArea();
        stopAutoScroll();
        // The same notification goes out again under another code, now that the edge has its final
        // place.
        manager->notify(notification, QVENotifyCode::GeometryChanged);
    } else {
        abandonDrag();
    }
    m_mode = QVEEdgePress::None;
    returnToParent();
    QVEEdgeNavigationTool::startIfAltHeld(tools, cursor, event);
}

// The control puts the geometry back before the added bend is removed, as it may be moving that
// very bend. The redraw needs the control's bounds and comes last.
void QVEDragEdgeTool::abandonDrag() {
    cancelAutoScroll();
    clearFeedback();
    if (m_pMoveControl)
        m_pMoveControl->onCancel();
    removeAddedBend();
    redrawArea();
}

void QVEDragEdgeTool::removeAddedBend() {
    // The exchange makes a second call harmless; a bend that no longer has an owner edge is just
    // released.
    const Ref<QVPNode> bend = std::exchange(m_pAddedBend, nullptr);
    if (QVDEdge* const edge = bend ? bend->ownerEdge() : nullptr)
        edge->removeBend(bend.get());
}

void QVEDragEdgeTool::redrawArea() const {
    QVEGraphManager* const manager = graphManager();
    if (!m_pMoveControl || !manager)
        return;
    // Unites where the edge is now with where it was at the start, so that neither place keeps
    // stale drawing.
    const QVRect area = m_pMoveControl->currentBounds()
                            .united(m_startBounds)
                            .united(m_pMoveControl->startBounds())
                            .inflated(kHandleMargin);
    manager->invalidateRect(area);
}

bool QVEDragEdgeTool::onCancel() {
    const Ref<QVETool> keepAlive = this;
    const bool wasDragging = m_mode == QVEEdgePress::Dragging;
    if (wasDragging) {
        abandonDrag();
        m_mode = QVEEdgePress::None;
    }
    // Without a parent tool or a drag there is no gesture to end, and the tool stays as it is.
    if (parentTool() || wasDragging)
        endGesture();
    return true;
}

void QVEDragEdgeTool::onPostScroll(int, int) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (m_mode == QVEEdgePress::Dragging && m_pMoveControl && display) {
        // After a scroll the resting pointer is over another world point, and the moved part
        // follows it there.
        m_pMoveControl->onDrag(display->worldCursorPosition());
        drawFeedback(true);
    }
}

void QVEDragEdgeTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (m_pMoveControl)
        m_pMoveControl->drawFeedback(drawInfo, covered);
}

} // namespace qv
