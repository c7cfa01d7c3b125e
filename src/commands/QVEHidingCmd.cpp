/*
 * Gathers the groups that the hiding commands work through. The entries are appended to lists of
 * the group's own, so the caller's lists are not needed afterwards.
 */
#include "commands/QVEHidingCmd.h"

namespace qv {

void QVEHidingCmd::addGroup(QVDGraph* graph, const QVDNodeDList* nodes, const QVDEdgeDList* edges) {
    QVEGraph* const editorGraph = editorPart(graph);
    if (!editorGraph)
        return;
    Group& group = m_groups.emplace_back();
    group.graph = editorGraph;
    if (nodes)
        group.nodes.append(*nodes);
    if (edges)
        group.edges.append(*edges);
}

// A first node without an owner graph does not end the search: the first edge is asked next. Later
// entries are not looked at.
QVDGraph* QVEHidingCmd::graphOfFirst(const QVDNodeDList* nodes, const QVDEdgeDList* edges) {
    if (const QVDNode* const node = nodes ? nodes->first() : nullptr; node && node->ownerGraph())
        return node->ownerGraph();
    const QVDEdge* const edge = edges ? edges->first() : nullptr;
    return edge ? edge->ownerGraph() : nullptr;
}

} // namespace qv
