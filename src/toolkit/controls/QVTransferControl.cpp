/*
 * Wraps a move control so that a drag can also change who owns the dragged nodes and labels.
 * Dragging and cancelling go straight to the move control; the end resolves the target to a graph,
 * node or edge, finishes the move, transfers the nodes and then deals with the labels one by one.
 * The results are emptied at a start and filled at the end, since a label may by then have been
 * replaced by a copy.
 */
#include "toolkit/controls/QVTransferControl.h"

#include "toolkit/controls/QVNodeGroup.h"
#include "toolkit/controls/Removal.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphCopier.h"

namespace qv {
namespace {

/// The graph, node or edge that an object is or belongs to; null when that is not in the manager.
QVGraphObject* labelOwnerAt(QVGraphObject* target, const QVDGraphManager* manager) {
    const auto takesLabels = [](QVObjectKind kind) {
        return kind == QVObjectKind::Graph || kind == QVObjectKind::Node || kind == QVObjectKind::Edge;
    };
    // Climbs the chain of owners, for example from a connector to its node, where the climb ends.
    while (target && !takesLabels(target->kind()))
        target = target->owner();
    return target && target->ownerGraphManager() == manager ? target : nullptr;
}

bool isKindFor(const QVLabel& label, const QVGraphObject& owner) {
    return label.owner()->kind() == owner.kind();
}

/// Answers the label, or its replacement. It keeps its place in the world.
Ref<QVLabel> handOver(QVLabel& label, QVGraphObject& newOwner) {
    const QVPoint center = label.center();
    Ref<QVLabel> result = &label;
    if (isKindFor(label, newOwner)) {
        label.removeFromOwner()->insertInto(&newOwner);
    } else if (const Ref<QVLabel> copy = QVGraphCopier().copyLabel(label, newOwner)) {
        // The copy exists before the original is taken out, so when copying fails the label stays
        // where it was and is answered itself.
        QVDGraphDList orphans;
        removeMember(label, orphans);
        disposeGraphs(orphans);
        result = copy;
    }
    result->moveCenter(center);
    return result;
}

} // namespace

bool QVTransferControl::onStart(QVPoint point) {
    if (!m_moveControl.onStart(point))
        return false;
    m_results = {};
    return true;
}

bool QVTransferControl::onEnd(QVPoint point, QVGraphObject* target) {
    if (!m_moveControl.isStarted())
        return false;
    const Ref<QVGraphObject> newOwner = labelOwnerAt(target, m_moveControl.graphManager());
    if (newOwner)
        m_moveControl.alsoAffects(*newOwner);

    // Until the batch ends, the nodes that are left do not grow after what is dragged out of them.
    const QVEditBatch batch;
    m_moveControl.onEnd(point);
    const QVObjectLists& carried = m_moveControl.objects();
    if (const Ref<QVDGraph> graph = refCast<QVDGraph>(newOwner))
        graph->transferNodes(carried.nodes);
    // Labels are left out here, because `transferLabels` adds each one or its replacement.
    m_results.append(&carried.nodes, &carried.edges, nullptr, nullptr, nullptr);
    transferLabels(newOwner);
    return true;
}

void QVTransferControl::transferLabels(QVGraphObject* target) {
    const QVObjectLists& carried = m_moveControl.objects();
    const QVNodeGroup group(carried.nodes);
    const auto changesOwner = [&](const QVLabel& label) {
        if (!target || label.owner() == target || group.takesAlong(&label))
            return false;
        // With nodes on board, a label changes owner just when it is a graph label and the target
        // a graph; an edge label dragged along with nodes stays on its edge.
        return carried.nodes.isEmpty() || (label.kind() == QVObjectKind::GraphLabel && isKindFor(label, *target));
    };
    for (QVLabel* label : carried.labels()) {
        if (!label->ownerGraph())
            continue;
        const Ref<QVLabel> result = changesOwner(*label) ? handOver(*label, *target) : Ref(label);
        m_moveControl.alsoCovers(result->bounds());
        m_results.add(*result);
    }
}

} // namespace qv
