/*
 * Runs one paste as a single gesture: the press inserts the control's contents and hands them to a
 * move control, moves and scrolling drag them, and the release drops them and runs the paste
 * command. The pasted lists and the done flag hold the state: no lists means ready, lists without
 * the flag mean a paste under way, and both mean a finished paste that a cancel leaves in place.
 * After a finished paste, init must run before another press pastes.
 */
#include "tools/QVEPasteTool.h"

#include "commands/QVECopyingCmd.h"
#include "commands/QVEPasteCmd.h"
#include "commands/QVESnapToGridCmd.h"
#include "commands/controls/QVEMoveControl.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "platform/Desktop.h"
#include "res/CursorId.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/controls/Removal.h"
#include "toolkit/util/ScopedValue.h"
#include "tools/ToolGeometry.h"

namespace qv {

QVEPasteTool::QVEPasteTool(QVCutCopyPasteControl* control, bool autoRelease) : QVEPasteTool(autoRelease) {
    init(control);
}

QVEPasteTool::QVEPasteTool(bool autoRelease) : QVETool(autoRelease) {
    cursorID(PasteCursor);
    mouseDownCursorID(PasteDownCursor);
    disableHitTestOnMouseMove(true);
}

QVEPasteTool::~QVEPasteTool() = default;

void QVEPasteTool::init(QVCutCopyPasteControl* control) {
    // Objects already dropped stay in the graph; the call to clearPaste below then just forgets
    // them.
    if (m_pPasted && !m_pasteDone)
        abandonPaste();
    m_pControl = control;
    clearPaste(false);
}

void QVEPasteTool::clearPaste(bool remove) {
    // The move control was given pointers to the lists in m_pPasted, so it is let go before they
    // are.
    m_pMoveControl = nullptr;
    if (remove && m_pPasted)
        removePasted();
    m_pPasted = nullptr;
    m_pTargetGraph = nullptr;
    m_pTargetObject = nullptr;
    m_pPressGraph = nullptr;
    m_pasteDone = false;
}

void QVEPasteTool::removePasted() {
    // Once dropped, the objects have been drawn as members of their graphs, and the nodes around them grew.
    const QVSurroundings around(*m_pPasted);
    // Measured while the objects are still there. The area after the removal is added below, so
    // that both the old and the new outlines of the surroundings are repainted.
    const QVRect drawn = QVECopyingCmd::areaOf(*m_pPasted).united(around.startArea());
    removeObjects(*m_pPasted);
    if (const QVEGraphDisplay* const display = pGraphDisplay())
        if (QVEGraphManager* const manager = display->graphManager())
            manager->invalidateRect(drawn.united(around.currentArea()));
}

bool QVEPasteTool::isMoving() const {
    return m_pMoveControl && m_pMoveControl->isStarted();
}

QVGraphObject* QVEPasteTool::targetAt(QVPoint point) const {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display)
        return nullptr;
    // An object wins over the graph around it, the same order in which the press picks its target.
    if (QVEGraphObject* const object = display->objectAt(point, QVDepth::Nested, display->graph()))
        return &object->drawingObject();
    return display->graphAt(point);
}

bool QVEPasteTool::accepts(QVPoint point) const {
    return m_pControl && m_pControl->accepts(targetAt(point));
}

void QVEPasteTool::onMouseMove(const QVEMouseEvent& event) {
    const bool accepted = accepts(event.logicalPoint());
    cursorID(accepted ? PasteCursor : PasteRefusedCursor);
    mouseDownCursorID(accepted ? PasteDownCursor : PasteRefusedCursor);
    if (isMoving()) {
        m_pMoveControl->onDrag(truncatedPoint(event));
        drawFeedback(true);
    }
}

void QVEPasteTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display || !m_pControl)
        return;
    const QVPoint point = event.logicalPoint();
    if (!accepts(point)) {
        onPasteRefused();
        return;
    }
    // Lists left from an earlier press block a second paste, even when that paste is finished.
    if (!m_pControl->hasContents() || m_pPasted)
        return;
    const WaitCursor wait;
    m_pPasted = std::make_unique<QVObjectLists>();
    // Kept even when an object is the target: it supplies the manager for the move, and the paste
    // command receives it beside the target.
    m_pPressGraph = display->graphAt(point);
    bool isPasted = true;
    if (QVEGraphObject* const object = display->objectAt(point, QVDepth::Nested, display->graph())) {
        m_pTargetObject = object;
        isPasted = m_pControl->paste(&object->drawingObject(), point, false, *m_pPasted);
    } else if (m_pPressGraph) {
        m_pTargetGraph = m_pPressGraph;
        isPasted = m_pControl->paste(m_pPressGraph.get(), point, false, *m_pPasted);
    }
    // The contents would not keep within the nesting or the coordinates there: as where they cannot go at all, the
    // tool stays, and so does the selection.
    if (!isPasted) {
        clearPaste(false);
        onPasteRefused();
        return;
    }
    // Without objects there is nothing to move, but the lists stay set, so the release still runs
    // the paste command and ends the tool.
    if (m_pPasted->isEmpty())
        return;

    startAutoScroll();
    QVDGraphManager* const manager =
        m_pPressGraph ? m_pPressGraph->ownerGraphManager() : static_cast<QVDGraphManager*>(display->graphManager());
    // The control works on the lists inside m_pPasted, which must therefore outlive the drag.
    m_pMoveControl = makeRef<QVEMoveControl>(manager, &m_pPasted->nodes, &m_pPasted->edgeLabels, &m_pPasted->nodeLabels,
                                             &m_pPasted->graphLabels);
    m_pMoveControl->onStart(display->transform().transformPointLong(event.point));
    hideFeedback(nullptr, true);
}

void QVEPasteTool::onLButtonUp(const QVEMouseEvent& event) {
    // Keeps the tool alive through finish, where the switch to the default tool may let go of it.
    const Ref<QVETool> keepAlive = this;
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = display ? display->graphManager() : nullptr;
    if (!manager)
        return;
    if (isMoving()) {
        clearFeedback();
        // The drop comes before the snap, so that the grid is applied to the nodes where they
        // finally lie, and both come before the paste is announced.
        m_pMoveControl->onEnd(roundedPoint(event));
        // The nodes around the place pasted at shrink back from it.
        manager->invalidateRect(m_pMoveControl->startBounds());
        manager->execute(makeRef<QVESnapToGridCmd>(&m_pMoveControl->objects().nodes).detach(), true);
    }
    if (!m_pPasted || m_pasteDone)
        return;
    if (!isShiftKeyDown(event.keyFlags) && !isControlKeyDown(event.keyFlags))
        manager->deselectAll();
    // A host that heard of the deselection may have cancelled the paste.
    if (!m_pPasted || m_pasteDone)
        return;
    // The press set at most one of the two: the object if one was hit, otherwise the innermost
    // graph.
    QVEObject* const target = m_pTargetObject ? m_pTargetObject.get() : m_pTargetGraph.get();
    manager->execute(makeRef<QVEPasteCmd>(*m_pPasted, target, m_pPressGraph.get(), true).detach(), true);
    stopAutoScroll();
    if (isOutsideWindow(event))
        display->updateScrollRanges(true);
    finish(false);
}

bool QVEPasteTool::onCancel() {
    const Ref<QVETool> keepAlive = this;
    // Switching to the default tool cancels this one once more, from within. A tool that stays current, because
    // there is no default tool or the host keeps this one, can be cancelled again later.
    if (m_cancelling)
        return true;
    const ScopedValue<bool> cancelling(m_cancelling, true);
    // With no paste begun, a cancel just leaves the tool. During a paste it removes the objects
    // and leaves; after a finished one it stops the scrolling and feedback but keeps the objects.
    if (!m_pPasted) {
        switchToDefaultTool();
        return true;
    }
    if (!m_pasteDone) {
        abandonPaste();
        finish(true);
    } else {
        cancelAutoScroll();
        clearFeedback();
    }
    return true;
}

void QVEPasteTool::abandonPaste() {
    // The view scrolls back while the objects are still there to be drawn.
    cancelAutoScroll();
    clearFeedback();
    // The move is undone before clearPaste releases the control and removes the objects.
    if (isMoving())
        m_pMoveControl->onCancel();
    clearPaste(true);
}

void QVEPasteTool::finish(bool remove) {
    m_pMoveControl = nullptr;
    if (remove)
        clearPaste(true);
    else if (m_pPasted)
        m_pasteDone = true;
    switchToDefaultTool();
}

void QVEPasteTool::onPostScroll(int, int) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (isMoving() && display) {
        // Scrolling changes the world point under a resting pointer without any mouse move, so the
        // drag is repeated from the cursor's new world position.
        m_pMoveControl->onDrag(display->worldCursorPosition());
        drawFeedback(true);
    }
}

void QVEPasteTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (m_pMoveControl)
        m_pMoveControl->drawFeedback(drawInfo, covered);
}

} // namespace qv
