#include "toolkit/layout/symmetric/ShortestPaths.h"

#include "toolkit/layout/common/Memory.h"

#include <queue>

namespace qv::layout {
namespace {

/// A walk fetches the neighbours of the node this many places ahead in its queue while it reads those of the current.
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

/// A breadth-first walk, for edges of one length. Each distance is the same sum of that length as Dijkstra's search
/// finds, and the queue, unlike a heap, says which nodes come next, so that their neighbours' distances are fetched
/// early.
void searchByEdges(const Neighbors& neighbors, int start, std::vector<double>& distances) {
    std::vector<int> queue;
    queue.reserve(neighbors.size());
    distances[start] = 0;
    queue.push_back(start);
    for (int next = 0; next < countOf(queue); ++next) {
        if (next + kNodesAhead < countOf(queue))
            for (const Neighbor& ahead : neighbors[queue[next + kNodesAhead]])
                prefetch(&distances[ahead.node]);
        const int v = queue[next];
        for (const Neighbor& neighbor : neighbors[v]) {
            if (distances[neighbor.node] == kUnreachable) {
                distances[neighbor.node] = distances[v] + neighbor.distance;
                queue.push_back(neighbor.node);
            }
        }
    }
}

} // namespace

Neighbors::Neighbors(const Drawing& drawing, const std::vector<double>& lengths)
    : m_starts(drawing.nodes.size() + 1), m_neighbors(2 * drawing.edges.size()) {
    for (const Edge& edge : drawing.edges) {
        ++m_starts[edge.source + 1];
        ++m_starts[edge.target + 1];
    }
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        m_starts[v + 1] += m_starts[v];
    std::vector<int> filled(m_starts.begin(), m_starts.end() - 1);
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        m_neighbors[filled[drawing.edges[e].source]++] = {drawing.edges[e].target, lengths[e]};
        m_neighbors[filled[drawing.edges[e].target]++] = {drawing.edges[e].source, lengths[e]};
        m_oneLength = m_oneLength && lengths[e] == lengths.front();
    }
}

std::vector<double> distancesFrom(const Neighbors& neighbors, int start) {
    std::vector<double> distances(neighbors.size(), kUnreachable);
    (neighbors.haveOneLength() ? searchByEdges : searchByLength)(neighbors, start, distances);
    return distances;
}

} // namespace qv::layout
