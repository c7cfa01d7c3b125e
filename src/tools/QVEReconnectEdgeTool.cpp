/*
 * Leads one end of an edge to another node by hiding the real edge and drawing it as feedback
 * while a connect control moves its loose end. A press sets the mode, a move past the tolerance
 * starts the drag, and a release or a later press finishes it by reconnecting or abandoning. Each
 * way out of a started drag shows the edge again and restores its selection. Throughout,
 * m_touchedArea gathers the places the edge and its surroundings have covered, for one repaint at
 * the end. The host can act during notifications, so the state is checked again after them.
 */
#include "tools/QVEReconnectEdgeTool.h"

#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/objects/EditorObjects.h"
#include "res/CursorId.h"
#include "toolkit/controls/DrawnAreas.h"
#include "toolkit/controls/QVConnectEdgeControl.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

void showLabels(const QVEEdge& edge, bool on) {
    for (QVEdgeLabel* label : edge.labels().as<QVEdgeLabel>())
        editorPart(label)->visible(on);
}

} // namespace

QVEReconnectEdgeTool::QVEReconnectEdgeTool(QVEEdge* edge, QVEdgeEnd end, bool bendOnEmpty, bool alwaysShowConnectors,
                                           bool alwaysShowPorts)
    : QVETool(true), m_pEdge(edge), m_end(end), m_alwaysShowConnectors(alwaysShowConnectors),
      m_alwaysShowPorts(alwaysShowPorts), m_bendOnEmpty(bendOnEmpty) {
    disableHitTestOnMouseMove(true);
    cursorID(ReconnectCursor);
}

QVEReconnectEdgeTool::QVEReconnectEdgeTool(bool autoRelease) : QVETool(autoRelease) {
    disableHitTestOnMouseMove(true);
    cursorID(ReconnectCursor);
}

QVEReconnectEdgeTool::~QVEReconnectEdgeTool() = default;

void QVEReconnectEdgeTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = graphManager();
    if (!m_pEdge || !manager)
        return;
    // The first press chooses the mode. Later presses come here while a bent end is still loose,
    // and only one on a node ends the gesture; the release on empty space fixes the bends.
    if (m_mode == QVEEdgePress::None) {
        m_pressPoint = event.point;
        m_mode = pressEdge(*manager, *m_pEdge, event.keyFlags);
    } else if (m_bendOnEmpty) {
        if (QVENode* const node = display->nodeAt(event.logicalPoint(), QVDepth::Nested))
            finish(node, event);
    }
}

void QVEReconnectEdgeTool::onMouseMove(const QVEMouseEvent& event) {
    if (!m_pEdge || !isCurrent())
        return;
    // The distance must exceed the tolerance: with the default of 4, a move of 4 pixels straight
    // across starts nothing, while 3 across and 3 down, about 4.24, starts the drag.
    if (m_mode != QVEEdgePress::Dragging && distance(m_pressPoint, event.point) > m_dragTolerance && !startDrag())
        return;
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (m_mode == QVEEdgePress::Dragging && display) {
        m_pControl->onDrag(display->worldCursorPosition(), false);
        drawFeedback(true);
    }
}

bool QVEReconnectEdgeTool::startDrag() {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = graphManager();
    if (!display || !manager)
        return false;
    // The host is asked before anything is hidden or switched, so a refusal leaves nothing to
    // restore.
    QVENotifyCmd notification(QVENotifyCode::BeginReconnect);
    notification.object(m_pEdge.get());
    notification.value2(static_cast<LONG>(m_end));
    if (!manager->notify(notification) || !m_pEdge->isViewable()) {
        returnToParent();
        return false;
    }
    // The host may have changed the current tool while it handled the notification.
    if (!isCurrent())
        return false;
    // These layer switches outlast the drag itself; onRemove puts them back.
    if (m_layers.show(display->drawingLayerInfo(), m_alwaysShowConnectors, m_alwaysShowPorts))
        display->invalidateAll();

    m_pEdge->visible(false);
    QVRect area = m_pEdge->bounds();
    // Remembered here so that reselect can select the same labels again, both now and when the
    // edge is restored.
    m_selectedLabels.clear();
    for (QVEdgeLabel* label : m_pEdge->labels().as<QVEdgeLabel>()) {
        QVEEdgeLabel* const editorLabel = editorPart(label);
        editorLabel->visible(false);
        area.unite(editorLabel->viewBounds());
        if (editorLabel->isSelected())
            m_selectedLabels.add(label);
    }
    // Starts the area afresh for this drag, from where the edge and its labels lay before the end
    // came loose.
    m_touchedArea = area;
    touchSurroundings();

    bool started = m_pControl != nullptr;
    if (!started) {
        // Lives only for this block, so it covers the start of the control and nothing after it.
        const PlainDefaultNodeView plainLooseEnd(manager->factory());
        m_pControl = makeRef<QVConnectEdgeControl>();
        started = m_pControl->onStart(m_pEdge.get(), m_end);
    }
    if (!started) {
        // The end cannot be taken: show the edge as it was, and let the parent have the gesture back.
        restoreEdge();
        manager->invalidateRect(m_touchedArea);
        m_mode = QVEEdgePress::None;
        returnToParent();
        return false;
    }
    hideLooseNode(m_pControl->looseNode());
    // The edge stays selected while its end is loose.
    reselect();

    hideFeedback(&area, true);
    m_mode = QVEEdgePress::Dragging;
    startAutoScroll();
    return true;
}

void QVEReconnectEdgeTool::onLButtonUp(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!m_pEdge || !display) {
        returnToParent();
        return;
    }
    const QVPoint point = event.logicalPoint();
    QVENode* const node = display->nodeAt(point, QVDepth::Nested);
    if (!node && m_bendOnEmpty && m_mode == QVEEdgePress::Dragging) {
        // Passing true fixes a bend at this point. The mode stays Dragging, so the end goes on
        // following the pointer after the button is up.
        m_pControl->onDrag(point, true);
        drawFeedback(true);
        return;
    }
    finish(node, event);
}

void QVEReconnectEdgeTool::finish(QVENode* target, const QVEMouseEvent& event) {
    const Ref<QVETool> keepAlive = this;
    // Holds the node as well as the tool, since the host hears of the reconnection before the node
    // is used to join the end.
    const Ref<QVENode> node = target;
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = graphManager();
    if (!display || !manager)
        return returnAndNavigate(event);
    // Must see the mode before it is reset below, because a click and a drag are told apart by it.
    releaseEdge(*manager, *m_pEdge, m_mode);
    if (m_mode == QVEEdgePress::Dragging) {
        if (node)
            reconnectTo(*node, event.logicalPoint(), *manager);
        else
            abandonDrag();
        // Comes after the edge is restored, when the area also includes where it runs now.
        manager->invalidateRect(m_touchedArea);
        m_mode = QVEEdgePress::None;
    }
    returnAndNavigate(event);
}

void QVEReconnectEdgeTool::reconnectTo(QVENode& node, QVPoint point, QVEGraphManager& manager) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    const Ref<QVEConnector> connector = node.connectorAt(point, display ? display->drawingLayerInfo() : nullptr);
    QVENotifyCmd notification(QVENotifyCode::EndReconnect);
    notification.object(m_pEdge.get());
    notification.nodeList().add(&node);
    // The connector is optional: the host gets an empty connector list when the point hits none,
    // and the end is then joined to the node at the point.
    if (connector)
        notification.connectorList().add(connector.get());
    notification.value2(static_cast<LONG>(m_end));
    const bool allowed = manager.notify(notification);
    // A host that heard of it may have cancelled the drag.
    if (m_mode != QVEEdgePress::Dragging)
        return;
    if (!allowed)
        return abandonDrag();

    const bool connected = connector ? m_pControl->onEnd(connector.get()) : m_pControl->onEnd(point, &node);
    restoreEdge();
    clearFeedback();
    // The edge is visible again by now, so a failed join only has its scrolling cancelled, and no
    // geometry change is announced.
    if (!connected)
        return cancelAutoScroll();
    // Where it ends now, it may push the edges between its ends aside and widen the frames around its graph.
    m_touchedArea.unite(drawnAreaBetween(*m_pEdge->sourceNode(), *m_pEdge->targetNode()));
    touchSurroundings();
    stopAutoScroll();
    QVENotifyCmd changed(QVENotifyCode::GeometryChanged);
    changed.edgeList().add(m_pEdge.get());
    manager.notify(changed);
}

void QVEReconnectEdgeTool::abandonDrag() {
    // The view scrolls back while the loose end is still there to be drawn.
    cancelAutoScroll();
    // The control gives up the loose end first, so that restoreEdge measures the edge where it
    // runs after the cancel.
    if (m_pControl)
        m_pControl->onCancel();
    restoreEdge();
    clearFeedback();
}

void QVEReconnectEdgeTool::restoreEdge() {
    m_pEdge->visible(true);
    showLabels(*m_pEdge, true);
    reselect();
    // Its ends follow nodes that may have moved, grown or shrunk while it was hidden: it is drawn where it runs now,
    // which may be neither where it ran at the start nor where the loose end went.
    if (m_pEdge->isOwned()) {
        m_touchedArea.unite(m_pEdge->boundsWithLabels());
        touchSurroundings();
    }
}

void QVEReconnectEdgeTool::reselect() {
    m_pEdge->selected(true);
    for (QVEdgeLabel* label : m_selectedLabels.as<QVEdgeLabel>())
        editorPart(label)->selected(true);
}

void QVEReconnectEdgeTool::touchSurroundings() {
    // An edge without an owner has no surrounding graph to measure.
    if (m_pEdge && m_pEdge->isOwned())
        m_touchedArea.unite(areaAroundEdge(*m_pEdge));
}

void QVEReconnectEdgeTool::returnAndNavigate(const QVEMouseEvent& event) {
    // The cursor and the manager are this tool's until it has returned.
    const LONG cursor = cursorID();
    QVEToolManager* const manager = toolManager();
    returnToParent();
    QVEEdgeNavigationTool::startIfAltHeld(manager, cursor, event);
}

bool QVEReconnectEdgeTool::onCancel() {
    const Ref<QVETool> keepAlive = this;
    const bool wasDragging = m_mode == QVEEdgePress::Dragging;
    // Runs while the mode is still Dragging; the area is invalidated afterwards, once restoreEdge
    // has added to it.
    if (wasDragging)
        abandonDrag();
    m_mode = QVEEdgePress::None;
    if (QVEGraphManager* const manager = graphManager())
        manager->invalidateRect(m_touchedArea);
    returnToParent();
    // True only if a drag was given up. Cancelling a mere press also returns to the parent but
    // reports false.
    return wasDragging;
}

bool QVEReconnectEdgeTool::onKeyDown(const QVEKeyEvent& event) {
    const Ref<QVETool> keepAlive = this;
    // Read before the cancel, which resets the mode. While a press or drag is pending, every key
    // counts as taken, whether or not it cancels.
    const bool pending = m_mode != QVEEdgePress::None;
    bool taken = false;
    if (isCancelKey(event.keyCode) && toolManager())
        taken = toolManager()->cancel();
    if (pending)
        return true;
    // A cancel may have made another tool current, and the key is then no longer this one's to
    // pass on.
    if (!taken && isCurrent())
        taken = passToBaseTool(event);
    return taken;
}

void QVEReconnectEdgeTool::onRemove() {
    QVEGraphDisplay* const display = pGraphDisplay();
    // Undoes the layer switches made in startDrag, and repaints if that changed anything.
    if (display && m_layers.restore(display->drawingLayerInfo()))
        display->invalidateAll();
}

void QVEReconnectEdgeTool::onPostScroll(int, int) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    // The view has moved under a resting pointer, so the loose end is led to the cursor's new
    // world position; the feedback is redrawn only when the control reports true.
    if (m_mode == QVEEdgePress::Dragging && display && m_pControl->onDrag(display->worldCursorPosition(), false))
        drawFeedback(true);
}

void QVEReconnectEdgeTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraph* const graph = display ? display->graph() : nullptr;
    if (!m_pEdge || !graph || !m_pEdge->isOwned())
        return;
    QVDEdgeDList edges;
    edges.add(m_pEdge.get());
    QVEdgeLabelDList labels;
    labels.append(m_pEdge->labels());
    // The edge and its labels are hidden during the drag, so they are handed to the graph
    // explicitly to be drawn.
    graph->drawObjects(drawInfo, {.edges = &edges, .edgeLabels = &labels});
    covered = m_pEdge->bounds();
    for (QVEdgeLabel* label : labels.as<QVEdgeLabel>())
        covered.unite(editorPart(label)->viewBounds());
    // Every position drawn is added, so that the final repaint also reaches places the loose end
    // merely passed through.
    m_touchedArea.unite(covered);
    touchSurroundings();
}

} // namespace qv
