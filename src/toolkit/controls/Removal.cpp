/*
 * Takes objects out of their graphs and disposes of the graphs they held. The two steps are apart:
 * `removeMember` collects the graphs while it detaches, and `disposeGraphs` runs once the last
 * object is out, in the same batch when called from `removeObjects`.
 */
#include "toolkit/controls/Removal.h"

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"

namespace qv {

void removeMember(QVGraphObject& member, QVDGraphDList& orphans) {
    QVDGraph* const graph = member.ownerGraph();
    if (!graph)
        return;
    if (QVDGraph* const attached = member.attachedGraph())
        orphans.add(attached);
    if (auto* const node = dynamic_cast<QVDNode*>(&member)) {
        // The graphs are gathered before `removeNode`, while the node can still be asked for them.
        for (QVDGraph* held : {node->childGraph(), node->collapsedGraph(), node->foldGraph()}) {
            if (held)
                orphans.add(held);
        }
        graph->removeNode(node);
    } else if (auto* const edge = dynamic_cast<QVDEdge*>(&member)) {
        graph->removeEdge(edge);
    } else if (auto* const label = dynamic_cast<QVLabel*>(&member)) {
        label->removeFromOwner();
    } else if (auto* const connector = dynamic_cast<QVConnector*>(&member)) {
        connector->ownerNode()->removeConnector(connector);
    }
}

void disposeGraphs(const QVDGraphDList& graphs) {
    for (QVDGraph* graph : graphs) {
        // Asked anew for each graph, as an earlier disposal may have left this one without a
        // manager.
        if (const Ref<QVDGraphManager> manager = graph->ownerGraphManager())
            manager->disposeGraph(graph);
    }
}

void removeObjects(const QVObjectLists& objects) {
    QVDList members = objects.labels();
    members.append(objects.edges);
    members.append(objects.nodes);

    const QVEditBatch batch;
    QVDGraphDList orphans;
    // If a member has already left its graph along with an earlier one, `removeMember` passes over
    // it.
    for (QVGraphObject* member : members.as<QVGraphObject>())
        removeMember(*member, orphans);
    disposeGraphs(orphans);
}

} // namespace qv
