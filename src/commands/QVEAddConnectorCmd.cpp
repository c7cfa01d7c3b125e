/*
 * Has a node arrange its connectors, or makes one, selects it and announces it; either way the
 * surroundings are captured before the edit and joined with the node's bounds after it to form the
 * redraw area.
 */
#include "commands/QVEAddConnectorCmd.h"

#include "model/objects/QVENode.h"
#include "toolkit/controls/DrawnAreas.h"

namespace qv {

void QVEAddConnectorCmd::init(QVENode* node, QVPoint perMilPosition, QVTuple size, bool defaultConnectors) {
    m_pNode = node;
    // The cast keeps the low 16 bits, so 40000 is stored as -25536; values from -32768 to 32767
    // pass unchanged.
    m_x = static_cast<std::int16_t>(perMilPosition.x);
    m_y = static_cast<std::int16_t>(perMilPosition.y);
    m_size = size;
    m_defaultConnectors = defaultConnectors;
}

QVEEventPtr QVEAddConnectorCmd::doIt() {
    const Ref<QVENode> node = m_pNode;
    const Ref<QVEGraphManager> manager = managerOf(node);
    if (!node || !manager || !node->ownerGraph())
        return nullptr;
    m_pConnector = nullptr;
    // A connector may make the nodes around grow.
    const QVSurroundings around(*node);
    if (m_defaultConnectors) {
        node->arrangeConnectors();
    } else {
        m_pConnector = node->newConnector({m_x, m_y}, m_size);
        if (m_pConnector)
            manager->select(m_pConnector, true);
    }
    QVEEventPtr event = redraw(node->bounds(QVENodeParts{}).united(around.area()));
    if (const Ref<QVEConnector> connector = m_pConnector; connector && !announceAdded(*manager, *connector))
        m_pConnector = nullptr;
    return event;
}

} // namespace qv
