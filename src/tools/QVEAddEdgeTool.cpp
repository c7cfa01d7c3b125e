/*
 * Draws a new edge as a small state machine: a press on a node moves it from Idle to Pressed,
 * leaving the source moves it to Drawing, and a press or release on an accepted target finishes
 * it. A connect control holds the half-built edge, a real member of the graph that is made
 * invisible and painted only as feedback. Finishing and cancelling both go through resetEdge,
 * which clears the members that the handlers share. Notifications and selection changes reach the
 * host, which may cancel the gesture from inside the call, so the state is read again after them.
 */
#include "tools/QVEAddEdgeTool.h"

#include "commands/QVEAddEdgeCmd.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/objects/EditorObjects.h"
#include "res/CursorId.h"
#include "toolkit/controls/QVConnectEdgeControl.h"
#include "tools/EdgeGestures.h"
#include "tools/QVEToolManager.h"
#include "tools/ToolGeometry.h"

namespace qv {
namespace {

/// The graph's layout hangs new edges on ports.
bool usesPorts(const QVDGraph* graph) {
    // The style is tested before the options are read, so the hierarchical tailor is asked for
    // only under that layout; a null graph answers false.
    return graph && graph->layoutStyle() == QVELayoutStyle::Hierarchical &&
           graph->options<QVHGraphTailor>().usesPorts();
}

} // namespace

QVEAddEdgeTool::QVEAddEdgeTool(bool autoRelease, StringView defaultEdgeName, StringView defaultToolTipText,
                               QVCOM::QVEdgeRoutingStyleEnum routingStyle, bool createBends, bool alwaysShowConnectors,
                               bool alwaysShowPorts)
    : QVETool(autoRelease), m_routingStyle(routingStyle), m_alwaysShowConnectors(alwaysShowConnectors),
      m_alwaysShowPorts(alwaysShowPorts), m_createBends(createBends), m_defaultEdgeName(defaultEdgeName),
      m_defaultToolTipText(defaultToolTipText) {
    // The handlers look up nodes themselves, at presses and releases; a move tests the source
    // alone.
    disableHitTestOnMouseMove(true);
    cursorID(AddEdgeCursor);
}

QVEAddEdgeTool::~QVEAddEdgeTool() = default;

void QVEAddEdgeTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display)
        return;
    const QVPoint point = event.logicalPoint();
    switch (m_state) {
    case State::Idle:
        m_sourceOnly = true;
        // The keys held at this first press decide; those held at the press or release that ends
        // the edge are not looked at.
        m_selectOnFinish = !isShiftKeyDown(event.keyFlags) && !isControlKeyDown(event.keyFlags);
        m_startPoint = point;
        m_pSourceNode = display->nodeAt(point, QVDepth::Nested);
        // A refused start leaves the state Idle, and must not leave a source node behind.
        if (m_pSourceNode && !startEdge(point))
            m_pSourceNode = nullptr;
        break;
    case State::Pressed:
        // A second press before the pointer left the source abandons the edge.
        onCancel();
        break;
    case State::Drawing:
        // On empty space this press does nothing visible; the release that follows it places the
        // bend.
        if (QVENode* const node = display->nodeAt(point, QVDepth::Nested); !ignoreTarget(point, node))
            finishEdge(point, node);
        break;
    }
}

void QVEAddEdgeTool::onMouseMove(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display || m_state == State::Idle)
        return;
    const QVPoint point = event.logicalPoint();
    if (m_state == State::Pressed) {
        // There is no distance to go: the edge follows once the pointer leaves the node, or the start connector.
        const QVEDrawingLayerInfo* const layers = display->drawingLayerInfo();
        const bool onSource = m_pSourceNode->hitTest(point, layers, false) &&
                              (!m_pSourceConnector || m_pSourceConnector->hitTest(point, layers, false));
        if (onSource)
            return;
        m_state = State::Drawing;
    }
    // The move that leaves the source falls through to here, so the loose end follows at once.
    dragTo(point, false);
}

// A release in the Pressed state is ignored. The edge can therefore be drawn in one drag, or by a
// click on the source, a move and a click on the target.
void QVEAddEdgeTool::onLButtonUp(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (!display || m_state != State::Drawing)
        return;
    const QVPoint point = event.logicalPoint();
    QVENode* const node = display->nodeAt(point, QVDepth::Nested);
    if (!ignoreTarget(point, node))
        finishEdge(point, node);
    else if (!m_createBends)
        onCancel();
    else
        dragTo(point, true);
}

void QVEAddEdgeTool::dragTo(QVPoint point, bool addBend) {
    if (!m_pControl)
        return;
    m_pControl->onDrag(point, addBend);
    m_pFeedbackEdge = editorPart(m_pControl->edge());
    // An orthogonal edge is routed again at each step, so that the feedback shows the path for the
    // current loose end.
    if (m_routingStyle == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal && m_pFeedbackEdge)
        m_pFeedbackEdge->route();
    noteSurroundings();
    drawFeedback(true);
}

// Also records, for the rest of the gesture, that a press or release fell outside the source.
// Started on a connector, a release over the bare source node is ignored at first; after one on
// empty space has made m_sourceOnly false, the same release counts as a target and can close a
// loop.
bool QVEAddEdgeTool::ignoreTarget(QVPoint point, const QVENode* node) {
    if (node != m_pSourceNode)
        m_sourceOnly = false;
    if (!node)
        return true;
    if (m_sourceOnly && m_pSourceConnector) {
        const QVEGraphDisplay* const display = pGraphDisplay();
        return !node->connectorAt(point, display ? display->drawingLayerInfo() : nullptr);
    }
    return false;
}

// The area only grows until resetEdge empties it, so it must be noted after each change of the
// edge and before the edge is removed.
void QVEAddEdgeTool::noteSurroundings() {
    if (const QVDEdge* const edge = m_pControl ? m_pControl->edge() : nullptr; edge && edge->isOwned())
        m_surroundingsArea.unite(areaAroundEdge(*edge));
}

// Finds the graph through the source node, so it has to run before m_pSourceNode is cleared.
void QVEAddEdgeTool::edgeDragFlags(bool on) const {
    QVDGraph* const graph = m_pSourceNode ? m_pSourceNode->ownerGraph() : nullptr;
    if (graph && !graph->isInvalid())
        graph->setEdgeDragFlags(on, on);
}

bool QVEAddEdgeTool::startEdge(QVPoint point) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraphManager* const manager = display->graphManager();
    if (!manager)
        return false;
    edgeDragFlags(true);
    QVENotifyCmd notification(QVENotifyCode::BeforeAddEdge);
    notification.object(m_pSourceNode.get());
    // While handling the notification the host may refuse, switch to another tool or make the node
    // unviewable; in each case the flags set above are taken back.
    if (!manager->notify(notification) || !isCurrent() || !m_pSourceNode->isViewable()) {
        edgeDragFlags(false);
        return false;
    }

    QVEDrawingLayerInfo* const layers = display->drawingLayerInfo();
    m_pSourceConnector = m_pSourceNode->connectorAt(point, layers);
    m_pControl = makeRef<QVConnectEdgeControl>();
    // The state has to leave Idle before the selection below: onCancel does nothing in an idle
    // tool, so a host cancelling from there would go unheard.
    m_state = State::Pressed;
    startAutoScroll();
    {
        // The block restores the factory's default view as soon as the control has started, before
        // the host hears of the selection.
        const PlainDefaultNodeView plainLooseEnd(manager->factory());
        const bool started = m_pSourceConnector ? m_pControl->onStart(m_pSourceConnector.get())
                                                : m_pControl->onStart(m_pSourceNode.get(), point);
        m_pFeedbackEdge = started ? editorPart(m_pControl->edge()) : nullptr;
    }
    noteSurroundings();
    // A connector takes precedence over a port, and ports count only while their layer is shown.
    if (m_pFeedbackEdge && !m_pSourceConnector && layers && layers->showPorts())
        attachToPort(*m_pSourceNode, point, QVEdgeEnd::Source);

    if (m_pFeedbackEdge) {
        m_pFeedbackEdge->name(m_defaultEdgeName);
        m_pFeedbackEdge->toolTipText(m_defaultToolTipText);
        manager->select(m_pFeedbackEdge.get(), true);
        // A host that heard of the selection may have cancelled the edge.
        if (m_state == State::Idle)
            return false;
        hideLooseNode(m_pControl->looseNode());
        // From now on only the feedback shows the edge.
        m_pFeedbackEdge->visible(false);
    }
    hideFeedback(nullptr, true);
    return true;
}

void QVEAddEdgeTool::attachToPort(QVENode& node, QVPoint point, QVEdgeEnd end) const {
    if (!usesPorts(node.ownerGraph()))
        return;
    const QVEAttachment attachment = node.attachmentPoint(point);
    // A port number of 0 leaves this end of the edge as it was.
    if (attachment.portNumber != 0)
        m_pFeedbackEdge->hierarchicalTailor()->port(
            end, {static_cast<QVPortStyle>(attachment.portStyle), attachment.portNumber});
}

void QVEAddEdgeTool::finishEdge(QVPoint point, QVENode* target) {
    // Held by reference, because the host is called several times before the target is last used.
    const Ref<QVENode> targetNode = target;
    if (!targetNode)
        return;
    QVEGraphManager* const manager = graphManager();
    // The host may have removed the edge from its graph while it was being drawn; then there is
    // nothing to connect.
    if (!m_pFeedbackEdge || !manager || !m_pFeedbackEdge->isOwned())
        return resetEdge();
    // A loop without a bend is refused where bends can be made.
    if (targetNode == m_pSourceNode && m_pFeedbackEdge->bends().empty() && m_createBends) {
        onCancel();
        return;
    }

    clearFeedback();
    m_pFeedbackEdge->visible(true);
    QVRect deselected = kUnmeasuredArea;
    // This also drops the selection that startEdge gave the new edge; announce selects it again.
    if (m_selectOnFinish)
        manager->deselectAll(deselected);
    // A host that heard of the deselection may have ended the gesture; what it deselected is repainted.
    if (m_state == State::Idle) {
        if (!deselected.isEmpty())
            manager->invalidateRect(deselected);
        return;
    }
    // Has to come before connecting, after which the new edge would itself link the two nodes.
    redrawJoinedTarget(*manager, *targetNode);
    if (!connectTo(point, *targetNode)) {
        // The control has taken the edge away again.
        m_pFeedbackEdge = nullptr;
        if (!deselected.isEmpty())
            manager->invalidateRect(deselected);
        return resetEdge();
    }
    // Settled at its target, the edge may widen the frames around its graph further than it did while drawn.
    noteSurroundings();
    announce(*manager, deselected);
    resetEdge();
}

void QVEAddEdgeTool::redrawJoinedTarget(QVEGraphManager& manager, const QVENode& target) const {
    const QVDGraph* const graph = m_pSourceNode->ownerGraph();
    // The area takes in the target's edges and their labels, not just the node.
    if (graph && !graph->isInvalid() && graph->linkQuery(m_pSourceNode.get(), &target, true))
        manager.invalidateRect(target.bounds({.edges = true, .edgeLabels = true}));
}

// A connector at the point wins, as in startEdge, and then no port is set. A port is set only
// after onEnd has succeeded, since a failure takes the edge away.
bool QVEAddEdgeTool::connectTo(QVPoint point, QVENode& target) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    const QVEDrawingLayerInfo* const layers = display ? display->drawingLayerInfo() : nullptr;
    const Ref<QVEConnector> connector = target.connectorAt(point, layers);
    if (connector)
        return m_pControl->onEnd(connector.get());
    if (!m_pControl->onEnd(point, &target))
        return false;
    if (layers && layers->showPorts())
        attachToPort(target, point, QVEdgeEnd::Target);
    return true;
}

void QVEAddEdgeTool::announce(QVEGraphManager& manager, const QVRect& deselected) {
    // Built before select, during which a cancelling host would clear m_pFeedbackEdge.
    Ref<QVEAddEdgeCmd> command = makeRef<QVEAddEdgeCmd>(m_pFeedbackEdge.get(), false);
    // With Shift or Control nothing was deselected, and the edge still has its selection from
    // startEdge.
    if (m_selectOnFinish) {
        manager.select(m_pFeedbackEdge.get(), true);
        if (!deselected.isEmpty())
            manager.invalidateRect(deselected);
    }
    // The state is tested first: once the gesture has ended, m_pFeedbackEdge is null and must not
    // be dereferenced.
    if (m_state != State::Idle && m_pFeedbackEdge->isOwned())
        manager.execute(command.detach(), true);
}

// The drag flags go while the source node is still known. endInteraction comes last because it may
// switch to another tool, and by then the state is Idle and the references are released.
void QVEAddEdgeTool::resetEdge() {
    clearFeedback();
    edgeDragFlags(false);
    if (QVEGraphManager* const manager = graphManager(); manager && !m_surroundingsArea.isEmpty())
        manager->invalidateRect(m_surroundingsArea);
    m_surroundingsArea = {};
    m_pSourceNode = nullptr;
    m_pSourceConnector = nullptr;
    m_pFeedbackEdge = nullptr;
    m_state = State::Idle;
    m_sourceOnly = true;
    endInteraction();
}

void QVEAddEdgeTool::endInteraction() {
    // Stopping keeps the view where it has scrolled to; on a cancel it has already been scrolled
    // back.
    stopAutoScroll();
    m_pControl = nullptr;
    if (!isManagerActive())
        switchToDefaultTool();
}

// Answers false when no edge was pending. The surroundings are measured before the control removes
// the edge, and the feedback edge is forgotten before the feedback is cleared, so that
// onDrawFeedback finds nothing to paint.
bool QVEAddEdgeTool::onCancel() {
    if (m_state == State::Idle)
        return false;
    // The view scrolls back while the edge is still there to be drawn.
    cancelAutoScroll();
    noteSurroundings();
    if (m_pControl)
        m_pControl->onCancel();
    m_pFeedbackEdge = nullptr;
    clearFeedback();
    resetEdge();
    return true;
}

bool QVEAddEdgeTool::onKeyDown(const QVEKeyEvent& event) {
    // Cancelling may switch tools and drop the last other reference to this one.
    const Ref<QVETool> keepAlive = this;
    bool taken = false;
    if (isCancelKey(event.keyCode) && toolManager())
        taken = toolManager()->cancel();
    // While an edge is pending every key is swallowed.
    if (m_state != State::Idle)
        return true;
    // After a cancel that switched tools, the key is no longer this tool's to pass on.
    if (!taken && isCurrent())
        taken = passToBaseTool(event);
    return taken;
}

void QVEAddEdgeTool::onInstall() {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (display && m_layers.show(display->drawingLayerInfo(), m_alwaysShowConnectors, m_alwaysShowPorts))
        display->invalidateAll();
}

void QVEAddEdgeTool::onRemove() {
    QVEGraphDisplay* const display = pGraphDisplay();
    if (display && m_layers.restore(display->drawingLayerInfo()))
        display->invalidateAll();
}

void QVEAddEdgeTool::onSetFocus(QVEGraphDisplay* previous) {
    // m_layers remembers the switches of one display at a time, so the previous display gets its
    // layers back before the new one is changed.
    if (previous && m_layers.restore(previous->drawingLayerInfo()))
        previous->invalidateAll();
    onInstall();
}

// Scrolling moves the world under a resting pointer without a mouse move, so the loose end is
// brought to the pointer again, without a bend.
void QVEAddEdgeTool::onPostScroll(int, int) {
    const QVEGraphDisplay* const display = pGraphDisplay();
    if (m_state == State::Drawing && display)
        dragTo(display->worldCursorPosition(), false);
}

void QVEAddEdgeTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    QVEGraphDisplay* const display = pGraphDisplay();
    QVEGraph* const graph = display ? display->graph() : nullptr;
    if (!m_pFeedbackEdge || !m_pFeedbackEdge->isOwned() || !graph)
        return;
    // A list of one edge restricts the drawing to it; covered reports its bounds and stays
    // untouched when nothing is drawn.
    QVDEdgeDList edges;
    edges.add(m_pFeedbackEdge.get());
    graph->drawObjects(drawInfo, {.edges = &edges});
    covered = m_pFeedbackEdge->bounds();
}

} // namespace qv
