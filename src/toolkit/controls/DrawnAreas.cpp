/*
 * Measures the world area that edges and nodes cover when drawn, so that an edit can be followed
 * by redrawing what it touched. An edge counts with its labels, a node with its labels and its
 * edges. QVSurroundings is filled before the edit: it walks from a graph out through the nodes
 * that hold it and keeps the area they had. Afterwards currentArea measures the same nodes again,
 * in the same order, because the origin of one step gives that of the next.
 */
#include "toolkit/controls/DrawnAreas.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVGraphStructure.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {
namespace {

template <class Owner>
QVRect boundsWithLabels(const Owner& owner) {
    QVRect area = owner.bounds();
    for (const QVLabel* label : owner.labels())
        area.unite(label->bounds());
    return area;
}

} // namespace

QVRect drawnArea(const QVDEdge& edge) {
    return boundsWithLabels(edge);
}

QVRect drawnArea(const QVDNode& node) {
    return drawnArea(node, node.worldOrigin());
}

QVRect drawnArea(const QVDNode& node, QVPoint origin) {
    // A node that is previewed elsewhere measures its own.
    QVRect area = node.hasState(QVStateBit::Previewed) ? node.box() : node.box(QVSpace::Local).translated(origin);
    for (const QVLabel* label : node.labels())
        area.unite(label->bounds());
    for (const QVDEdge* edge : node.edges())
        area.unite(drawnArea(*edge));
    return area;
}

QVPoint worldOriginAround(const QVDGraph& inner, QVPoint innerOrigin, const QVDNode& holder) {
    const QVDGraph* const outer = holder.ownerGraph();
    // The short way needs an inner graph that is shown and no hide graph on either side; otherwise
    // the holder works out its origin itself. With the inner origin at (130, 70) in the world and
    // at (30, 20) within the outer graph, the outer origin is (100, 50).
    const bool isPlainStep = inner.isShown() && !inner.isHideGraph() && outer && !outer->isHideGraph();
    return isPlainStep ? innerOrigin - QVGraphStructure::originWithin(&inner, outer, QVSpace::World)
                       : holder.worldOrigin();
}

QVRect drawnAreaBetween(const QVDNode& first, const QVDNode& second) {
    QVRect area;
    forEachEdgeBetween(first, second, [&area](const QVDEdge& edge) { area.unite(drawnArea(edge)); });
    return area;
}

void forEachEdgeBetween(const QVDNode& first, const QVDNode& second, const std::function<void(const QVDEdge&)>& visit) {
    // An edge between the two is found from either node, so the shorter list will do: with degrees
    // 2 and 500, two edges are looked at.
    const auto [walked, other] =
        first.degree() <= second.degree() ? std::pair(&first, &second) : std::pair(&second, &first);
    for (const QVDEdge* edge : walked->edges()) {
        // Compares the end across from the walked node. For a loop that is the walked node again,
        // so passing one node twice finds its loops.
        if ((edge->sourceNode() == walked ? edge->targetNode() : edge->sourceNode()) == other)
            visit(*edge);
    }
}

QVRect reroute(QVDEdge& edge) {
    const auto area = [&edge] { return drawnAreaBetween(*edge.sourceNode(), *edge.targetNode()); };
    const QVRect before = area();
    edge.route();
    // If the edge has no owner after routing, its ends are not asked again and the earlier area
    // has to do.
    return edge.isOwned() ? before.united(area()) : before;
}

QVSurroundings::QVSurroundings(const QVObjectLists& objects) {
    for (const QVDList* list : std::initializer_list<const QVDList*>{
             &objects.nodes, &objects.edges, &objects.edgeLabels, &objects.nodeLabels, &objects.graphLabels})
        add(*list);
}

void QVSurroundings::add(const QVGraphObject& object) {
    if (const QVDGraph* const graph = object.coordinateGraph())
        add(*graph);
}

QVDNode* holderOf(const QVDGraph& graph) {
    return graph.nestedWithinNode() ? graph.nestedWithinNode() : graph.folderNode();
}

void QVSurroundings::add(const QVDGraph& inner) {
    // A folder is drawn after what it holds, and so changes with it.
    const QVDNode* previous = nullptr;
    QVPoint origin;
    for (const QVDGraph* graph = &inner; graph;) {
        QVDNode* const node = holderOf(*graph);
        // A node that was noted before ends the walk, since the nodes around it were noted along
        // with it.
        if (!node || !m_noted.insert(node).second)
            return;
        m_nodes.add(node);
        origin = originAfter(previous, origin, *node);
        m_startArea.unite(drawnArea(*node, origin));
        previous = node;
        graph = node->ownerGraph();
    }
}

void QVSurroundings::add(const QVDList& objects) {
    for (const QVGraphObject* object : objects.as<QVGraphObject>())
        add(*object);
}

QVRect QVSurroundings::currentArea() const {
    QVRect area;
    const QVDNode* previous = nullptr;
    QVPoint origin;
    for (const QVDNode* node : m_nodes) {
        origin = originAfter(previous, origin, *node);
        area.unite(drawnArea(*node, origin));
        previous = node;
    }
    return area;
}

QVPoint QVSurroundings::originAfter(const QVDNode* previous, QVPoint previousOrigin, const QVDNode& node) {
    const QVDGraph* const inner = previous ? previous->ownerGraph() : nullptr;
    // The single step is valid only from a node inside the graph that this one holds. Where a new
    // chain begins in the list, that fails and the node finds its origin by itself.
    return inner && holderOf(*inner) == &node ? worldOriginAround(*inner, previousOrigin, node) : node.worldOrigin();
}

} // namespace qv
