#include "commands/QVEAddNodeCmd.h"

#include "model/objects/QVEGraph.h"
#include "toolkit/controls/DrawnAreas.h"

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
    // Each step out finds the world origin of the next graph from that of the one inside, so the walk costs the depth.
    QVRect area;
    const QVDGraph* inner = &graph;
    QVPoint origin = graph.isHideGraph() ? QVPoint{} : graph.worldOrigin();
    for (const QVENode* holder = editorPart(graph.ownerObject()); holder;) {
        origin = worldOriginAround(*inner, origin, *holder);
        area.unite(frameOf(*holder, origin));
        inner = holder->ownerGraph();
        holder = inner ? editorPart(inner->ownerObject()) : nullptr;
    }
    return area;
}

QVRect QVEAddNodeCmd::frameOf(const QVENode& holder, QVPoint origin) {
    QVRect area = holder.bounds(QVENodeParts{.nodeLabels = true}, QVSpace::Local).translated(origin);
    for (const QVDEdge* edge : holder.edges())
        area.unite(editorPart(edge)->boundsWithLabels());
    return area;
}

} // namespace qv
