#include "commands/QVEDeleteChildGraphCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"
#include "toolkit/controls/DrawnAreas.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <optional>

namespace qv {

void QVEDeleteChildGraphCmd::init(QVEGraphObject* graphObject) {
    QVEGraph* const graph = graphObject ? graphObject->associatedGraph() : nullptr;
    m_pChildGraph = graph;
    if (!graph)
        return;
    m_pMember = graphObject;
    const auto* const node = dynamic_cast<const QVENode*>(graphObject);
    m_childGraphShown = node && node->childGraph() == graph;
    const QVEGraphManager* const manager = graph->graphManager();
    m_mainDisplayGraphPresent = manager && manager->mainDisplayGraph();
}

QVRect QVEDeleteChildGraphCmd::nestedEdgesArea(const QVENode& node) {
    QVDEdgeDList withinOneGraph;
    QVDEdgeDList betweenGraphs;
    node.collectIntergraphEdges(withinOneGraph, betweenGraphs);
    QVRect area;
    for (const QVDEdgeDList* list : {&withinOneGraph, &betweenGraphs})
        for (const QVDEdge* edge : *list)
            area = area.united(editorPart(edge)->boundsWithLabels());
    return area;
}

QVRect QVEDeleteChildGraphCmd::leavingEdgesArea(QVDGraph& graph) {
    QVRect area;
    for (const QVDEdge* edge : QVGraphStructure::edgesLeaving(graph))
        if (const QVEEdge* const leaving = editorPart(edge))
            area.unite(leaving->boundsWithLabels());
    return area;
}

QVSurroundings QVEDeleteChildGraphCmd::surroundings() const {
    QVSurroundings around(m_pMember->drawingObject());
    // An edge that leaves with the graph may be held by another nested graph, whose frame shrinks without it.
    for (const QVDEdge* edge : QVGraphStructure::edgesLeaving(*m_pChildGraph))
        around.add(*edge);
    return around;
}

std::optional<QVRect> QVEDeleteChildGraphCmd::closeMember() {
    auto* const node = dynamic_cast<QVENode*>(m_pMember.get());
    const QVRect edges = (node ? nestedEdgesArea(*node) : QVRect{}).united(leavingEdgesArea(*m_pChildGraph));
    if (!node || !m_childGraphShown || node->childGraph() != m_pChildGraph.get())
        return m_pMember->viewBounds().united(edges);
    const QVRect before = node->bounds(QVENodeParts::all());
    node->collapse();
    if (m_mainDisplayGraphPresent)
        return std::nullopt;
    return node->bounds(QVENodeParts::all()).united(before).united(edges);
}

QVEEventPtr QVEDeleteChildGraphCmd::doIt() {
    const Ref<QVEGraph> graph = m_pChildGraph;
    const Ref<QVEGraphObject> member = m_pMember;
    // A second run finds the graph gone already.
    if (!graph || !member || member->associatedGraph() != graph.get())
        return nullptr;
    const WaitCursor wait;
    // The nested graphs and folders around the member shrink with what goes, whether it is shown or not.
    const QVSurroundings around = surroundings();
    const std::optional<QVRect> closed = closeMember();
    if (auto* const node = dynamic_cast<QVENode*>(member.get()))
        node->prepareNestedChange();
    member->associatedGraph(nullptr);
    if (const Ref<QVEGraphManager> manager = graph->graphManager())
        manager->removeGraph(graph);
    return closed ? redraw(closed->united(around.area())) : redrawAll();
}

} // namespace qv
