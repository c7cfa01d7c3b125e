/*
 * Opens nodes onto the graph that `graphToShow` picks for them. That one choice is the test in
 * `appliesTo`, the source in `apply` and the filter in `applyToAll`, so the three agree on which
 * nodes have something to show.
 */
#include "commands/QVEExpandCmd.h"

#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {

void QVEExpandCmd::init(QVEGraph* graph, bool selectedOnly, bool recursive, bool relayout, bool includeUnassociated) {
    chooseGraph(graph, selectedOnly, recursive, relayout);
    m_includeUnassociated = includeUnassociated;
}

// An associated graph wins. The collapsed graph, and failing that the fold graph, counts only when
// unassociated ones are included or a single node was chosen.
QVDGraph* QVEExpandCmd::graphToShow(const QVENode& node) const {
    if (QVEGraph* const associated = node.associatedGraph())
        return associated;
    if (!m_includeUnassociated && !hasChosenNode())
        return nullptr;
    return node.collapsedGraph() ? node.collapsedGraph() : node.foldGraph();
}

bool QVEExpandCmd::appliesTo(const QVENode& node) const {
    return !node.isExpanded() && graphToShow(node);
}

void QVEExpandCmd::apply(QVENode& node) {
    const Ref<QVDGraph> graph = graphToShow(node);
    if (!graph || !keepsWithinNesting(QVGraphStructure::levelOf(node), QVGraphStructure::levelsWithin(*graph)))
        return;
    // A graph from elsewhere needs a place here where it and the graphs inside keep within the coordinates.
    if (graph->ownerObject() != &node && !QVGraphStructure::fitsWholeIn(*graph, QVGraphStructure::levelOf(node))) {
        // Refused before the node is touched, so it stays unexpanded.
        refusePastCoordinates();
        return;
    }
    if (!node.isFolder())
        node.prepareNestedChange();
    if (relayout())
        node.expandAndLayout(graph);
    else
        node.expand(graph);
    refitEdgesAt(node);
    QVDEdgeDList inside;
    graph->collectEdges(inside, QVDepth::Nested);
    for (QVDEdge* edge : inside)
        edge->updateEnds();
}

void QVEExpandCmd::applyToAll(QVEGraph& graph) {
    std::vector<Ref<QVENode>> holders;
    for (QVDNode* each : graph.nodes())
        if (QVENode* const node = editorPart(each); node && graphToShow(*node))
            holders.emplace_back(node);
    // The holders are gathered before any is expanded, because expanding may change the node list.
    // A node that has left this graph by its turn is skipped.
    for (const Ref<QVENode>& node : holders) {
        if (node->ownerGraph() != &graph)
            continue;
        if (!node->isExpanded())
            applyAndSelect(*node);
        // Nodes that were expanded beforehand are entered too, so collapsed ones deeper down are
        // still reached.
        if (recursive())
            if (QVEGraph* const inner = editorPart(node->childGraph()))
                applyToAll(*inner);
    }
}

} // namespace qv
