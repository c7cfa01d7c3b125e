#pragma once

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {

/// The objects that a control works on, by kind.
struct QVObjectLists {
    QVDNodeDList nodes;
    QVDEdgeDList edges;
    QVEdgeLabelDList edgeLabels;
    QVNodeLabelDList nodeLabels;
    QVGraphLabelDList graphLabels;

    bool isEmpty() const;
    /// Appends a label to the list of its kind.
    void add(QVLabel& label);
    /// Appends the given lists; any may be null.
    void append(const QVDNodeDList* moreNodes, const QVDEdgeDList* moreEdges, const QVEdgeLabelDList* moreEdgeLabels,
                const QVNodeLabelDList* moreNodeLabels, const QVGraphLabelDList* moreGraphLabels);
    /// The edge labels, then the node labels, then the graph labels.
    QVLabelDList labels() const;
    /// Around the plain geometry of the nodes and the labels, without what their views add.
    QVRect box() const;
};

} // namespace qv
