/*
 * Gives the concrete commands the steps they share around an edit: collecting graphs, selected
 * nodes and labels, tidying member lists, refitting edge ends and telling the receivers. Selecting
 * runs from selectObjects through describe, which fills a notification, to selectListed, which
 * sends it and marks the members. The state kept here is the refusal text; setting it stops
 * nothing by itself, so the calling command has to end its own run.
 */
#include "commands/QVEBuiltInCmd.h"

#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <unordered_set>

namespace qv {

bool QVEBuiltInCmd::announceAdded(QVEGraphManager& manager, QVEObject& object) {
    QVENotifyCmd notification(QVENotifyCode::ObjectAdded);
    notification.object(&object);
    return manager.notify(notification);
}

void QVEBuiltInCmd::describe(QVENotifyCmd& notification, const QVDNodeDList& nodes, const QVDEdgeDList& edges,
                             const QVLabelDList& labels) {
    notification.nodeList(&nodes);
    notification.edgeList(&edges);
    notification.labelList(&labels);
}

// Sends the same notification twice under different codes; after a veto nothing is selected and
// AfterSelect is not sent.
void QVEBuiltInCmd::selectListed(QVEGraphManager& manager, QVENotifyCmd& notification) {
    notification.code(QVENotifyCode::BeforeSelect);
    notification.value1(1);
    // The caller may pass a notification that has been sent before, and an old veto must not carry
    // over.
    notification.cancel(false);
    if (!manager.notify(notification))
        return;
    // The lists are walked through snapshots that hold references, so selecting a member may
    // change a list or drop an object without upsetting the loop.
    for (QVDList* list :
         {static_cast<QVDList*>(&notification.nodeList()), static_cast<QVDList*>(&notification.edgeList()),
          static_cast<QVDList*>(&notification.labelList())})
        for (const Ref<QVObject>& object : list->snapshotAs<QVObject>())
            if (QVEGraphObject* const member = editorMember(object.get()))
                member->selected(true);
    manager.notify(notification, QVENotifyCode::AfterSelect);
}

void QVEBuiltInCmd::selectObjects(QVEGraphManager& manager, const QVDNodeDList& nodes, const QVDEdgeDList& edges,
                                  const QVLabelDList& labels) {
    // With nothing listed, the receivers hear of no selection at all.
    if (nodes.isEmpty() && edges.isEmpty() && labels.isEmpty())
        return;
    QVENotifyCmd notification;
    describe(notification, nodes, edges, labels);
    selectListed(manager, notification);
}

QVLabelDList QVEBuiltInCmd::labelsOf(const QVDNodeDList& nodes, const QVDEdgeDList& edges) {
    QVLabelDList labels;
    for (const QVDNode* node : nodes)
        for (QVNodeLabel* label : node->labels())
            labels.add(label);
    for (const QVDEdge* edge : edges)
        for (QVEdgeLabel* label : edge->labels())
            labels.add(label);
    return labels;
}

QVDGraphDList QVEBuiltInCmd::graphsOf(QVEGraph& graph, QVDepth depth) {
    QVDGraphDList graphs;
    graphs.add(&graph);
    if (depth == QVDepth::Nested)
        graph.collectObjects(graphs);
    return graphs;
}

QVDNodeDList QVEBuiltInCmd::selectedNodesOf(const QVEGraph& graph, QVDepth depth) {
    QVDNodeDList nodes;
    QVESelectionLists lists;
    lists.nodes = &nodes;
    if (depth == QVDepth::Nested)
        graph.appendSelectedObjects(lists);
    else
        graph.appendSelection(lists);
    return nodes;
}

// The first occurrence stays: with A and B viewable, the list A, B, A becomes A, B. A cell without
// an object, or with one that is no QVGraphObject, is removed as well.
void QVEBuiltInCmd::keepDistinctViewable(QVDList& members) {
    std::unordered_set<const QVObject*> seen;
    for (QVDListCell* cell = members.firstCell(); cell;) {
        // Read before the cell may be removed, as the walk goes on from it.
        QVDListCell* const next = cell->next();
        const QVObject* const object = cell->object();
        const auto* const member = dynamic_cast<const QVGraphObject*>(object);
        if (!member || !member->isViewable() || !seen.insert(object).second)
            members.removeCell(cell);
        cell = next;
    }
}

void QVEBuiltInCmd::refitEdgesAt(const QVDNode& node) {
    for (QVDEdge* edge : node.edges())
        edge->updateEnds();
}

void QVEBuiltInCmd::refitEdgesAt(const QVDNodeDList& nodes, QVDepth inside) {
    for (const QVDNode* node : nodes) {
        refitEdgesAt(*node);
        if (const QVDGraph* const shown = node->childGraph()) {
            QVDEdgeDList edges;
            shown->collectEdges(edges, inside);
            for (QVDEdge* edge : edges)
                edge->updateEnds();
        }
    }
}

void QVEBuiltInCmd::refuseDeeperNesting() {
    m_refusal = QVGraphStructure::deeperThanLimitText();
}

void QVEBuiltInCmd::refusePastCoordinates() {
    m_refusal = QVGraphStructure::pastCoordinatesText();
}

// Success leaves the refusal as it is, so a text from an earlier check stays until clearRefusal.
bool QVEBuiltInCmd::keepsWithinNesting(const QVDGraph* graph, LONG levels) {
    if (QVGraphStructure::fitsInside(graph, levels))
        return true;
    refuseDeeperNesting();
    return false;
}

} // namespace qv
