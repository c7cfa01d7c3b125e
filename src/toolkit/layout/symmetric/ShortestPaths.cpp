#include "toolkit/layout/symmetric/ShortestPaths.h"

#include <queue>

namespace qv::layout {

Neighbors neighborsOf(const Drawing& drawing, const std::vector<double>& lengths) {
    Neighbors neighbors(drawing.nodes.size());
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        neighbors[drawing.edges[e].source].push_back({drawing.edges[e].target, lengths[e]});
        neighbors[drawing.edges[e].target].push_back({drawing.edges[e].source, lengths[e]});
    }
    return neighbors;
}

std::vector<double> distancesFrom(const Neighbors& neighbors, int start) {
    std::vector<double> distances(neighbors.size(), kUnreachable);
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
    return distances;
}

} // namespace qv::layout
