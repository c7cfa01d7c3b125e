// A node and the graphs that it holds.

#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

using Structure = QVGraphStructure;

/// How much of an expanded node shows around its graph, so that it can be picked.
constexpr LONG kNestingBorder = 6;

/// Takes a graph from the node that has it collapsed. Its edges to the outside stay, without a place to show at.
void unlinkCollapsed(QVDGraph& graph) {
    Structure::Edges edges = Structure::edgesLeaving(graph);
    const bool canKeepEdges = graph.ownerGraphManager() != nullptr;
    if (!canKeepEdges) {
        // Without a manager the edges cannot be kept. The exchange leaves the list empty, so the
        // placing at the end has nothing to do.
        for (QVDEdge* edge : std::exchange(edges, {}))
            Structure::detachEdge(*edge);
    }
    // Letting go may drop the last reference to the graph, which is still needed until its edges
    // are placed.
    const Ref<QVDGraph> kept = &graph;
    Structure::letGo(graph);
    Structure::placeAll(std::move(edges));
}

} // namespace

QVDGraph* QVDNode::childGraph() const {
    QVDGraph* const graph = m_pExtras ? m_pExtras->childGraph.get() : nullptr;
    // The link survives a collapse, so a stored graph counts as the child only while it is shown.
    return graph && graph->isShown() ? graph : nullptr;
}

QVDGraph* QVDNode::collapsedGraph() const {
    return m_pExtras && !isExpanded() ? m_pExtras->childGraph.get() : nullptr;
}

QVDGraph* QVDNode::foldGraph() const {
    return m_pExtras ? m_pExtras->foldGraph.get() : nullptr;
}

bool QVDNode::canShow(const QVDGraph& graph) const {
    // A graph that another node merely has collapsed is not refused; `expand` takes it away from
    // there.
    const bool belongsToAnother = graph.m_pHolder != this && (graph.isShown() || graph.isFolder());
    // A graph from elsewhere must find a place here where it and those inside it keep within the coordinates.
    return !belongsToAnother && !graph.isOwnerOf() && !graph.isInvalid() && !graph.encloses(this) &&
           Structure::fitsInside(Structure::levelOf(*this), Structure::levelsWithin(graph)) &&
           (graph.m_pHolder == this || Structure::fitsWholeIn(graph, Structure::levelOf(*this)));
}

bool QVDNode::expand(QVDGraph* graph) {
    if (!graph || !canShow(*graph))
        return false;
    if (graph == childGraph())
        return true;

    const QVEditBatch batch;
    const Ref<QVDGraph> kept = graph;
    QVDNode::collapse();
    // The graph collapsed here before gives up its place to the new one. A fold graph is spared,
    // because it still holds the nodes folded into this node.
    if (QVDGraph* const former = collapsedGraph(); former && former != graph && former != foldGraph())
        unlinkCollapsed(*former);
    if (graph->m_pHolder && graph->m_pHolder != this)
        unlinkCollapsed(*graph);
    if (isOwned())
        Structure::changeManager(*graph, ownerGraphManager());
    Structure::expand(*this, *graph);
    return true;
}

bool QVDNode::collapse() {
    if (!isExpanded())
        return false;
    Structure::collapse(*this);
    return true;
}

QVRect QVDNode::boxAroundChildGraph() const {
    return boxAroundContents(childGraph()->extent(QVSpace::Local));
}

QVRect QVDNode::boxAroundChildGraphWith(const QVRect& area) const {
    return boxAroundContents(childGraph()->extent(QVSpace::Local).enclosing(area));
}

QVRect QVDNode::boxAroundContents(const QVRect& extent) const {
    const QVDGraph& graph = *childGraph();
    // Along x, contents from 0 to 100 with margins of 10 need -10 to 110, and the border makes
    // that -16 to 116. The shape then answers a box around this, and an origin of 200 shifts it
    // into the coordinates of the node's graph.
    return shape().boxAround(graph.withMargins(extent).inflated(kNestingBorder)).translated(graph.m_origin);
}

void QVDNode::fitToChildGraph() {
    const QVRect needed = boxAroundChildGraph();
    if (needed == m_box)
        return;
    m_box = needed;
    boxChanged();
}

void QVDNode::resizeAroundChildGraph(const QVRect& localBox) {
    const QVEditBatch batch;
    QVDGraph& graph = *childGraph();
    const QVRect area =
        shape().innerRect(localBox.center() - graph.m_origin, localBox.size()).inflated(-kNestingBorder);
    const QVRect extent = graph.extent(QVSpace::Local);
    // Each margin is the gap between the contents and the room inside the new box. If that room
    // runs from -14 to 134 and the contents from 0 to 100, the left margin is 14 and the right one
    // 34. Vertically the top is the larger coordinate, so the differences are reversed.
    graph.margins({saturatedDifference(extent.left, area.left), saturatedDifference(area.top, extent.top),
                   saturatedDifference(area.right, extent.right), saturatedDifference(extent.bottom, area.bottom)});
    // The box follows from the margins that the graph now has, not from the requested size, so the
    // two cannot disagree.
    fitToChildGraph();
}

void QVDNode::prepareNestedChange() {
    endPreview();
    aboutToChange();
}

void QVDNode::prepareCollapse() {
    prepareNestedChange();
    if (!isExpanded())
        return;
    for (QVDEdge* edge : Structure::edgesLeaving(*childGraph()))
        edge->endPreview();
}

void QVDNode::collectIntergraphEdges(QVDEdgeDList& withinOneGraph, QVDEdgeDList& betweenGraphs) const {
    for (QVDEdge* edge : edges()) {
        if (edge->isIntergraph())
            betweenGraphs.add(edge);
        else if (edge->hasStandIn())
            withinOneGraph.add(edge);
    }
}

} // namespace qv
