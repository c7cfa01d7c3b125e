#include "toolkit/layout/symmetric/ShortestPaths.h"

#include <queue>

namespace qv::layout {
namespace {

/// A walk fetches the neighbours of the node this many places ahead in its queue while it reads those of the current,
/// and where they lie for the node twice as far ahead.
constexpr int kNodesAhead = 4;

/// Dijkstra's search, for edges of many lengths.
void searchByLength(const Neighbors& neighbors, int start, std::vector<double>& distances) {
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    distances[start] = 0;
    queue.emplace(0, start);
    while (!queue.empty()) {
        const auto [distance, v] = queue.top();
        queue.pop();
        if (distance > distances[v])
            continue;
        for (const Neighbor& neighbor : neighbors[v]) {
            if (distance + neighbor.distance < distances[neighbor.node]) {
                distances[neighbor.node] = distance + neighbor.distance;
                queue.emplace(distances[neighbor.node], neighbor.node);
            }
        }
    }
}

/// A breadth-first walk, for edges of one length, level by level. Each distance is the same sum of that length as
/// Dijkstra's search finds. A large graph's distances do not fit in the cache, so whether a node has been reached is
/// read from a set of bits that does, and each level's distance is written without a look at its parents'; the queue,
/// unlike a heap, says which nodes come next, so that their ends are fetched early.
void searchByEdges(const Neighbors& neighbors, int start, std::vector<double>& distances) {
    std::vector<bool> reached(neighbors.size());
    std::vector<int> queue;
    queue.reserve(neighbors.size());
    reached[start] = true;
    distances[start] = 0;
    queue.push_back(start);
    double distance = 0;
    for (int level = 0; level < countOf(queue);) {
        const int levelEnd = countOf(queue);
        distance += neighbors.oneLength();
        for (int next = level; next < levelEnd; ++next) {
            if (next + 2 * kNodesAhead < countOf(queue))
                neighbors.fetchWhereEndsAre(queue[next + 2 * kNodesAhead]);
            if (next + kNodesAhead < countOf(queue))
                neighbors.fetchEndsOf(queue[next + kNodesAhead]);
            for (const int end : neighbors.endsOf(queue[next])) {
                if (!reached[end]) {
                    reached[end] = true;
                    distances[end] = distance;
                    queue.push_back(end);
                }
            }
        }
        level = levelEnd;
    }
}

} // namespace

Neighbors::Neighbors(const Drawing& drawing, const std::vector<double>& lengths)
    : m_starts(drawing.nodes.size() + 1), m_neighbors(2 * drawing.edges.size()), m_ends(2 * drawing.edges.size()) {
    for (const Edge& edge : drawing.edges) {
        ++m_starts[edge.source + 1];
        ++m_starts[edge.target + 1];
    }
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        m_starts[v + 1] += m_starts[v];
    std::vector<int> filled(m_starts.begin(), m_starts.end() - 1);
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        const auto add = [&](int end, int other) {
            m_ends[filled[end]] = other;
            m_neighbors[filled[end]++] = {other, lengths[e]};
        };
        add(drawing.edges[e].source, drawing.edges[e].target);
        add(drawing.edges[e].target, drawing.edges[e].source);
        m_oneLength = m_oneLength && lengths[e] == lengths.front();
    }
}

std::vector<double> distancesFrom(const Neighbors& neighbors, int start) {
    std::vector<double> distances(neighbors.size(), kUnreachable);
    (neighbors.haveOneLength() ? searchByEdges : searchByLength)(neighbors, start, distances);
    return distances;
}

} // namespace qv::layout
