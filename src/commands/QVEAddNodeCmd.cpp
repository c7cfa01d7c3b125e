#include "commands/QVEAddNodeCmd.h"

#include "model/objects/QVEGraph.h"

namespace qv {

void QVEAddNodeCmd::init(QVPoint position, QVEGraph* graph, bool select) {
    m_position = position;
    m_pGraph = graph;
    m_pNode.reset();
    m_select = select;
}

QVEEventPtr QVEAddNodeCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    const Ref<QVEGraphManager> manager = managerOf(graph);
    if (!manager)
        return nullptr;
    if (!m_pNode)
        m_pNode = graph->newNode(m_position, QVDNode::kDefaultSize);
    const Ref<QVENode> node = m_pNode;
    if (!node || !node->ownerGraph())
        return nullptr;

    if (m_select)
        if (const Ref<QVEGraphManager> owner = managerOf(node->logicalOwnerGraph()))
            owner->select(node, true);

    QVEEventPtr event = redraw(areaOf(*node));
    if (!announceAdded(*manager, *node)) {
        m_pNode.reset();
        m_pGraph.reset();
    }
    return event;
}

/// A node inside another makes that one grow, so all around the other is redrawn.
QVRect QVEAddNodeCmd::areaOf(const QVENode& node) {
    const QVDGraph* const graph = node.ownerGraph();
    if (const QVENode* const holder = editorPart(graph ? graph->ownerObject() : nullptr))
        return holder->bounds(QVENodeParts::all());
    return node.bounds();
}

} // namespace qv
