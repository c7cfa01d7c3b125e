#include "toolkit/layout/tree/SpanningForest.h"

#include "toolkit/layout/common/Indices.h"

#include <numeric>
#include <queue>
#include <span>

namespace qv::layout {
namespace {

enum class Preference { Desired, Present, Forward, Backward };

int defaultRoot(const Drawing& drawing, Mode mode) {
    std::vector<int> in(drawing.nodes.size());
    std::vector<int> out(drawing.nodes.size());
    for (const Edge& edge : drawing.edges) {
        ++out[edge.source];
        ++in[edge.target];
    }
    return indexOfLeast(countOf(drawing.nodes), [&](int v) {
        const Node& node = drawing.nodes[v];
        const double height = mode == Mode::Incremental ? node.center.y : 0;
        return std::tuple(in[v] > 0, node.isNew, height, -out[v]);
    });
}

std::vector<int> rootsOf(const Drawing& drawing, Mode mode) {
    std::vector<int> roots = indices(countOf(drawing.nodes));
    std::erase_if(roots, [&](int v) { return !drawing.nodes[v].desiredRoot; });
    if (roots.empty())
        roots.push_back(defaultRoot(drawing, mode));
    return roots;
}

Preference preferenceOf(const Edge& edge, int from, Mode mode) {
    if (edge.desiredTreeEdge)
        return Preference::Desired;
    if (mode == Mode::Incremental && edge.isTreeEdge)
        return Preference::Present;
    return edge.source == from ? Preference::Forward : Preference::Backward;
}

/// What the search for the forest needs of an edge at one of its ends, kept together so that it reads only these few
/// bytes of each node's edges, one node after the other, and not the drawing's edges all over the array.
struct Incidence {
    int edge;
    int other;             ///< The node at the other end.
    Preference preference; ///< Of the edge when offered from this end.
};

/// For each node, the edges at it, one list after the other, as `Drawing::incidentEdges` gives them.
class Incidences {
public:
    Incidences(const Drawing& drawing, Mode mode) : m_starts(drawing.nodes.size() + 1) {
        for (const Edge& edge : drawing.edges) {
            ++m_starts[edge.source + 1];
            ++m_starts[edge.target + 1];
        }
        std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
        m_items.resize(m_starts.back());
        std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
        for (int e = 0; e < countOf(drawing.edges); ++e) {
            const Edge& edge = drawing.edges[e];
            m_items[next[edge.source]++] = {e, edge.target, preferenceOf(edge, edge.source, mode)};
            m_items[next[edge.target]++] = {e, edge.source, preferenceOf(edge, edge.target, mode)};
        }
    }

    std::span<const Incidence> operator[](int v) const {
        return {m_items.data() + m_starts[v], static_cast<std::size_t>(m_starts[v + 1] - m_starts[v])};
    }

private:
    std::vector<int> m_starts;
    std::vector<Incidence> m_items;
};

} // namespace

Forest spanningForest(Drawing& drawing, Mode mode) {
    const int top = countOf(drawing.nodes);
    Forest forest{
        std::vector<int>(top + 1, kNone), std::vector<std::vector<int>>(top + 1), std::vector<int>(top + 1), {top}};
    const Incidences incident(drawing, mode);
    // With the depth and index of its parent node, its edge, and the node that it offers, which breaks no tie: no
    // parent offers an edge twice.
    using Offer = std::tuple<Preference, int, int, int, int>;
    std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
    const auto attach = [&](int v, int parent) {
        forest.parent[v] = parent;
        forest.children[parent].push_back(v);
        forest.depth[v] = forest.depth[parent] + 1;
        forest.order.push_back(v);
        for (const Incidence& at : incident[v]) // An edge to a node already in the forest could never be taken.
            if (forest.parent[at.other] == kNone)
                offers.emplace(at.preference, forest.depth[v], v, at.edge, at.other);
    };
    for (const int root : rootsOf(drawing, mode))
        attach(root, top);
    std::vector<bool> taken(drawing.edges.size());
    while (!offers.empty()) {
        const auto [preference, depth, parent, e, v] = offers.top();
        offers.pop();
        if (forest.parent[v] == kNone) {
            taken[e] = true;
            attach(v, parent);
        }
    }
    for (int v = 0; v < top; ++v)
        if (forest.parent[v] != kNone)
            drawing.nodes[v].isRoot = forest.parent[v] == top;
    for (int e = 0; e < countOf(drawing.edges); ++e)
        drawing.edges[e].isTreeEdge = taken[e];
    return forest;
}

Forest numberedByLevels(const Forest& forest, std::vector<int>& original) {
    const int top = forest.top();
    const int count = countOf(forest.parent);
    std::vector<int> renumbered(count, kNone);
    original.assign(forest.children[top].begin(), forest.children[top].end());
    original.reserve(count);
    for (std::size_t i = 0; i < original.size(); ++i) // Breadth first: level by level, each in its parents' order.
        original.insert(original.end(), forest.children[original[i]].begin(), forest.children[original[i]].end());
    for (int v = 0; v < count; ++v)
        if (v != top && forest.depth[v] == 0)
            original.push_back(v);
    original.push_back(top);
    for (int v = 0; v < count; ++v)
        renumbered[original[v]] = v;

    const auto numbered = [&](const std::vector<int>& nodes) {
        std::vector<int> anew(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            anew[i] = renumbered[nodes[i]];
        return anew;
    };
    // The top, and then the nodes of the forest in their new numbers, which are those of the levels.
    std::vector<int> order(forest.order.size());
    std::iota(order.begin() + 1, order.end(), 0);
    order.front() = count - 1;
    Forest anew{std::vector<int>(count), std::vector<std::vector<int>>(count), std::vector<int>(count),
                std::move(order)};
    for (int v = 0; v < count; ++v) {
        const int was = original[v];
        anew.parent[v] = forest.parent[was] == kNone ? kNone : renumbered[forest.parent[was]];
        anew.children[v] = numbered(forest.children[was]);
        anew.depth[v] = forest.depth[was];
    }
    return anew;
}

} // namespace qv::layout
