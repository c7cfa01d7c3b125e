/*
 * Chooses which edges to turn round so that the leveling edges form no cycle, apart from edges
 * from a node to itself. Strong components first single out the edges that can lie on a cycle.
 * Those alone are used to put the nodes in a sequence, and the ones that run backward in it are
 * marked. The drawing itself is not changed.
 */
#include "toolkit/layout/hierarchical/CycleRemoval.h"

#include "toolkit/layout/common/Indices.h"

#include <set>

namespace qv::layout {
namespace {

using Neighbors = std::vector<std::vector<int>>;

struct Digraph {
    Neighbors successors;
    Neighbors predecessors;
};

// Parallel edges are entered once each, so they count separately in the degrees that
// greedyPositions uses.
template <class Filter>
Digraph digraphOf(const Drawing& drawing, Filter belongs) {
    Digraph graph{Neighbors(drawing.nodes.size()), Neighbors(drawing.nodes.size())};
    for (const Edge& edge : drawing.edges) {
        if (belongs(edge)) {
            graph.successors[edge.source].push_back(edge.target);
            graph.predecessors[edge.target].push_back(edge.source);
        }
    }
    return graph;
}

/// Gives the mark to every unmarked node that `start` reaches, and lists them as their search finishes.
void markReachable(const Neighbors& neighbors, int start, std::vector<int>& marks, std::vector<int>& finished) {
    if (marks[start] != kNone)
        return;
    marks[start] = start;
    // An explicit stack of nodes, each with the index of the neighbour to try next, so that a long
    // chain cannot exhaust the call stack.
    std::vector<std::pair<int, int>> path{{start, 0}};
    while (!path.empty()) {
        const int v = path.back().first;
        if (const int next = path.back().second++; next == countOf(neighbors[v])) {
            finished.push_back(v);
            path.pop_back();
        } else if (const int w = neighbors[v][next]; marks[w] == kNone) {
            marks[w] = start;
            path.emplace_back(w, 0);
        }
    }
}

/// The strongly connected component of each node, by Kosaraju's two searches.
std::vector<int> strongComponents(const Digraph& graph) {
    const int count = countOf(graph.successors);
    std::vector<int> marks(count, kNone);
    std::vector<int> finished;
    for (int v = 0; v < count; ++v)
        markReachable(graph.successors, v, marks, finished);
    marks.assign(count, kNone);
    std::vector<int> unused;
    // Starting from the node that finished last and following edges backward, each search stays
    // within one component. The mark is the node where that search began, so marks are comparable
    // but not consecutive.
    for (auto v = finished.rbegin(); v != finished.rend(); ++v)
        markReachable(graph.predecessors, *v, marks, unused);
    return marks;
}

/// Positions in a sequence with few backward edges, by the greedy method of Eades, Lin and Smyth: sinks go to the
/// back, sources to the front, and failing both the node whose edges lead outward most goes to the front.
std::vector<int> greedyPositions(const Digraph& graph) {
    const int count = countOf(graph.successors);
    std::vector<int> in(count);
    std::vector<int> out(count);
    // Sinks and sources sort first, as false precedes true; then the least in minus out, so 1 in
    // and 3 out goes before 2 and 2. The node number makes keys unique and ties repeatable.
    const auto key = [&](int v) { return std::tuple(in[v] > 0 && out[v] > 0, in[v] - out[v], v); };
    std::set<decltype(key(0))> queue;
    for (int v = 0; v < count; ++v) {
        in[v] = countOf(graph.predecessors[v]);
        out[v] = countOf(graph.successors[v]);
        queue.insert(key(v));
    }
    const auto loseEdge = [&](const std::vector<int>& neighbors, std::vector<int>& degrees) {
        for (const int w : neighbors) {
            // The key is computed from the current degrees, so the entry must leave the set before
            // they change or it could not be found again. Nodes already placed are no longer
            // queued and are passed over.
            if (queue.erase(key(w)) > 0) {
                --degrees[w];
                queue.insert(key(w));
            }
        }
    };
    std::vector<int> positions(count);
    for (int front = 0, back = count; !queue.empty();) {
        const int v = std::get<2>(queue.extract(queue.begin()).value());
        // Filling from both ends gives each node a different position. Isolated nodes count as
        // sinks.
        positions[v] = out[v] == 0 ? --back : front++;
        loseEdge(graph.successors[v], in);
        loseEdge(graph.predecessors[v], out);
    }
    return positions;
}

} // namespace

std::vector<bool> edgesToReverse(const Drawing& drawing, Mode mode) {
    const std::vector<int> component = strongComponents(digraphOf(drawing, [](const Edge& e) { return e.leveling; }));
    // An edge between two components cannot lie on a cycle, so it is never reversed and does not
    // influence the sequence.
    const auto onCycle = [&](const Edge& e) { return e.leveling && component[e.source] == component[e.target]; };
    const std::vector<int> positions = greedyPositions(digraphOf(drawing, onCycle));
    const auto height = [&](int v) {
        // An incremental layout follows the present vertical order, and positions only break ties;
        // otherwise positions decide alone.
        return std::pair(mode == Mode::Incremental ? drawing.nodes[v].center.y : 0, positions[v]);
    };
    std::vector<bool> reversed;
    reversed.reserve(drawing.edges.size());
    // One entry per edge of the drawing, in the same order. With nodes 0 and 1 joined both ways, 0
    // comes first and only the edge from 1 to 0 is reversed. An edge from a node to itself
    // compares equal and stays.
    for (const Edge& edge : drawing.edges)
        reversed.push_back(onCycle(edge) && height(edge.source) > height(edge.target));
    return reversed;
}

} // namespace qv::layout
