/*
 * Joins two nodes with a new edge, or takes an edge that exists already, and then selects, redraws
 * and announces it. With nodes given, doIt checks them with canJoin, asks the receivers, measures
 * the old area and has createEdge make and lay out the edge; without nodes it goes straight to the
 * shared second half. The redraw area is the union of measurements from before and after the edit,
 * so the order of these steps matters.
 */
#include "commands/QVEAddEdgeCmd.h"

#include "model/objects/QVEGraph.h"
#include "toolkit/controls/DrawnAreas.h"

namespace qv {

namespace {

/// A node without its edges.
QVRect nodeArea(const QVDNode& node) {
    const QVENode* const end = editorPart(&node);
    return end ? end->bounds(QVENodeParts{}) : node.bounds();
}

/// The two ends, and the edges between them with their labels: all that a new edge and its spreading change.
QVRect changedArea(const QVDNode& first, const QVDNode& second) {
    QVRect area = nodeArea(first).united(nodeArea(second));
    forEachEdgeBetween(first, second, [&area](const QVDEdge& edge) {
        if (const QVEEdge* const between = editorPart(&edge))
            area.unite(between->boundsWithLabels());
    });
    return area;
}

} // namespace

void QVEAddEdgeCmd::init(QVENode* fromNode, QVENode* toNode, QVEConnector* fromConnector, QVEConnector* toConnector,
                         bool selectNewEdge) {
    m_pFromNode = fromNode;
    m_pToNode = toNode;
    m_pFromConnector = fromConnector;
    m_pToConnector = toConnector;
    m_selectNewEdge = selectNewEdge;
    m_pEdge = nullptr;
}

bool QVEAddEdgeCmd::canJoin() const {
    if (!m_pFromNode || !m_pToNode)
        return false;
    QVDGraph* const from = m_pFromNode->ownerGraph();
    QVDGraph* const to = m_pToNode->ownerGraph();
    // managerOf answers null for a node outside any manager, so the test for a manager keeps two
    // such nodes from passing as equal.
    return from && to && managerOf(m_pFromNode) && managerOf(m_pFromNode) == managerOf(m_pToNode) &&
           QVDGraphManager::commonOwnerGraph(from, to);
}

void QVEAddEdgeCmd::createEdge(QVEGraphManager& manager) {
    QVDGraph* const from = m_pFromNode->ownerGraph();
    // A graph makes the edge when both nodes lie in it; an edge across graphs comes from the
    // manager.
    QVDEdge* const made = from == m_pToNode->ownerGraph() ? from->newEdge(m_pFromNode, m_pToNode)
                                                          : manager.newEdge(m_pFromNode, m_pToNode);
    m_pEdge = editorPart(made);
    if (!m_pEdge)
        return;
    // The connectors are attached before the layout below, which then works with the final ends.
    if (m_pFromConnector)
        m_pEdge->setSourceConnector(m_pFromConnector);
    if (m_pToConnector)
        m_pEdge->setTargetConnector(m_pToConnector);
    if (manager.autoRouting() && m_pEdge->routingStyle() == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal)
        m_pEdge->route();
    else
        m_pEdge->spreadParallel();
}

QVEEventPtr QVEAddEdgeCmd::doIt() {
    QVSurroundings around;
    // The edges that the new one pushes aside are redrawn where they were, too.
    QVRect before;
    if (m_pFromNode || m_pToNode) {
        if (!canJoin())
            return nullptr;
        const Ref<QVEGraphManager> manager = managerOf(m_pFromNode);
        QVENotifyCmd notification(QVENotifyCode::BeforeAddEdge);
        notification.object(m_pFromNode);
        if (!manager->notify(notification))
            return nullptr;
        // A route inside a nested graph may make the nodes around grow.
        around.add(*m_pFromNode);
        around.add(*m_pToNode);
        before = changedArea(*m_pFromNode, *m_pToNode);
        createEdge(*manager);
    }
    const Ref<QVEEdge> edge = m_pEdge;
    // Taken from the edge, because an edge handed over ready-made comes without the two nodes.
    const Ref<QVEGraphManager> manager = managerOf(edge);
    if (!edge || !edge->sourceNode() || !edge->targetNode() || !manager)
        return nullptr;
    if (m_selectNewEdge)
        manager->select(edge, true);
    // The event is built before the announcement, so the area is still redrawn when a receiver
    // vetoes and the command forgets the edge.
    QVEEventPtr event =
        redraw(changedArea(*edge->sourceNode(), *edge->targetNode()).united(around.area()).united(before));
    if (!announceAdded(*manager, *edge))
        m_pEdge = nullptr;
    return event;
}

} // namespace qv
