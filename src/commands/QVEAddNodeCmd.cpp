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
    // An empty child graph puts its node's frame anywhere: the frame jumps to the first node, and leaves its old place.
    QVRect area;
    if (!m_pNode) {
        area = holderArea(*graph);
        m_pNode = graph->newNode(m_position, QVDNode::kDefaultSize);
    }
    const Ref<QVENode> node = m_pNode;
    if (!node || !node->ownerGraph())
        return nullptr;

    if (m_select)
        if (const Ref<QVEGraphManager> owner = managerOf(node->logicalOwnerGraph()))
            owner->select(node, true);

    QVEEventPtr event = redraw(area.united(areaOf(*node)));
    if (!announceAdded(*manager, *node)) {
        m_pNode.reset();
        m_pGraph.reset();
    }
    return event;
}

/// A node inside others makes them grow, so all around them is redrawn. The node itself is too: its graph may be shown
/// on its own while the others are collapsed.
QVRect QVEAddNodeCmd::areaOf(const QVENode& node) {
    const QVDGraph* const graph = node.ownerGraph();
    return graph ? holderArea(*graph).united(node.bounds()) : node.bounds();
}

QVRect QVEAddNodeCmd::holderArea(const QVDGraph& graph) {
    QVRect area;
    for (const QVENode* holder = editorPart(graph.ownerObject()); holder;) {
        area.unite(holder->bounds(QVENodeParts::all()));
        const QVDGraph* const outer = holder->ownerGraph();
        holder = outer ? editorPart(outer->ownerObject()) : nullptr;
    }
    return area;
}

} // namespace qv
