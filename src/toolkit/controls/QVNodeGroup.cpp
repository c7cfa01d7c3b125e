/*
 * Decides what goes along with a set of nodes by climbing from a node to the owner of its graph
 * until a member is found or no owner is left. The queries for graphs, edges and labels all come
 * down to this climb.
 */
#include "toolkit/controls/QVNodeGroup.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {

QVNodeGroup::QVNodeGroup(const QVDNodeDList& nodes) {
    std::vector<QVDNode*> distinct;
    for (QVDNode* node : nodes) {
        if (node->isOwned() && m_members.insert(node).second)
            distinct.push_back(node);
    }
    // Needs the complete set of members: a node may be listed before the one that holds it, and
    // would pass for outermost if tested in the first loop.
    for (QVDNode* node : distinct) {
        if (!takesAlong(node->coordinateGraph()))
            m_outermost.add(node);
    }
}

bool QVNodeGroup::takesAlong(const QVDNode* node) const {
    while (node && !m_members.contains(node)) {
        const QVDGraph* const graph = node->coordinateGraph();
        node = graph ? graph->ownerObject() : nullptr;
    }
    return node != nullptr;
}

bool QVNodeGroup::takesAlong(const QVDGraph* graph) const {
    return graph && takesAlong(graph->ownerObject());
}

bool QVNodeGroup::takesAlong(const QVDEdge* edge) const {
    return edge && takesAlong(edge->sourceNode()) && takesAlong(edge->targetNode());
}

// For a label on an edge, both ends of the edge must go along, unless the label's coordinate graph
// does.
bool QVNodeGroup::takesAlong(const QVLabel* label) const {
    return takesAlong(label->ownerNode()) || takesAlong(label->ownerEdge()) || takesAlong(label->coordinateGraph());
}

QVLabelDList QVNodeGroup::labelsLeftBehind(const QVLabelDList& labels) const {
    QVLabelDList left;
    std::unordered_set<const QVLabel*> seen;
    for (QVLabel* label : labels) {
        if (label->ownerGraph() && !takesAlong(label) && seen.insert(label).second)
            left.add(label);
    }
    return left;
}

} // namespace qv
