#include "commands/QVEDeleteObjectsCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"
#include "toolkit/controls/DrawnAreas.h"
#include "toolkit/graph/QVConnector.h"

#include <unordered_set>

namespace qv {
namespace {

void copyInto(QVDList& own, const QVDList* given) {
    if (given)
        own.append(*given);
}

/// Adds the graph that goes with a member, if any.
void noteAssociatedGraph(const QVGraphObject& object, QVDGraphDList& orphans) {
    if (const QVEGraphObject* const member = editorMember(&object))
        if (QVEGraph* const graph = member->QVEGraphObject::associatedGraph())
            orphans.add(graph);
}

bool isFolderInside(const QVDGraph* graph) {
    return graph && graph->isFolder() && graph->ownerObject();
}

} // namespace

void QVEDeleteObjectsCmd::init(QVEGraph* graph, const QVESelectionLists* lists) {
    m_pGraph = graph;
    m_redrawAll = false;
    m_lists = {};
    if (!lists) {
        if (graph)
            graph->appendSelectedObjects(m_lists);
    } else {
        copyInto(m_lists.nodes, lists->nodes);
        copyInto(m_lists.edges, lists->edges);
        copyInto(m_lists.graphLabels, lists->graphLabels);
        copyInto(m_lists.nodeLabels, lists->nodeLabels);
        copyInto(m_lists.edgeLabels, lists->edgeLabels);
        copyInto(m_lists.connectors, lists->connectors);
    }
    dropEdgesOfListedNodes();
}

/// They go with their nodes.
void QVEDeleteObjectsCmd::dropEdgesOfListedNodes() {
    if (m_lists.nodes.isEmpty() || m_lists.edges.isEmpty())
        return;
    std::unordered_set<const QVDEdge*> incident;
    for (const QVDNode* node : m_lists.nodes) {
        for (const QVDEdge* edge : node->edges())
            incident.insert(edge);
        for (const QVDEdge* edge : node->furtherEdges())
            incident.insert(edge);
    }
    for (QVDListCell* cell = m_lists.edges.firstCell(); cell;) {
        QVDListCell* const next = cell->next();
        if (incident.contains(static_cast<const QVDEdge*>(cell->object())))
            m_lists.edges.removeCell(cell);
        cell = next;
    }
}

QVEEventPtr QVEDeleteObjectsCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    if (!managerOf(graph))
        return nullptr;
    const WaitCursor wait;
    const QVRect bounds = QVEGraph::boundsOf(m_lists, {.withIncident = true, .withLabels = true});
    m_rect = bounds.isEmpty() ? kDefaultArea : bounds;
    const QVDGraph* const intergraph = graph->graphManager()->mainDisplayGraph();
    if (intergraph && !intergraph->edges().isEmpty())
        m_redrawAll = true;
    // The nodes that show the objects' graphs shrink with them, and their edges follow.
    QVSurroundings around;
    for (const QVDList* list : QVESelectionLists(m_lists).all())
        around.add(*list);
    deleteObjects();
    if (!m_lists.graphLabels.isEmpty() || m_redrawAll)
        return redrawAll();
    m_rect.unite(around.area());
    return redraw(m_rect);
}

void QVEDeleteObjectsCmd::deleteObjects() {
    const Ref<QVEGraphManager> manager = managerOf(m_pGraph);
    if (!manager)
        return;
    QVENotifyCmd notification(QVENotifyCode::BeforeDelete);
    QVDGraphDList orphans;
    for (const QVDList* labels :
         std::initializer_list<const QVDList*>{&m_lists.graphLabels, &m_lists.nodeLabels, &m_lists.edgeLabels})
        for (QVLabel* label : labels->as<QVLabel>())
            if (mayDelete(*manager, notification, *label))
                deleteLabel(*label, orphans);
    for (QVConnector* connector : m_lists.connectors)
        if (connector->isShown() && connector->ownerNode() && mayDelete(*manager, notification, *connector))
            deleteConnector(*connector, orphans);
    for (QVDEdge* edge : m_lists.edges) {
        if (edge->ownerGraph() && edge->sourceNode() && edge->targetNode() &&
            edge->sourceNode()->ownerGraph() != edge->targetNode()->ownerGraph())
            for (const QVDNode* end : {edge->sourceNode(), edge->targetNode()})
                m_rect.unite(end->bounds());
        if (mayDelete(*manager, notification, *edge))
            deleteEdge(*edge, orphans);
    }
    for (QVDNode* node : m_lists.nodes)
        if (mayDelete(*manager, notification, *node))
            deleteNode(*node, orphans);

    for (QVDGraph* orphan : orphans)
        if (const Ref<QVDGraphManager> owner = orphan->ownerGraphManager())
            owner->disposeGraph(orphan);

    notification.object(nullptr);
    notification.cancel(false);
    manager->notify(notification, QVENotifyCode::AfterDelete);
}

bool QVEDeleteObjectsCmd::mayDelete(QVEGraphManager& manager, QVENotifyCmd& notification, QVGraphObject& object) {
    if (!object.ownerGraph())
        return false;
    notification.cancel(false);
    notification.object(editorMember(&object));
    return manager.notify(notification) && object.ownerGraph();
}

void QVEDeleteObjectsCmd::noteChangeInside(const QVDGraph* graph) {
    if (graph && graph->ownerObject())
        m_redrawAll = true;
}

void QVEDeleteObjectsCmd::deleteLabel(QVLabel& label, QVDGraphDList& orphans) {
    noteAssociatedGraph(label, orphans);
    if (isFolderInside(label.ownerGraph()))
        m_redrawAll = true;
    label.removeFromOwner();
}

/// The edges stay, and are routed to the node itself.
void QVEDeleteObjectsCmd::deleteConnector(QVConnector& connector, QVDGraphDList& orphans) {
    noteAssociatedGraph(connector, orphans);
    QVDEdgeDList edges;
    for (QVDEdge* edge : connector.edges())
        edges.add(edge);
    for (QVDEdge* edge : edges)
        edge->route();
    connector.ownerNode()->removeConnector(&connector);
    for (QVDEdge* edge : edges)
        edge->updateEnds();
    if (!edges.isEmpty())
        m_rect.unite(QVEGraph::boundsOf({.edges = &edges}, {.withIncident = true, .withLabels = true}));
}

void QVEDeleteObjectsCmd::deleteEdge(QVDEdge& edge, QVDGraphDList& orphans) {
    noteAssociatedGraph(edge, orphans);
    const Ref<QVDGraph> graph = edge.ownerGraph();
    noteChangeInside(graph);
    graph->removeEdge(&edge);
    // A hide graph that has nothing left to hide gives everything back.
    QVDGraph* const hiddenFrom = graph->isHideGraph() ? graph->hideFromGraph() : nullptr;
    if (hiddenFrom && graph->nodes().isEmpty() && graph->edges().isEmpty() && graph->disconnectedEdges().isEmpty())
        hiddenFrom->unhideAll();
}

void QVEDeleteObjectsCmd::deleteNode(QVDNode& node, QVDGraphDList& orphans) {
    const QVEGraphObject* const member = editorMember(&node);
    if (QVEGraph* const associated = member ? member->associatedGraph() : nullptr) {
        orphans.add(associated);
        m_redrawAll = true;
    } else if (QVDGraph* const folded = node.foldGraph()) {
        orphans.add(folded);
        m_redrawAll = true;
    }
    const Ref<QVDGraph> graph = node.ownerGraph();
    noteChangeInside(graph);
    graph->removeNode(&node);
}

} // namespace qv
