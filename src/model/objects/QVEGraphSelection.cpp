// An editor graph's selection.

#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVDGraphManager.h"

#include <algorithm>

namespace qv {
namespace {

/// The graph that holds, and keeps the selection of, the intergraph edges that `graph` logically owns; null when it
/// owns none.
const QVEGraph* intergraphHolder(const QVEGraph& graph) {
    return graph.intergraphEdges().isEmpty() ? nullptr : editorPart(graph.intergraphEdges().first()->ownerGraph());
}

/// `own` itself, or else the selected intergraph objects followed by it.
template <class List>
Ref<const List> afterIntergraph(Ref<List> intergraph, const Ref<List>& own) {
    if (intergraph->isEmpty())
        return own;
    intergraph->append(*own);
    intergraph->readOnly(true);
    return intergraph;
}

void addIfSelected(QVDList* list, const QVEGraphObject& member) {
    if (list && member.isSelected())
        list->add(&member.drawingObject());
}

void scanEdges(const QVDEdgeDList& edges, const QVESelectionLists& lists) {
    for (const QVEEdge* edge : edges.as<QVEEdge>()) {
        addIfSelected(lists.edges, *edge);
        for (const QVEEdgeLabel* label : edge->labels().as<QVEEdgeLabel>())
            addIfSelected(lists.edgeLabels, *label);
    }
}

void scanNodes(const QVDNodeDList& nodes, const QVESelectionLists& lists) {
    for (const QVENode* node : nodes.as<QVENode>()) {
        addIfSelected(lists.nodes, *node);
        for (const QVENodeLabel* label : node->labels().as<QVENodeLabel>())
            addIfSelected(lists.nodeLabels, *label);
        for (const QVEConnector* connector : node->connectors().as<QVEConnector>())
            addIfSelected(connector->isShown() ? lists.connectors : nullptr, *connector);
    }
}

void clearAll(const QVESelectionLists& lists) {
    for (QVDList* list : lists.all()) {
        if (list)
            list->clear();
    }
}

void deselect(const QVDList& members) {
    for (const QVGraphObject* member : members.as<QVGraphObject>())
        editorMember(member)->selected(false);
}

bool includes(QVEMemberKinds kinds, QVObjectKind kind) {
    using enum QVObjectKind;
    return (kind == Node && kinds.nodes) || (kind == Edge && kinds.edges) || (kind == NodeLabel && kinds.nodeLabels) ||
           (kind == EdgeLabel && kinds.edgeLabels) || (kind == GraphLabel && kinds.graphLabels) ||
           (kind == Connector && kinds.connectors);
}

} // namespace

QVDList* QVEGraph::selectionList(QVObjectKind kind) const {
    switch (kind) {
    case QVObjectKind::Node: return m_pSelectedNodes;
    case QVObjectKind::Edge: return m_pSelectedEdges;
    case QVObjectKind::GraphLabel: return m_pSelectedGraphLabels;
    case QVObjectKind::NodeLabel: return m_pSelectedNodeLabels;
    case QVObjectKind::EdgeLabel: return m_pSelectedEdgeLabels;
    case QVObjectKind::Connector: return m_pSelectedConnectors;
    default: return nullptr;
    }
}

Ref<const QVDEdgeDList> QVEGraph::selectedEdges(bool includeIntergraph) const {
    const QVEGraph* const holder = includeIntergraph ? intergraphHolder(*this) : nullptr;
    if (!holder || holder->m_pSelectedEdges->isEmpty())
        return m_pSelectedEdges;
    const auto intergraph = makeRef<QVDEdgeDList>();
    scanEdges(intergraphEdges(), {.edges = intergraph});
    return afterIntergraph(intergraph, m_pSelectedEdges);
}

Ref<const QVEdgeLabelDList> QVEGraph::selectedEdgeLabels(bool includeIntergraph) const {
    const QVEGraph* const holder = includeIntergraph ? intergraphHolder(*this) : nullptr;
    if (!holder || holder->m_pSelectedEdgeLabels->isEmpty())
        return m_pSelectedEdgeLabels;
    const auto intergraph = makeRef<QVEdgeLabelDList>();
    scanEdges(intergraphEdges(), {.edgeLabels = intergraph});
    return afterIntergraph(intergraph, m_pSelectedEdgeLabels);
}

bool QVEGraph::anyGraph(QVDepth depth, const std::function<bool(const QVEGraph&)>& test) const {
    if (test(*this))
        return true;
    QVDGraphDList nested;
    if (depth == QVDepth::Nested)
        collectObjects(nested);
    return std::any_of(nested.begin(), nested.end(),
                       [&](const QVDGraph* graph) { return editorPart(graph) && test(*editorPart(graph)); });
}

void QVEGraph::forEachGraph(QVDepth depth, const std::function<void(const QVEGraph&)>& visit) const {
    anyGraph(depth, [&](const QVEGraph& graph) {
        visit(graph);
        return false;
    });
}

bool QVEGraph::hasSelectedNodes(QVDepth depth) const {
    return anyGraph(depth, [](const QVEGraph& graph) { return !graph.selectedNodes().isEmpty(); });
}

bool QVEGraph::hasSelectedEdges(QVDepth depth, bool includeIntergraph) const {
    return anyGraph(depth, [=](const QVEGraph& graph) { return !graph.selectedEdges(includeIntergraph)->isEmpty(); });
}

bool QVEGraph::hasSelectedLabels(QVDepth depth, bool includeIntergraph) const {
    return anyGraph(depth, [=](const QVEGraph& graph) {
        return !graph.selectedNodeLabels().isEmpty() || !graph.selectedGraphLabels().isEmpty() ||
               !graph.selectedEdgeLabels(includeIntergraph)->isEmpty();
    });
}

bool QVEGraph::hasSelectedConnectors(QVDepth depth) const {
    return anyGraph(depth, [](const QVEGraph& graph) { return !graph.selectedConnectors().isEmpty(); });
}

bool QVEGraph::hasSelectedObjects(QVDepth depth, bool includeIntergraph) const {
    return anyGraph(depth, [=](const QVEGraph& graph) {
        constexpr QVDepth here = QVDepth::ThisGraph;
        return graph.hasSelectedNodes(here) || graph.hasSelectedEdges(here, includeIntergraph) ||
               graph.hasSelectedLabels(here, includeIntergraph) || graph.hasSelectedConnectors(here);
    });
}

void QVEGraph::appendSelection(const QVESelectionLists& lists) const {
    if (lists.nodes)
        lists.nodes->append(selectedNodes());
    if (lists.edges)
        lists.edges->append(*selectedEdges(true));
    if (lists.graphLabels)
        lists.graphLabels->append(selectedGraphLabels());
    if (lists.nodeLabels)
        lists.nodeLabels->append(selectedNodeLabels());
    if (lists.edgeLabels)
        lists.edgeLabels->append(*selectedEdgeLabels(true));
    if (lists.connectors)
        lists.connectors->append(selectedConnectors());
}

void QVEGraph::appendSelectedObjects(const QVESelectionLists& lists) const {
    forEachGraph(QVDepth::Nested, [&](const QVEGraph& graph) { graph.appendSelection(lists); });
}

void QVEGraph::scanSelection(const QVESelectionLists& lists) const {
    const auto isWanted = [](const QVDList* wanted, const QVDList& selected) { return wanted && !selected.isEmpty(); };
    if (isWanted(lists.nodes, selectedNodes()) || isWanted(lists.nodeLabels, selectedNodeLabels()) ||
        isWanted(lists.connectors, selectedConnectors()))
        scanNodes(nodes(), lists);
    if (isWanted(lists.edges, *m_pSelectedEdges) || isWanted(lists.edgeLabels, *m_pSelectedEdgeLabels))
        scanEdges(edges(), lists);
    if (lists.edges || lists.edgeLabels)
        scanEdges(intergraphEdges(), lists);
    for (const QVEGraphLabel* label : labels().as<QVEGraphLabel>())
        addIfSelected(lists.graphLabels, *label);
}

void QVEGraph::collectSelectedObjects(const QVESelectionLists& lists) const {
    clearAll(lists);
    scanSelection(lists);
}

void QVEGraph::collectSelectedObjectsDeep(const QVESelectionLists& lists) const {
    clearAll(lists);
    forEachGraph(QVDepth::Nested, [&](const QVEGraph& graph) { graph.scanSelection(lists); });
}

void QVEGraph::selectAll(QVEMemberKinds kinds) {
    forEachMember([kinds](QVEGraphObject& member) {
        if (includes(kinds, member.drawingObject().kind()))
            member.selected(true);
    });
}

void QVEGraph::deselectAll(QVRect* area) {
    QVEMemberLists selection;
    const QVESelectionLists lists = selection;
    appendSelectedObjects(lists);
    if (area)
        *area = boundsOf(lists);
    for (const QVDList* list : lists.all())
        deselect(*list);
}

void QVEGraph::deselectOwnMembers() {
    const QVESelectionLists own{m_pSelectedNodes,      m_pSelectedEdges,      m_pSelectedGraphLabels,
                                m_pSelectedNodeLabels, m_pSelectedEdgeLabels, m_pSelectedConnectors};
    for (const QVDList* list : own.all())
        deselect(*list);
}

} // namespace qv
