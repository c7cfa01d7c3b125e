/*
 * Links up what a graph file has described, after its objects have been read. During reading,
 * nestings and edge ends are only noted down; `finish` then checks the nesting as a whole, carries
 * it out, joins the edges and releases the graphs. The first failure rejects the file and ends the
 * work, without undoing the links made up to then.
 */
#include "toolkit/graph/QVGraphReading.h"

#include "toolkit/graph/QVDGraphFile.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphIndex.h"

namespace qv {
namespace {

/// The level of a graph whose holders are still being followed.
constexpr LONG kBeingCounted = -1;

constexpr StringView kMisnested = u"A graph is missing, or is nested in itself or in two nodes.";

} // namespace

// Null for a file of another type, and for a graph file that has no reading under way.
QVGraphReading* QVGraphReading::of(QVOMLFile& file) {
    auto* const graphFile = dynamic_cast<QVDGraphFile*>(&file);
    return graphFile ? graphFile->m_pReading.get() : nullptr;
}

Ref<QVDEdge> QVGraphReading::newEdge(QVFactory* factory) {
    Ref<QVDEdge> edge = factory ? factory->newEdge() : nullptr;
    if (edge) {
        m_edges.emplace_back().edge = edge;
        // The map points into `m_edges`, so that container must leave its elements where they are
        // when it grows.
        m_edgeLinks[edge] = &m_edges.back();
    }
    return edge;
}

QVGraphReading::Edge* QVGraphReading::find(const QVDEdge& edge) {
    // The edge made last is found without a lookup in the map.
    if (!m_edges.empty() && m_edges.back().edge == &edge)
        return &m_edges.back();
    const auto found = m_edgeLinks.find(&edge);
    return found == m_edgeLinks.end() ? nullptr : found->second;
}

bool QVGraphReading::nest(const QVDGraphManager& manager, const Nesting& nesting) {
    const auto& [node, graph, role, line] = nesting;
    if (!graph || graph->ownerGraphManager() != &manager || node->ownerGraphManager() != &manager)
        return false;
    // A node has room for one folded graph and, apart from that, for either a child graph or a
    // collapsed one.
    const bool isTaken =
        role == QVGraphStructure::Role::Folded ? node->isFolder() : node->childGraph() || node->collapsedGraph();
    // That no graph encloses its holder is known from `levelsOfNesting`.
    if (isTaken || (graph->ownerObject() && graph->ownerObject() != node))
        return false;
    QVGraphStructure::hold(*node, *graph, role);
    return true;
}

bool QVGraphReading::join(const QVDGraphManager& manager, const Edge& links) {
    const QVGraphStructure::Ends ends{links.nodes[0], links.nodes[1]};
    if (!QVGraphStructure::canReach(ends[0], ends[1]) || ends[0]->ownerGraphManager() != &manager)
        return false;
    QVGraphStructure::place(*links.edge, ends);
    for (const QVEdgeEnd end : kBothEnds)
        links.edge->setConnector(end, links.connectors[indexOf(end)]);
    QVGraphStructure::restoreRoute(*links.edge, links.route, links.ownRoute.get());
    return true;
}

// Climbs from each held graph through its holders until it meets a known level or a graph that
// nobody holds, then numbers the path from the outside in. With C in B and B in A, starting at C
// gives A 1, B 2 and C 3; a graph D in C then stops at C and gets 4. No result means a loop.
std::optional<QVGraphReading::Levels> QVGraphReading::levelsOfNesting() const {
    std::unordered_map<const QVDGraph*, const QVDNode*> holders;
    for (const Nesting& nesting : m_nestings) {
        if (nesting.graph)
            holders.emplace(nesting.graph.get(), nesting.node.get());
    }
    Levels levels;
    std::vector<const QVDGraph*> path;
    for (const auto& [graph, holder] : holders) {
        LONG outer = 0;
        for (const QVDGraph* step = graph; step;) {
            if (const auto known = levels.find(step); known != levels.end()) {
                // Marks of earlier climbs have all been replaced by levels, so this one is from
                // the present path: the graph encloses itself.
                if (known->second == kBeingCounted)
                    return std::nullopt;
                outer = known->second;
                break;
            }
            levels.emplace(step, kBeingCounted);
            path.push_back(step);
            const auto up = holders.find(step);
            step = up == holders.end() ? nullptr : QVGraphStructure::levelOf(*up->second);
        }
        for (; !path.empty(); path.pop_back())
            levels[path.back()] = ++outer;
    }
    return levels;
}

bool QVGraphReading::keepsWithinLimit(const Levels& levels, QVOMLFile& file) const {
    for (const Nesting& nesting : m_nestings) {
        const auto found = nesting.graph ? levels.find(nesting.graph.get()) : levels.end();
        // A graph exactly at the limit passes. The error is put at the line of the nesting that
        // goes too deep.
        if (found != levels.end() && found->second > QVGraphStructure::kMaxNestingLevels) {
            file.rejectAt(nesting.line, QVGraphStructure::deeperThanLimitText());
            return false;
        }
    }
    return true;
}

void QVGraphReading::release(QVDGraphManager& manager, const Levels& levels) {
    const auto levelOf = [&levels](const QVDGraph* graph) {
        const auto found = levels.find(graph);
        // A graph that is in no nesting counts as outermost, the same level that a holder at the
        // top gets.
        return found == levels.end() ? 1 : found->second;
    };
    std::vector<QVDGraph*> graphs;
    for (QVDGraph* graph : manager.graphs())
        graphs.push_back(graph);
    // The deepest graphs come first, so a nested graph has its label frame set and is released
    // before the one around it. Equal levels keep the manager's order.
    std::stable_sort(graphs.begin(), graphs.end(),
                     [&levelOf](const QVDGraph* a, const QVDGraph* b) { return levelOf(a) > levelOf(b); });
    for (QVDGraph* graph : graphs) {
        if (!graph->labels().isEmpty())
            QVGraphIndex::of(*graph).updateLabelFrame();
        graph->suppress(false);
    }
}

void QVGraphReading::finish(QVDGraphManager& manager, QVOMLFile& file) {
    // Lives until the function returns, so it spans the early exits as well.
    const QVEditBatch batch;
    // Both checks on the levels come before any link is made, so `nest` can rely on there being no
    // loops.
    const std::optional<Levels> levels = levelsOfNesting();
    if (!levels) {
        file.reject(kMisnested);
        return;
    }
    if (!keepsWithinLimit(*levels, file))
        return;
    if (!std::all_of(m_nestings.begin(), m_nestings.end(), [&](const Nesting& n) { return nest(manager, n); })) {
        file.reject(kMisnested);
        return;
    }
    // Can only be asked once the graphs are nested, as a graph's place in the world adds up the
    // origins around it.
    if (QVGraphStructure::graphBeyondCoordinates(manager)) {
        file.reject(u"A graph's origin passes the end of the coordinates.");
        return;
    }
    if (!std::all_of(m_edges.begin(), m_edges.end(), [&](const Edge& links) { return join(manager, links); })) {
        file.reject(u"An edge lacks a node at one of its ends.");
        return;
    }
    release(manager, *levels);
}

} // namespace qv
