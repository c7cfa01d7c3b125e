#include "commands/QVEDeleteConnectorCmd.h"

#include "model/objects/QVEGraph.h"
#include "toolkit/controls/DrawnAreas.h"

namespace qv {

void QVEDeleteConnectorCmd::init(QVEConnector* connectorToDelete) {
    m_pConnector = connectorToDelete;
    m_pNode = connectorToDelete ? editorPart(connectorToDelete->ownerNode()) : nullptr;
    m_edges.clear();
    if (connectorToDelete)
        noteEdgesOf(*connectorToDelete);
}

void QVEDeleteConnectorCmd::init(QVENode* node) {
    m_pConnector = nullptr;
    m_pNode = node;
    m_edges.clear();
    if (node)
        for (const QVConnector* connector : node->connectors())
            noteEdgesOf(*connector);
}

void QVEDeleteConnectorCmd::noteEdgesOf(const QVConnector& connector) {
    for (const QVConnectorEdges which : {QVConnectorEdges::Outgoing, QVConnectorEdges::Incoming})
        for (QVDEdge* edge : connector.edges(which))
            m_edges.add(edge);
}

QVRect QVEDeleteConnectorCmd::redrawArea() const {
    QVDEdgeDList live;
    for (QVDEdge* edge : m_edges)
        if (edge->ownerGraph())
            live.add(edge);
    return QVEGraph::boundsOf({.edges = &live}, {true, true}).united(m_pNode->bounds(QVENodeParts{}));
}

QVEEventPtr QVEDeleteConnectorCmd::doIt() {
    const Ref<QVENode> node = m_pNode;
    if (!node || !node->ownerGraph())
        return nullptr;
    // A connector that is gone already, or belongs to another node by now, is left alone.
    if (m_pConnector && m_pConnector->ownerNode() != node.get())
        return nullptr;
    const QVRect before = redrawArea();
    // The nodes around may shrink with it.
    const QVSurroundings around(*node);
    if (m_pConnector)
        node->removeConnector(m_pConnector);
    else
        node->removeAllConnectors();
    // Edges keep their ends, on the node itself now.
    for (const Ref<QVDEdge>& edge : m_edges.snapshot()) {
        if (!edge->ownerGraph())
            continue;
        edge->route();
        edge->updateEnds();
    }
    return redraw(redrawArea().united(before).united(around.area()));
}

} // namespace qv
