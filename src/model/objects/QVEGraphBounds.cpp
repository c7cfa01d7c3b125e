// Measuring and drawing sets of a graph's members.

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/objects/QVEGraph.h"
#include "views/QVEGraphView.h"

namespace qv {
namespace {

/// Unites what `measure` answers for each member of a list, which may be null.
template <class List, class Measure>
QVRect unionOf(const List* members, Measure measure) {
    QVRect result;
    if (members) {
        for (auto* member : *members) {
            if (const auto* const editorMember = editorPart(member))
                result.unite(measure(*editorMember));
        }
    }
    return result;
}

} // namespace

QVRect QVEGraph::boundsOf(const QVESelectionLists& lists, QVEBoundsOptions options) {
    const auto ofNode = [=](const QVENode& node) {
        return node.bounds({options.withIncident, options.withLabels, options.withLabels});
    };
    const auto ofEdge = [=](const QVEEdge& edge) {
        return options.withLabels && edge.isShown() ? edge.boundsWithLabels() : edge.viewBounds();
    };
    const auto ofConnector = [=](const QVEConnector& connector) {
        const std::vector<QVDEdge*> edges = options.withIncident ? connector.edges() : std::vector<QVDEdge*>();
        return connector.viewBounds().united(unionOf(&edges, ofEdge));
    };
    const auto ofLabel = [](const QVELabel& label) {
        const QVDEdge* const edge = label.drawingLabel().ownerEdge();
        return !edge || edge->isShown() ? label.viewBounds() : QVRect{};
    };
    return unionOf(lists.nodes, ofNode)
        .united(unionOf(lists.edges, ofEdge))
        .united(unionOf(lists.connectors, ofConnector))
        .united(unionOf(lists.graphLabels, ofLabel))
        .united(unionOf(lists.nodeLabels, ofLabel))
        .united(unionOf(lists.edgeLabels, ofLabel));
}

/// `scratch` names an empty list for each kind that is to count.
QVRect QVEGraph::boundsOfSelected(const QVESelectionLists& scratch, QVEBoundsOptions options, QVDepth depth) const {
    forEachGraph(depth, [&](const QVEGraph& graph) { graph.appendSelection(scratch); });
    return boundsOf(scratch, options);
}

QVRect QVEGraph::selectionBounds(QVEBoundsOptions options, QVDepth depth) const {
    QVEMemberLists members;
    return boundsOfSelected(members, options, depth);
}

QVRect QVEGraph::selectedNodesBounds(QVEBoundsOptions options, QVDepth depth) const {
    QVDNodeDList nodes;
    return boundsOfSelected({.nodes = &nodes}, options, depth);
}

QVRect QVEGraph::selectedEdgesBounds(bool withLabels, QVDepth depth) const {
    QVDEdgeDList edges;
    return boundsOfSelected({.edges = &edges}, {.withLabels = withLabels}, depth);
}

QVRect QVEGraph::selectedLabelsBounds(QVDepth depth) const {
    QVEMemberLists members;
    return boundsOfSelected(
        {.graphLabels = &members.graphLabels, .nodeLabels = &members.nodeLabels, .edgeLabels = &members.edgeLabels}, {},
        depth);
}

QVRect QVEGraph::drawObjects(QVEDrawInfo& drawInfo, const QVESelectionLists& lists) {
    QVRect area;
    if (view()) {
        graphView()->drawObjects(drawInfo, lists.nodes, lists.edges, lists.graphLabels, lists.nodeLabels,
                                 lists.edgeLabels, lists.connectors, area);
    }
    return area;
}

void QVEGraph::drawSelection(QVEDrawInfo& drawInfo) {
    if (!view())
        return;
    if (drawInfo.drawingLayerInfo().showBackground())
        graphView()->drawBackground(drawInfo);
    if (drawInfo.drawingLayerInfo().showGridLayer())
        graphView()->drawGrid(drawInfo);
    QVEMemberLists selection;
    collectSelectedObjectsDeep(selection);
    drawObjects(drawInfo, selection);
}

} // namespace qv
