/*
 * Runs the interaction in which one end of an edge follows the pointer. A start hangs that end on
 * a temporary node, onDrag moves the node and may leave bends behind, and onEnd relinks the end to
 * its goal or falls back to onCancel. The temporary node doubles as the sign that an interaction
 * is under way, so it is made first and removed on each way out. For an edge that existed before,
 * its old end, connector and attributes are kept until then.
 */
#include "toolkit/controls/QVConnectEdgeControl.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"

namespace qv {
namespace {

/// Whether the edge could not be made as it is, and so could not get its end back.
bool crossesClosedBorder(const QVDEdge& edge) {
    const QVDGraph* const first = edge.actualNode(QVEdgeEnd::Source)->coordinateGraph();
    const QVDGraph* const second = edge.actualNode(QVEdgeEnd::Target)->coordinateGraph();
    return first != second && (first->disableIntergraphEdgeConnection() || second->disableIntergraphEdgeConnection());
}

void clearPort(QVDEdge& edge, QVEdgeEnd end) {
    if (QVHEdgeTailor* const tailor = edge.findTailor<QVHEdgeTailor>())
        tailor->port(end, {});
}

} // namespace

QVConnectEdgeControl::~QVConnectEdgeControl() {
    onCancel();
}

bool QVConnectEdgeControl::onStart(QVConnector* source) {
    // The other overload makes the edge first, because the connector can only be set on an edge
    // that exists.
    if (!source || !onStart(source->ownerNode(), source->center()))
        return false;
    m_pEdge->setSourceConnector(source);
    return true;
}

bool QVConnectEdgeControl::onStart(QVDNode* source, QVPoint point) {
    if (!makeLooseNode(source, point))
        return false;
    m_looseEnd = QVEdgeEnd::Target;
    m_pEdge = m_pGraph->newEdge(source, m_pLooseNode);
    // Without an edge the temporary node must go again, or isStarted would report an interaction
    // that never began.
    if (!m_pEdge)
        removeLooseNode();
    return isStarted();
}

bool QVConnectEdgeControl::onStart(QVDEdge* edge, QVEdgeEnd end) {
    if (!edge || !edge->isViewable() || crossesClosedBorder(*edge))
        return false;
    if (!makeLooseNode(edge->node(opposite(end)), end == QVEdgeEnd::Source ? edge->sourcePoint() : edge->targetPoint()))
        return false;
    m_looseEnd = end;
    m_pEdge = edge;
    // Taken before the relinking below, which may already change the route or the connector.
    m_original = Original{edge->actualNode(end), edge->connector(end), makeRef<QVDEdge>()};
    m_original->attributes->copyFrom(*edge, QVCopy::Attributes);
    if (!linkLooseEndTo(m_pLooseNode))
        removeLooseNode();
    return isStarted();
}

/// The node lies beside the fixed end, in a graph that neither grows after it nor counts it as a change.
bool QVConnectEdgeControl::makeLooseNode(const QVDNode* fixedNode, QVPoint point) {
    if (isStarted() || !fixedNode || !fixedNode->isViewable() || !fixedNode->ownerGraphManager())
        return false;
    m_pGraph = fixedNode->ownerGraph();
    // The flags are set before the node is added, so that its arrival already falls under them;
    // removeLooseNode clears them after it has gone.
    m_pGraph->setEdgeDragFlags(true, true);
    m_pLooseNode = m_pGraph->newNode(point, {});
    m_addedBends = false;
    // Also right without a node: it clears the drag flags and lets go of the graph.
    if (!m_pLooseNode)
        removeLooseNode();
    return isStarted();
}

void QVConnectEdgeControl::removeLooseNode() {
    // The members are emptied before the graph is touched, so that isStarted is already false if
    // the removal leads back here. The local references keep graph and node alive meanwhile.
    const Ref<QVDGraph> graph = std::exchange(m_pGraph, nullptr);
    const Ref<QVDNode> node = std::exchange(m_pLooseNode, nullptr);
    m_original.reset();
    if (node && node->isOwned())
        node->ownerGraph()->removeNode(node);
    graph->setEdgeDragFlags(false, false);
}

bool QVConnectEdgeControl::linkLooseEndTo(QVDNode* node) {
    QVDGraphManager* const manager = m_pEdge->ownerGraphManager();
    QVDNode* const fixedNode = m_pEdge->node(opposite(m_looseEnd));
    // Keeps the direction of the edge: a loose source goes first in the pair, a loose target
    // second.
    const auto [source, target] =
        m_looseEnd == QVEdgeEnd::Source ? std::pair(node, fixedNode) : std::pair(fixedNode, node);
    return manager && manager->relinkEdge(m_pEdge, source, target);
}

bool QVConnectEdgeControl::onDrag(QVPoint point, bool addBend) {
    if (!isStarted() || !m_pEdge->isOwned())
        return false;
    m_pLooseNode->center(point);
    if (addBend) {
        // The bend goes into the segment next to the loose end. With the fixed end at (0, 0), a
        // drag to (50, 0) with a bend and then one to (50, 80) gives a route with its corner at
        // (50, 0).
        m_pEdge->insertBend(m_looseEnd == QVEdgeEnd::Source ? m_pEdge->sourceEdge() : m_pEdge->targetEdge(), point);
        m_addedBends = true;
    }
    return true;
}

bool QVConnectEdgeControl::onEnd(QVPoint /*point*/, QVDNode* node) {
    return connect(node, nullptr);
}

bool QVConnectEdgeControl::onEnd(QVConnector* connector) {
    return connect(connector ? connector->ownerNode() : nullptr, connector);
}

bool QVConnectEdgeControl::connect(QVDNode* node, QVConnector* connector) {
    if (!isStarted())
        return false;
    const QVEditBatch batch;
    // The temporary node is refused as a goal, since it is about to be removed and the edge would
    // lose its end.
    if (node == m_pLooseNode || !linkLooseEndTo(node)) {
        onCancel();
        return false;
    }
    m_pEdge->setConnector(m_looseEnd, connector);
    // A port chosen for the old node says nothing about another one; coming back to the same node
    // keeps it. This has to precede removeLooseNode, which discards m_original.
    if (m_original && m_original->node != node)
        clearPort(*m_pEdge, m_looseEnd);
    removeLooseNode();
    // Bends set by hand are the route the user wants, so such an edge is left as drawn.
    if (!m_addedBends)
        settle(*m_pEdge);
    m_pEdge->aboutToChange();
    return true;
}

bool QVConnectEdgeControl::onCancel() {
    if (!isStarted())
        return false;
    // A taken edge must be back on its old node before the temporary one is removed. A new edge is
    // merely let go here and leaves the graph with that node.
    if (m_original)
        restore(*m_original);
    else
        m_pEdge.reset();
    removeLooseNode();
    return true;
}

void QVConnectEdgeControl::restore(const Original& original) {
    if (!linkLooseEndTo(original.node))
        return;
    m_pEdge->setConnector(m_looseEnd, original.connector);
    // The snapshot is a plain QVDEdge, so the qualified call copies just that part and passes by
    // an override in a derived edge. It comes last, so that the old route replaces what relinking
    // made of it.
    m_pEdge->QVDEdge::copyFrom(*original.attributes, QVCopy::Attributes);
}

void QVConnectEdgeControl::settle(QVDEdge& edge) {
    const QVDGraphManager* const manager = edge.ownerGraphManager();
    // An edge that has bends and is not routed automatically keeps its route.
    if (manager && manager->autoRouting() && edge.routingStyle() == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal)
        edge.route();
    else if (edge.bends().empty())
        edge.spreadParallel();
}

} // namespace qv
