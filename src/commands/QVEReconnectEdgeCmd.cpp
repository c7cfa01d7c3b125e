/*
 * Moves one end of an edge to a node, then sets its connector and port and renews its route.
 * `init` records the old node and port, and the steps of `doIt` compare the new ones with them to
 * leave out what would change nothing. The area to redraw is gathered both before and after the
 * change, because the edge, its parallel edges and the nodes around may all be drawn differently
 * afterwards.
 */
#include "commands/QVEReconnectEdgeCmd.h"

#include "model/objects/QVEGraph.h"
#include "toolkit/controls/DrawnAreas.h"

namespace qv {

void QVEReconnectEdgeCmd::init(QVEEdge* movingEdge, QVENode* newNode, QVEConnector* connector, QVEdgeEnd end) {
    commonInit(movingEdge, newNode, end);
    m_pConnector = connector && newNode && connector->ownerNode() == newNode ? connector : nullptr;
}

void QVEReconnectEdgeCmd::init(QVEEdge* movingEdge, QVENode* newNode, QVPortStyle portStyle, LONG portNumber,
                               QVEdgeEnd end) {
    commonInit(movingEdge, newNode, end);
    m_port = {portStyle, portNumber};
}

void QVEReconnectEdgeCmd::commonInit(QVEEdge* movingEdge, QVENode* newNode, QVEdgeEnd end) {
    m_pEdge = movingEdge;
    m_pNewNode = newNode;
    m_end = end;
    m_pOldNode = nullptr;
    m_oldPort = {};
    if (!movingEdge)
        return;
    m_pOldNode = editorPart(movingEdge->node(end));
    // `changePort` compares the new port with this one. It is blanked under a shown connector so
    // that a port equal to the tailor's still counts as a change: with port 3 stored there and
    // port 3 asked for, the end is updated all the same.
    if (const QVHEdgeTailor* tailor = movingEdge->findTailor<QVHEdgeTailor>())
        m_oldPort = tailor->port(end);
    // A shown connector fixes the end instead of a port.
    if (const QVConnector* connector = movingEdge->connector(end); connector && connector->isShown())
        m_oldPort = {};
}

bool QVEReconnectEdgeCmd::canReconnect() const {
    return m_pEdge && m_pNewNode && m_pEdge->ownerGraph() && m_pNewNode->ownerGraph() && managerOf(m_pEdge) &&
           managerOf(m_pEdge) == managerOf(m_pNewNode);
}

QVEEventPtr QVEReconnectEdgeCmd::doIt() {
    if (!canReconnect())
        return nullptr;
    const Ref<QVEEdge> edge = m_pEdge;
    const Ref<QVEGraphManager> manager = managerOf(edge);
    QVENotifyCmd notification(QVENotifyCode::BeginReconnect);
    notification.object(edge);
    notification.value2(static_cast<LONG>(m_end));
    if (!manager->notify(notification))
        return nullptr;

    // The nodes around the old ends and around the new ones may grow or shrink.
    QVSurroundings around(*edge);
    QVRect area = edge->boundsWithLabels();
    if (!changeNode(*manager))
        return nullptr;
    // The edges that it joins between its new ends may be spread aside to make room for it.
    const auto between = [&edge] { return drawnAreaBetween(*edge->sourceNode(), *edge->targetNode()); };
    // The edge has its new ends by now, so this takes in the parallel edges before they are
    // spread, and the second call takes them in after.
    area.unite(between());
    edge->setConnector(m_end, m_pConnector);
    changePort();
    reroute(*manager);
    around.add(*edge);
    area.unite(edge->boundsWithLabels().united(between()).united(around.area()));
    QVEEventPtr event = redraw(area);

    notification.code(QVENotifyCode::EndReconnect);
    notification.nodeList(nullptr);
    notification.nodeList().add(m_pNewNode);
    if (m_pConnector)
        notification.connectorList().add(m_pConnector);
    manager->notify(notification);
    return event;
}

bool QVEReconnectEdgeCmd::changeNode(QVEGraphManager& manager) {
    QVENode* const newNode = m_pNewNode;
    // On the same node just the connector or the port can change, and relinking is left out.
    if (newNode == m_pOldNode)
        return true;
    // Should relinking cost the edge its selection, it is given back below.
    const bool wasSelected = m_pEdge->isSelected();
    const bool moved = m_end == QVEdgeEnd::Source ? manager.relinkEdge(m_pEdge, newNode, m_pEdge->targetNode())
                                                  : manager.relinkEdge(m_pEdge, m_pEdge->sourceNode(), newNode);
    if (moved && wasSelected && !m_pEdge->isSelected())
        manager.select(m_pEdge, true);
    return moved;
}

void QVEReconnectEdgeCmd::changePort() {
    if (m_port == m_oldPort)
        return;
    if (QVHEdgeTailor* tailor = m_pEdge->findTailor<QVHEdgeTailor>())
        tailor->port(m_end, m_port);
    if (m_end == QVEdgeEnd::Source)
        m_pEdge->updateSourcePort();
    else
        m_pEdge->updateTargetPort();
}

// A route with bends is kept, unless automatic orthogonal routing replaces it.
void QVEReconnectEdgeCmd::reroute(const QVEGraphManager& manager) {
    if (manager.autoRouting() && m_pEdge->routingStyle() == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal)
        m_pEdge->route();
    else if (m_pEdge->numberOfBends() == 0)
        m_pEdge->spreadParallel();
}

} // namespace qv
