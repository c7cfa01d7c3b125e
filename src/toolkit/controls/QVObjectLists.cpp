/*
 * Sorts labels into lists by kind, joins lists, and measures what the lists hold.
 */
#include "toolkit/controls/QVObjectLists.h"

#include <optional>

namespace qv {

bool QVObjectLists::isEmpty() const {
    return nodes.isEmpty() && edges.isEmpty() && edgeLabels.isEmpty() && nodeLabels.isEmpty() && graphLabels.isEmpty();
}

// The label is known here only as a `QVLabel`, so it goes in through the base list's `add`; the
// kind is checked first to keep each list to its own type. Any kind but the first two counts as a
// graph label.
void QVObjectLists::add(QVLabel& label) {
    if (label.kind() == QVObjectKind::EdgeLabel)
        edgeLabels.QVDList::add(&label);
    else if (label.kind() == QVObjectKind::NodeLabel)
        nodeLabels.QVDList::add(&label);
    else
        graphLabels.QVDList::add(&label);
}

void QVObjectLists::append(const QVDNodeDList* moreNodes, const QVDEdgeDList* moreEdges,
                           const QVEdgeLabelDList* moreEdgeLabels, const QVNodeLabelDList* moreNodeLabels,
                           const QVGraphLabelDList* moreGraphLabels) {
    const auto extend = [](QVDList& list, const QVDList* more) {
        if (more)
            list.append(*more);
    };
    extend(nodes, moreNodes);
    extend(edges, moreEdges);
    extend(edgeLabels, moreEdgeLabels);
    extend(nodeLabels, moreNodeLabels);
    extend(graphLabels, moreGraphLabels);
}

QVLabelDList QVObjectLists::labels() const {
    QVLabelDList all;
    all.append(edgeLabels);
    all.append(nodeLabels);
    all.append(graphLabels);
    return all;
}

QVRect QVObjectLists::box() const {
    std::optional<QVRect> box;
    // The first rectangle starts the box, so no empty one at the origin gets enclosed: a single
    // node from 100 to 140 gives just that. Without objects the result is a default rectangle.
    const auto include = [&box](const QVRect& rect) { box = box.value_or(rect).enclosing(rect); };
    for (const QVDNode* node : nodes)
        include(node->box());
    for (const QVLabel* label : labels())
        include(label->textRect());
    return box.value_or(QVRect{});
}

} // namespace qv
