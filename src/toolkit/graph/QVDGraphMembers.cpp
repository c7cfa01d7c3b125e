// What a graph holds, and how members come and go.

#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <cstdint>

namespace qv {
namespace {

using Structure = QVGraphStructure;

/// Whether the graph lies in one of the node's graphs, at any depth.
bool holds(const QVDNode& node, const QVDGraph* graph) {
    // Climbs from the graph outwards and runs into null when none of the graphs on the way is held
    // by the node. A null graph gives false.
    while (graph && graph->ownerObject() != &node)
        graph = Structure::parentOf(*graph);
    return graph != nullptr;
}

} // namespace

// Listing.

bool QVDGraph::isEmpty() const {
    // Neither the disconnected edges nor the hide graph count here, though `clear` empties both.
    return m_pNodes->isEmpty() && m_pEdges->isEmpty() && m_pLabels->isEmpty();
}

void QVDGraph::collectLabels(QVLabelDList& labels) const {
    labels.append(*m_pLabels);
    for (const QVDNode* node : nodes())
        labels.append(node->labels());
    for (const QVDEdge* edge : edges())
        labels.append(edge->labels());
}

void QVDGraph::collectEdges(QVDEdgeDList& edges, QVDepth depth) const {
    QVDGraphDList inner;
    if (depth == QVDepth::Nested)
        collectObjects(inner);
    std::vector<const QVDGraph*> graphs{this};
    graphs.insert(graphs.end(), inner.begin(), inner.end());

    const QVDGraphManager* const manager = ownerGraphManager();
    // Looking at each node for crossing edges is worthwhile only if the manager has some.
    const bool hasIntergraphEdges = manager && manager->mainDisplayGraph() && !manager->mainDisplayGraph()->isEmpty();
    Structure::Edges between;
    for (const QVDGraph* graph : graphs) {
        edges.append(graph->edges());
        if (!hasIntergraphEdges)
            continue;
        between.insert(between.end(), graph->intergraphEdges().begin(), graph->intergraphEdges().end());
        for (const QVDNode* node : graph->nodes())
            Structure::appendEdgesShownAt(*node, between);
    }
    // The nodes also yield ordinary edges, which their graph's list has already supplied. Edges
    // that this graph owns are in the answer already as well.
    std::erase_if(between, [this](const QVDEdge* edge) { return !edge->isIntergraph() || edge->owner() == this; });
    // An edge between two of the visited graphs is found from both of its ends.
    Structure::dropRepeats(between);
    for (QVDEdge* edge : between)
        edges.add(edge);
}

bool QVDGraph::linkQuery(const QVDNode* source, const QVDNode* target, bool eitherDirection) const {
    if (!source || !target)
        return false;
    const Structure::Edges between = Structure::edgesBetween(*source, *target);
    return std::any_of(between.begin(), between.end(),
                       [&](const QVDEdge* edge) { return eitherDirection || edge->sourceNode() == source; });
}

// Making.

QVDNode* QVDGraph::newNode(QVPoint center, QVTuple size, QVSpace space) {
    const Ref<QVDNode> node = ownerFactory() ? ownerFactory()->newNode() : nullptr;
    if (!node)
        return nullptr;
    // Turns the center into the graph's own coordinates: with the origin at (100, 50), a center of
    // (110, 60) becomes (10, 10). The box is set before insertion because `insertNode` checks
    // whether the node fits.
    node->m_box = QVRect::around(center - originIn(space), notNegative(size));
    insertNode(node);
    // If the insertion was refused, the node has no owner and the local reference is the one that
    // lets it go.
    return ifOwned(node);
}

QVDEdge* QVDGraph::newEdge(QVDNode* source, QVDNode* target) {
    const Ref<QVDEdge> edge = ownerFactory() ? ownerFactory()->newEdge() : nullptr;
    // No check for a failed factory is needed here, as `insertEdge` returns at once for a null
    // edge.
    insertEdge(edge, source, target);
    return ifOwned(edge);
}

QVGraphLabel* QVDGraph::newLabel(StringView text) {
    return static_cast<QVGraphLabel*>(Structure::newLabel(*this, text));
}

// Inserting and removing.

QVDNode* QVDGraph::insertNode(QVDNode* node) {
    // All conditions are tested before anything changes. `holds` refuses a node that contains this
    // graph, which would otherwise end up inside itself.
    if (!node || node->isOwned() || isOwnerOf() || holds(*node, this) ||
        !Structure::fitsInside(this, Structure::levelsHeldBy(*node)) || !Structure::holdsWholeIn(*node, *this, {}))
        return nullptr;
    const QVEditBatch batch;
    // Held graphs change to this graph's manager, or to none, before the node enters. The list can
    // have null entries.
    for (QVDGraph* held : Structure::heldGraphs(*node)) {
        if (held)
            Structure::changeManager(*held, ownerGraphManager());
    }
    Structure::enterGraph(*node, *this);
    Structure::giveIds(*node);
    // Edges may have been led into the node's graphs while it had no owner.
    if (node->m_pExtras)
        Structure::placeAll(Structure::edgesAround(std::array{node}));
    return node;
}

void QVDGraph::removeNode(QVDNode* node) {
    if (!node || node->owner() != this)
        return;
    const QVEditBatch batch;
    // Detaching may drop the graph's reference, and the node is still needed for its fold graph.
    const Ref<QVDNode> kept = node;
    Structure::detachNode(*node);
    if (node->isFolder())
        Structure::changeManager(*node->foldGraph(), nullptr);
}

QVDEdge* QVDGraph::insertEdge(QVDEdge* edge, QVDNode* source, QVDNode* target) {
    if (!edge || edge->isOwned() || !Structure::canJoin(source, target))
        return nullptr;
    const QVEditBatch batch;
    // Only the ends are passed on, so the edge need not land in the graph that was asked.
    Structure::place(*edge, {source, target});
    Structure::giveIds(*edge);
    return edge;
}

void QVDGraph::removeEdge(QVDEdge* edge) {
    if (!edge || edge->owner() != this)
        return;
    const QVEditBatch batch;
    Structure::detachEdge(*edge);
}

QVGraphLabel* QVDGraph::insertGraphLabel(QVGraphLabel* label) {
    if (isOwnerOf())
        return nullptr;
    // Done while the list is still empty, so just ahead of the first label.
    if (m_pLabels->isEmpty())
        m_pIndex->updateLabelFrame();
    return Structure::insertLabel(*this, label, *m_pLabels) ? label : nullptr;
}

void QVDGraph::removeGraphLabel(QVGraphLabel* label) {
    Structure::removeLabel(*this, label, *m_pLabels);
}

void QVDGraph::clear() {
    const QVEditBatch batch;
    if (m_pHideGraph)
        m_pHideGraph->clear();
    // Gathered while the folders are still members; once the nodes are gone, their fold graphs
    // could not be found through them.
    QVDGraphDList folded;
    foldGraphs(folded);
    m_pIndex->dropTree();

    while (!m_pLabels->isEmpty())
        Structure::removeLabel(*this, m_pLabels->last(), *m_pLabels);
    // Edges go before nodes, so this graph's own edges are gone by the time their ends are
    // detached.
    for (const QVDEdgeDList* list : {m_pEdges.get(), m_pDisconnectedEdges.get()}) {
        while (!list->isEmpty())
            Structure::detachEdge(*list->last());
    }
    while (!m_pNodes->isEmpty())
        Structure::detachNode(*m_pNodes->last());
    for (QVDGraph* graph : folded) {
        // A fold graph that has no manager by now is left as it is.
        if (QVDGraphManager* const manager = graph->ownerGraphManager())
            manager->disposeGraph(graph);
    }
}

QVDNodeDList QVDGraph::transferNodes(const QVDNodeDList& nodes) {
    const QVPoint origin = Structure::originWithin(this, nullptr);
    // A node stays where it is in the world, so it goes only where its box and what it holds can lie in this graph's
    // coordinates.
    const auto staysWhole = [&](const QVDNode& node, const QVDGraph& from) {
        const QVPoint source = Structure::originWithin(&from, nullptr);
        // The difference of two LONG values may not fit a LONG: 2000000000 less -2000000000 is
        // 4000000000. It is taken in 64 bits, and a node whose shift would be cut by `saturate`
        // stays behind. The casts below are reached only by values that fit.
        const std::int64_t dx = std::int64_t{source.x} - origin.x;
        const std::int64_t dy = std::int64_t{source.y} - origin.y;
        return saturate(dx) == dx && saturate(dy) == dy &&
               Structure::arrivesWhole(node, *this, {static_cast<LONG>(dx), static_cast<LONG>(dy)});
    };
    QVDNodeDList candidates;
    for (QVDNode* node : nodes) {
        QVDGraph* const from = Structure::levelOf(*node);
        // Without a manager, graphs count as related when some graph contains them both.
        const bool isRelated = ownerGraphManager() ? node->ownerGraphManager() == ownerGraphManager()
                                                   : QVDGraphManager::commonOwnerGraph(this, from) != nullptr;
        if (from && isRelated && !isOwnerOf() && !holds(*node, this) &&
            Structure::fitsInside(this, Structure::levelsHeldBy(*node)) && staysWhole(*node, *from))
            candidates.add(node);
    }
    // A node inside another candidate travels with it and must not be moved separately.
    Structure::Nodes moving = Structure::outermostOf(candidates);
    // Dropped only after the outermost nodes are chosen. If N is already here and M lies in a
    // graph of N, M is passed over in favor of N, and both stay put.
    std::erase_if(moving, [this](const QVDNode* node) { return node->owner() == this; });

    const QVEditBatch batch;
    // Collected before the move and placed after it, because a new level for one end can turn an
    // inner edge into a crossing one, or the reverse.
    Structure::Edges edges = Structure::edgesAround(moving);
    QVDNodeDList moved;
    for (QVDNode* node : moving) {
        // The shift makes up for the change of origin. From origin (300, 0) to (100, 0) it is
        // (200, 0), so x = 10 becomes 210 and is 310 in the world both times.
        Structure::moveToGraph(*node, *this, Structure::originWithin(Structure::levelOf(*node), nullptr) - origin);
        moved.add(node);
    }
    Structure::placeAll(std::move(edges));
    return moved;
}

} // namespace qv
