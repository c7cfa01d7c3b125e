/*
 * Carries a selection through a drag. The install collects the objects, asks the host and builds a
 * move control; mouse moves go to that control and redraw the feedback; the release applies the
 * result or puts everything back. A non-null m_pControl marks a running drag, and the handlers
 * test it before they act. The graph is held weakly, and the host can cancel the gesture from
 * inside a notification, so both members are tested again after a notification that can veto.
 */
#include "tools/QVEDragTool.h"

#include "commands/controls/QVEMoveControl.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "model/QVEGraphManager.h"
#include "tools/ToolGeometry.h"
#include "views/QVEGraphView.h"

#include <utility>

namespace qv {
QVEDragTool::QVEDragTool(QVPoint startPoint, QVEGraph* graph, bool nested, LONG moveFlag)
    : QVETool(true), m_startPoint(startPoint), m_pGraph(graph), m_nested(nested), m_moveFlag(moveFlag) {
    disableHitTestOnMouseMove(true);
}

QVEDragTool::QVEDragTool(bool autoRelease, LONG moveFlag) : QVETool(autoRelease), m_moveFlag(moveFlag) {
    disableHitTestOnMouseMove(true);
}

QVEDragTool::~QVEDragTool() = default;

QVEGraph* QVEDragTool::graph() const {
    return m_pGraph.get();
}

// Runs twice for a tool that waits for a press: the install finds no graph and returns, then
// onLButtonDown sets the graph and calls it again.
void QVEDragTool::onInstall() {
    // The strong references keep graph and manager alive while the host's handler runs.
    const Ref<QVEGraph> graph = m_pGraph.get();
    const Ref<QVEGraphManager> manager = graphManager();
    if (!graph || !manager || m_pControl)
        return;
    const QVObjectLists objects = selectedObjects(*graph, m_nested);
    QVENotifyCmd notification(QVENotifyCode::BeginMove);
    describe(notification, objects);
    // A host that cancelled the gesture from its handler has ended it.
    if (!manager->notify(notification) || !m_pGraph) {
        // Without graph and control the tool ignores further moves, and the release only ends the
        // gesture.
        m_pGraph = nullptr;
        return;
    }
    startAutoScroll();
    // Built only after the host has agreed, so that a veto leaves nothing to undo. No edges are
    // passed in; drop reads them back from the control's objects.
    m_pControl = makeRef<QVEMoveControl>(graph->graphManager(), &objects.nodes, &objects.edgeLabels,
                                         &objects.nodeLabels, &objects.graphLabels, m_moveFlag);
    beginCarrying(*graph);
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (!objects.graphLabels.isEmpty() && display && display->drawingLayerInfo()->showBackground())
        m_redrawAll = true;
}

// A press during a running drag is ignored.
void QVEDragTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (m_pControl || !display)
        return;
    QVEGraphManager* const manager = display->graphManager();
    QVEGraph* graph = manager ? manager->currentGraph() : nullptr;
    // The hit test serves only to find the graph under the pointer; the object it returns is not
    // used. If the graph stays null, onInstall returns at once.
    if (!graph)
        display->deepObjectAt(event.logicalPoint(), graph);
    m_pGraph = graph;
    m_startPoint = m_currentPoint = event.logicalPoint();
    onInstall();
}

void QVEDragTool::onMouseMove(const QVEMouseEvent& event) {
    if (m_pGraph && m_pControl)
        dragTo(event.logicalPoint());
}

// Ends the gesture after a veto too, when there is no control left to drop.
void QVEDragTool::onLButtonUp(const QVEMouseEvent&) {
    if (m_pControl)
        drop();
    m_pGraph = nullptr;
    m_pControl = nullptr;
    endGesture();
}

// Returns whether a drag was running. A tool with a parent gives up even when idle, whereas one
// installed on its own goes on waiting for a press.
bool QVEDragTool::onCancel() {
    const bool cancelled = m_pControl != nullptr;
    if (cancelled)
        putBack();
    m_pGraph = nullptr;
    m_pControl = nullptr;
    if (parentTool() || cancelled)
        endGesture();
    return cancelled;
}

void QVEDragTool::onPostScroll(int, int) {
    // The objects stay under the pointer, and the drop lands where they are shown.
    if (const QVEGraphDisplay* const display = pGraphDisplay(); display && m_pGraph && m_pControl)
        dragTo(display->worldCursorPosition());
}

void QVEDragTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (m_pGraph && m_pControl)
        m_pControl->drawFeedback(drawInfo, covered);
}

void QVEDragTool::beginCarrying(const QVEGraph& graph) {
    hideFeedback(&kUnmeasuredArea);
    // The control takes the start point in world coordinates, so it has to be called before the
    // next line maps that point into the graph's coordinates, which dragInGrid works in.
    m_pControl->onStart(m_startPoint);
    m_startPoint = graph.mapPoint(m_startPoint);
    m_startRect = m_pControl->currentBounds();
    const QVDepth depth = m_nested ? QVDepth::Nested : QVDepth::ThisGraph;
    // Incident edges and labels are counted in because they change along with the nodes.
    QVRect shown = graph.selectionBounds({.withIncident = true, .withLabels = true}, depth).united(m_startRect);
    shown.inflate(kHandleMargin);
    hideFeedback(&shown);
    // A release without any mouse move then drops at the control's own starting position.
    m_currentPoint = m_pControl->currentPoint();
}

QVObjectLists QVEDragTool::selectedObjects(const QVEGraph& graph, bool nested) {
    QVEMemberLists selection;
    const QVESelectionLists lists{&selection.nodes,      nullptr, &selection.graphLabels, &selection.nodeLabels,
                                  &selection.edgeLabels, nullptr};
    nested ? graph.collectSelectedObjectsDeep(lists) : graph.collectSelectedObjects(lists);
    QVObjectLists objects;
    // The arguments are positional, and the label kinds come in another order than above: edge,
    // node, graph here, but graph, node, edge in the collecting lists.
    objects.append(&selection.nodes, nullptr, &selection.edgeLabels, &selection.nodeLabels, &selection.graphLabels);
    return objects;
}

void QVEDragTool::describe(QVENotifyCmd& notification, const QVObjectLists& objects) {
    notification.nodeList(&objects.nodes);
    const QVLabelDList labels = objects.labels();
    notification.labelList(&labels);
}

namespace {

QVRect movedArea(const QVMoveControl& control, const QVRect& startRect, const QVEDrawingLayerInfo& layers) {
    // Covers the place left as well as the place reached, so that no trace of the old position
    // stays on screen.
    QVRect area = control.currentBounds().united(startRect).united(control.startBounds());
    if (layers.showBounds()) {
        for (const QVLabel* label : control.objects().nodeLabels.as<QVLabel>())
            area = area.enclosing(label->anchorPoint());
        for (const QVLabel* label : control.objects().edgeLabels.as<QVLabel>())
            area = area.enclosing(label->anchorPoint());
    }
    return area.inflated(kHandleMargin);
}

} // namespace

void QVEDragTool::redrawCarried(const QVETool& tool, const QVMoveControl& control, const QVRect& startRect,
                                bool whole) {
    QVEGraphManager* const manager = tool.graphManager();
    const QVEGraphDisplay* const display = tool.pGraphDisplay();
    if (!manager || !display)
        return;
    if (whole)
        return manager->invalidate();
    manager->invalidateRect(movedArea(control, startRect, *display->drawingLayerInfo()));
}

void QVEDragTool::dragTo(QVPoint point) {
    const QVEGraph* const graph = m_pGraph.get();
    const QVEGraphView* const view = graph->graphView();
    if (view && view->showGrid() && view->gridSize() > 0) {
        dragInGrid(point, view->gridSize());
        return;
    }
    m_pControl->onDrag(point);
    drawFeedback();
    // In free mode this is the pointer's world point, in grid mode the control's own point; drop
    // hands either to the control unchanged.
    m_currentPoint = point;
}

void QVEDragTool::dragInGrid(QVPoint point, LONG gridSize) {
    const QVEGraph& graph = *m_pGraph;
    point = graph.mapPoint(point);
    // Read before anything moves, so the alignment starts from where the previous call left the
    // objects.
    const QVRect box = graph.mapRect(m_pControl->currentBox());
    const QVPoint alignment{gridAlignment(box.left, gridSize, point.x > m_startPoint.x),
                            gridAlignment(box.top, gridSize, point.y > m_startPoint.y)};
    if (alignment != QVPoint{})
        m_pControl->dragBy(graph.mapOffset(alignment));
    const QVPoint steps{gridCellSteps(m_startPoint.x, point.x, gridSize),
                        gridCellSteps(m_startPoint.y, point.y, gridSize)};
    if (steps != QVPoint{})
        m_pControl->dragBy(graph.mapOffset(steps));
    m_currentPoint = m_pControl->currentPoint();
    drawFeedback();
    // The next call measures from here. With the pointer at x 100, 130 and 170, the calls compare
    // 100 with 130 and then 130 with 170; kept at 100, the start would make cells count twice.
    m_startPoint = point;
}

void QVEDragTool::drop() {
    const Ref<QVEGraphManager> manager = graphManager();
    // A graph that has gone meanwhile takes nothing.
    if (!m_pGraph || !manager)
        return putBack();
    // Brings the control to the point that onEnd gets below, so the offset reported to the host is
    // the one applied.
    m_pControl->onDrag(m_currentPoint);
    QVENotifyCmd notification(QVENotifyCode::EndMove);
    notification.dx(m_pControl->offset().x);
    notification.dy(m_pControl->offset().y);
    describe(notification, m_pControl->objects());
    notification.edgeList(&m_pControl->objects().edges);
    if (!manager->notify(notification))
        return putBack();
    // A host that cancelled the gesture from its handler has had everything put back already.
    if (!m_pControl)
        return;
    stopAutoScroll();
    // From here on the move is done: a host that cancels from the last notification finds nothing to put back.
    const Ref<QVEMoveControl> control = std::exchange(m_pControl, nullptr);
    control->onEnd(m_currentPoint);
    showResult(*control);
    // The answer is ignored, since the move can no longer be refused.
    manager->notify(notification, QVENotifyCode::GeometryChanged);
}

void QVEDragTool::putBack() {
    cancelAutoScroll();
    clearFeedback();
    // The control may be gone already: a host that cancels from its EndMove handler and also
    // vetoes makes drop call this a second time.
    if (!m_pControl)
        return;
    m_pControl->onCancel();
    if (m_pControl)
        redrawMoved(*m_pControl);
}

void QVEDragTool::redrawMoved(const QVEMoveControl& control) const {
    redrawCarried(*this, control, m_startRect, m_redrawAll);
}

// Gets the control as an argument because drop has already emptied m_pControl.
void QVEDragTool::showResult(const QVEMoveControl& control) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display)
        return;
    display->updateScrollRanges(true);
    // Scroll bars that come or go change the visible area, so here redrawing the moved part is not
    // enough.
    if (display->preferences()->autoHideScrollBars()) {
        display->transformer().updateBothScrollBars();
        display->invalidateAll(false);
    } else {
        redrawMoved(control);
    }
}

} // namespace qv
