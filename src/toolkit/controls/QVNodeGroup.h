#pragma once

#include "toolkit/graph/QVDNode.h"

#include <unordered_set>

namespace qv {

/// Nodes that are moved or copied as one piece, and what goes along with them.
class QVNodeGroup {
public:
    /// Nodes that are in no graph, and repetitions, are left out.
    explicit QVNodeGroup(const QVDNodeDList& nodes);

    /// The nodes that do not lie inside another one of the group.
    const QVDNodeDList& outermost() const { return m_outermost; }

    /// Whether a node is one of the group, or lies inside one.
    bool takesAlong(const QVDNode* node) const;
    /// Whether a graph lies inside a node of the group.
    bool takesAlong(const QVDGraph* graph) const;
    /// Whether both ends go along.
    bool takesAlong(const QVDEdge* edge) const;
    /// Whether the label's owner goes along.
    bool takesAlong(const QVLabel* label) const;
    /// Those of the labels that are in a graph and do not go along, each once.
    QVLabelDList labelsLeftBehind(const QVLabelDList& labels) const;

private:
    std::unordered_set<const QVDNode*> m_members;
    QVDNodeDList m_outermost;
};

} // namespace qv
