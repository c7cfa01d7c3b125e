/*
 * Keeps the manager's list of graphs, its current graph and the edges between graphs in step as
 * graphs come and go. A graph joins through `enlist`, which adopts it with the graphs inside it,
 * numbers their members and then places the edges that cross from one graph to another. It leaves
 * through `removeGraph`, which cuts it off from its surroundings before `strikeOff` takes it from
 * the list; disposal is removal followed by clearing.
 */
#include "toolkit/graph/QVDGraphManager.h"

#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

using Structure = QVGraphStructure;

// Counts the graph itself: null gives 0, a graph without a parent 1, a graph nested in that one 2.
LONG depthOf(const QVDGraph* graph) {
    LONG depth = 0;
    for (; graph; graph = Structure::parentOf(*graph))
        ++depth;
    return depth;
}

// Holds references, so the graphs outlive the removals that callers carry out while they walk the
// answer.
std::vector<Ref<QVDGraph>> keptGraphsWithin(QVDGraph& graph) {
    const std::vector<QVDGraph*> graphs = Structure::graphsWithin(graph);
    return {graphs.begin(), graphs.end()};
}

/// Numbers a graph that has joined a manager, and all that it has.
void numberGraph(QVDGraph& graph) {
    Structure::giveIds(graph);
    for (QVDNode* node : Structure::allNodesOf(graph))
        Structure::giveIds(*node);
    for (QVDEdge* edge : Structure::allEdgesOf(graph))
        Structure::giveIds(*edge);
}

/// Cuts a graph off from all that lies outside it.
void isolate(QVDGraph& graph) {
    if (QVDNode* const node = graph.nestedWithinNode(); node && node->isOwned())
        node->collapse();
    for (QVDEdge* edge : Structure::edgesLeaving(graph))
        Structure::detachEdge(*edge);
    // A parent can remain here, since `collapse` is not called on a node that has no owner.
    if (Structure::parentOf(graph))
        Structure::letGo(graph);
}

} // namespace

QVDGraphManager::QVDGraphManager(QVFactory* factory)
    : QVGraphObject(QVObjectKind::GraphManager, factory), m_pGraphs(makeMemberList<QVDGraphDList>()) {}

QVDGraphManager::~QVDGraphManager() {
    changeState(QVStateBit::Disposed, true);
    removeAllGraphs();
}

void QVDGraphManager::copyFrom(const QVDGraphManager& source, QVCopy what) {
    // Copying onto itself would remove the very graphs that are to be copied.
    if (&source == this)
        return;
    copyBase(source);
    m_autoRouting = source.m_autoRouting;
    if (what == QVCopy::Attributes)
        return;
    removeAllGraphs();
    QVGraphCopier().copyGraphs(source, *this);
}

Ref<QVDGraphManager> QVDGraphManager::clone(QVCopy what) const {
    return cloneWith(ownerFactory(), &QVFactory::newGraphManager, *this, what);
}

// Graphs.

bool QVDGraphManager::lists(const QVDGraph* graph) const {
    // The owner alone does not decide it: the intergraph graph belongs to the manager too, but is
    // not in the list.
    return graph && graph->owner() == this && !graph->isOwnerOf();
}

QVDGraph* QVDGraphManager::setCurrentGraph(QVDGraph* graph) {
    if (!graph || lists(graph))
        m_pCurrentGraph = graph;
    return m_pCurrentGraph;
}

QVDGraph* QVDGraphManager::newGraph(QVELayoutStyle style) {
    const Ref<QVDGraph> graph = ownerFactory() ? ownerFactory()->newGraph() : nullptr;
    if (!graph)
        return nullptr;
    graph->layoutStyle(style);
    // The graph itself starts out as saved; `enlist` then marks the manager as changed.
    graph->needsSaving(false);
    enlist(*graph);
    return graph;
}

QVDGraph* QVDGraphManager::addGraph(QVDGraph* graph) {
    // A graph with a parent is refused, because it would otherwise join without the graph around
    // it.
    if (!graph || graph->isOwned() || graph->isOwnerOf() || graph->isInvalid() || Structure::parentOf(*graph))
        return nullptr;
    enlist(*graph);
    return graph;
}

void QVDGraphManager::enlist(QVDGraph& graph) {
    const QVEditBatch batch;
    Structure::Edges waiting;
    for (QVDGraph* inner : Structure::graphsWithin(graph)) {
        Structure::adopt(*this, *inner, *m_pGraphs);
        numberGraph(*inner);
        for (QVDEdge* edge : inner->edges()) {
            // An edge whose ends lie in different graphs has to wait: the graph at its other end
            // may not have been adopted yet. Such edges are placed together once the loop is done.
            if (edge->sourceNode()->owner() != edge->targetNode()->owner())
                waiting.push_back(edge);
        }
    }
    Structure::placeAll(std::move(waiting));
    if (!m_pCurrentGraph)
        m_pCurrentGraph = &graph;
    setState(1);
}

void QVDGraphManager::strikeOff(QVDGraph& graph) {
    const Ref<QVGraphObject> kept = Structure::release(graph, *m_pGraphs);
    // The edges are handed over as a copy, so placing them anew may change the graph's own list.
    Structure::placeAll({graph.intergraphEdges().begin(), graph.intergraphEdges().end()});
    if (m_pCurrentGraph == &graph) {
        // Only a graph that no node holds can take over; without one, the current graph becomes
        // null.
        const auto next =
            std::find_if(graphs().begin(), graphs().end(), [](const QVDGraph* other) { return !other->ownerObject(); });
        m_pCurrentGraph = next == graphs().end() ? nullptr : *next;
    }
    setState(1);
}

Ref<QVDGraph> QVDGraphManager::removeGraph(QVDGraph* graph) {
    if (!lists(graph))
        return nullptr;
    const QVEditBatch batch;
    Ref<QVDGraph> kept = graph;
    const QVDGraph* const parent = Structure::parentOf(*graph);
    // True when the parent has already been struck off. Say A holds B and B holds C: removing A
    // isolates and strikes off A, then calls this for B, whose parent is no longer listed. B is
    // therefore struck off without being cut out of A, and the nest leaves in one piece.
    const bool followsItsParent = parent && !lists(parent);
    if (!followsItsParent)
        isolate(*graph);
    // Isolating runs a node's `collapse`, which may already have taken the graph out of the
    // manager.
    if (!lists(graph))
        return nullptr;
    strikeOff(*graph);
    // Only the outermost call walks the nest; the calls it makes for inner graphs just strike
    // those off.
    if (!followsItsParent) {
        for (const Ref<QVDGraph>& inner : keptGraphsWithin(*graph)) {
            if (lists(inner))
                removeGraph(inner);
        }
    }
    return kept;
}

void QVDGraphManager::disposeGraph(QVDGraph* graph) {
    if (!lists(graph))
        return;
    const QVEditBatch batch;
    // Collected before the removal, and held until each graph has been cleared and marked.
    const std::vector<Ref<QVDGraph>> graphs = keptGraphsWithin(*graph);
    // `removeGraph` is virtual, so an override may refuse or hand the graph to another owner. Its
    // contents are then left alone.
    if (!removeGraph(graph) || graph->isOwned())
        return;
    if (QVDNode* const node = graph->nestedWithinNode())
        node->QVDNode::collapse();
    // From the inside out, so that no graph is searched for edges once for each graph around it.
    for (auto inner = graphs.rbegin(); inner != graphs.rend(); ++inner) {
        (*inner)->clear();
        Structure::letGo(**inner);
        Structure::markDisposed(**inner);
    }
}

void QVDGraphManager::removeAllGraphs() {
    const QVEditBatch batch;
    // With no current graph, `strikeOff` does not look for a successor each time a graph goes.
    m_pCurrentGraph = nullptr;
    if (m_pIntergraphGraph)
        m_pIntergraphGraph->clear();
    while (!m_pGraphs->isEmpty()) {
        const LONG before = m_pGraphs->count();
        // Disposal shortens the list, hence the snapshot. A nested graph goes with the one around
        // it; if its turn comes later, `disposeGraph` finds it unlisted and returns.
        for (const Ref<QVDGraph>& graph : m_pGraphs->snapshot()) {
            if (!Structure::parentOf(*graph))
                disposeGraph(graph);
        }
        // A derived class has refused to remove them, or makes new ones as fast as they go.
        if (m_pGraphs->count() >= before)
            break;
    }
    // The member is already null when the graph loses its owner, and the exchanged reference keeps
    // the graph alive through the call.
    if (m_pIntergraphGraph && m_pIntergraphGraph->isEmpty())
        Structure::assignOwner(*std::exchange(m_pIntergraphGraph, nullptr), nullptr);
}

// Edges between graphs.

QVDGraph* QVDGraphManager::commonOwnerGraph(QVDGraph* first, QVDGraph* second) {
    if (!first || !second)
        return nullptr;
    first = first->coordinateGraph();
    second = second->coordinateGraph();
    if (first == second)
        return first;
    LONG firstDepth = depthOf(first);
    LONG secondDepth = depthOf(second);
    while (first != second) {
        // The swap keeps `first` at least as deep as `second`, so a step up never starts from
        // null. Take A holding B and D, and B holding C. From C (3) and D (2), `first` climbs to B
        // and then A (1); after the swap D climbs to A, and they meet. Unrelated graphs both climb
        // to null, which is the answer.
        if (firstDepth < secondDepth) {
            std::swap(first, second);
            std::swap(firstDepth, secondDepth);
        }
        first = Structure::parentOf(*first);
        --firstDepth;
    }
    return first;
}

QVDEdge* QVDGraphManager::newEdge(QVDNode* source, QVDNode* target) {
    if (!source || source->ownerGraphManager() != this)
        return nullptr;
    // The source's graph supplies the factory; where the edge ends up depends on its two ends.
    return Structure::levelOf(*source)->newEdge(source, target);
}

Ref<QVDEdge> QVDGraphManager::unlinkEdge(QVDEdge* edge) {
    if (!edge || edge->ownerGraphManager() != this)
        return nullptr;
    Ref<QVDEdge> kept = edge;
    edge->ownerGraph()->removeEdge(edge);
    return kept;
}

bool QVDGraphManager::relinkEdge(QVDEdge* edge, QVDNode* source, QVDNode* target) {
    // `canJoin` is asked before `source` is used. An edge without an owner is welcome, but one
    // that belongs to another manager is not.
    if (!edge || !Structure::canJoin(source, target) || source->ownerGraphManager() != this ||
        (edge->isOwned() && edge->ownerGraphManager() != this))
        return false;
    Structure::relink(*edge, {source, target});
    if (edge->id() == 0)
        Structure::giveIds(*edge);
    return true;
}

// State.

bool QVDGraphManager::needsSaving() const {
    return hasState(QVStateBit::NeedsSaving) ||
           std::any_of(graphs().begin(), graphs().end(), [](const QVDGraph* graph) { return graph->needsSaving(); });
}

void QVDGraphManager::setState(LONG needsSaving) {
    changeState(QVStateBit::NeedsSaving, needsSaving != 0);
    if (needsSaving != 0)
        return;
    // `needsSaving` also asks each graph, so clearing the manager's own mark would not be enough.
    for (QVDGraph* graph : graphs())
        graph->needsSaving(false);
}

QVRect QVDGraphManager::bounds(QVSpace space) const {
    QVRect area;
    for (const QVDGraph* graph : graphs()) {
        if (!graph->ownerObject())
            area.unite(graph->QVDGraph::bounds(space));
    }
    return area;
}

} // namespace qv
