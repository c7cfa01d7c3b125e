#include "toolkit/layout/tree/SpanningForest.h"

#include "toolkit/layout/common/Indices.h"

#include <queue>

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

} // namespace

Forest spanningForest(Drawing& drawing, Mode mode) {
    const int top = countOf(drawing.nodes);
    Forest forest{
        std::vector<int>(top + 1, kNone), std::vector<std::vector<int>>(top + 1), std::vector<int>(top + 1), {top}};
    const auto incident = drawing.incidentEdges();
    using Offer = std::tuple<Preference, int, int, int>; // With the depth and index of its parent node, and its edge.
    std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
    const auto attach = [&](int v, int parent) {
        forest.parent[v] = parent;
        forest.children[parent].push_back(v);
        forest.depth[v] = forest.depth[parent] + 1;
        forest.order.push_back(v);
        drawing.nodes[v].isRoot = parent == top;
        for (const int e : incident[v]) // An edge to a node already in the forest could never be taken.
            if (forest.parent[drawing.edges[e].other(v)] == kNone)
                offers.emplace(preferenceOf(drawing.edges[e], v, mode), forest.depth[v], v, e);
    };
    for (const int root : rootsOf(drawing, mode))
        attach(root, top);
    std::vector<bool> taken(drawing.edges.size());
    while (!offers.empty()) {
        const auto [preference, depth, parent, e] = offers.top();
        offers.pop();
        if (const int v = drawing.edges[e].other(parent); forest.parent[v] == kNone) {
            taken[e] = true;
            attach(v, parent);
        }
    }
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
    Forest anew{std::vector<int>(count), std::vector<std::vector<int>>(count), std::vector<int>(count),
                numbered(forest.order)};
    for (int v = 0; v < count; ++v) {
        const int was = original[v];
        anew.parent[v] = forest.parent[was] == kNone ? kNone : renumbered[forest.parent[was]];
        anew.children[v] = numbered(forest.children[was]);
        anew.depth[v] = forest.depth[was];
    }
    return anew;
}

} // namespace qv::layout
