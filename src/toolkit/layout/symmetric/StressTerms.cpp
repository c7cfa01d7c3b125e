#include "toolkit/layout/symmetric/StressTerms.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Pass.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/symmetric/ShortestPaths.h"

namespace qv::layout {
namespace {

constexpr int kLeastPivots = 25;
constexpr int kMostPivots = 100;
/// In the sparse model a node also keeps its distance from this many others of each neighbour's neighbours.
constexpr int kSiblingsPerNeighbor = 3;

/// A term whose ends are moved as if by `countA` and `countB` nodes at that distance.
StressTerm termOf(int a, int b, double distance, double countA = 1, double countB = 1) {
    const double weight = 1 / (distance * distance);
    return {a, b, static_cast<float>(distance), static_cast<float>(countA * weight),
            static_cast<float>(countB * weight)};
}

std::vector<StressTerm> allPairs(const Neighbors& neighbors) {
    std::vector<StressTerm> terms;
    for (int a = 0; a < countOf(neighbors); ++a) {
        std::vector<double> distances = distancesFrom(neighbors, a);
        for (const Neighbor& neighbor : neighbors[a]) // An edge has its own length even where a detour is shorter.
            distances[neighbor.node] = neighbor.distance;
        for (int b = 0; b < a; ++b)
            if (distances[b] != kUnreachable)
                terms.push_back(termOf(a, b, distances[b]));
    }
    return terms;
}

struct Pivot {
    int node;
    std::vector<double> distances;
    std::vector<double> region{}; ///< The ascending distances of the nodes that are nearer to it than to other pivots.
};

/// Draws each pivot with a likelihood that grows with the distance from the earlier ones.
std::vector<Pivot> choosePivots(const Neighbors& neighbors, int count, Random& random) {
    std::vector<Pivot> pivots;
    std::vector<double> nearest(neighbors.size(), kUnreachable);
    std::vector<int> owner(neighbors.size(), kNone);
    std::vector<double> chance(neighbors.size());
    for (int p = 0; p < count; ++p) {
        for (int v = 0; v < countOf(neighbors); ++v)
            chance[v] = neighbors[v].empty() ? 0 : nearest[v] / -std::log(std::max(random.fraction(), 1e-12));
        const int node = indexOfLeast(countOf(neighbors), [&](int v) { return -chance[v]; });
        pivots.push_back({node, distancesFrom(neighbors, node)});
        for (int v = 0; v < countOf(neighbors); ++v) {
            if (pivots[p].distances[v] < nearest[v]) {
                nearest[v] = pivots[p].distances[v];
                owner[v] = p;
            }
        }
    }
    for (const int v : indicesBy(countOf(neighbors), [&](int node) { return nearest[node]; }))
        if (owner[v] != kNone)
            pivots[owner[v]].region.push_back(nearest[v]);
    return pivots;
}

void addPivotTerms(const Pivot& pivot, std::vector<StressTerm>& terms) {
    for (int v = 0; v < countOf(pivot.distances); ++v) {
        const double distance = pivot.distances[v];
        if (v == pivot.node || distance == kUnreachable)
            continue;
        const auto represented = std::upper_bound(pivot.region.begin(), pivot.region.end(), distance / 2);
        terms.push_back(termOf(v, pivot.node, distance, static_cast<double>(represented - pivot.region.begin()), 0));
    }
}

/// The terms of a node's edges, and a sample between its neighbours: no pivot tells those apart, so without it the
/// leaves of a hub would fall on one spot.
void addLocalTerms(int v, std::span<const Neighbor> around, Random& random, std::vector<StressTerm>& terms) {
    const int others = countOf(around) - 1;
    for (int i = 0; i < countOf(around); ++i) {
        if (around[i].node < v)
            terms.push_back(termOf(v, around[i].node, around[i].distance));
        for (int k = 0; k < std::min(others, kSiblingsPerNeighbor); ++k) {
            const Neighbor& sibling =
                around[(i + 1 + (others > kSiblingsPerNeighbor ? random.below(others) : k)) % countOf(around)];
            if (sibling.node != around[i].node)
                terms.push_back(termOf(around[i].node, sibling.node, around[i].distance + sibling.distance, 1, 0));
        }
    }
}

} // namespace

std::vector<StressTerm> allStressTerms(const Drawing& drawing, const std::vector<double>& lengths) {
    return allPairs(neighborsOf(drawing, lengths));
}

std::vector<StressTerm> stressTerms(const Drawing& drawing, const std::vector<double>& lengths, std::int64_t budget) {
    const Neighbors neighbors = neighborsOf(drawing, lengths);
    const int count = countOf(neighbors);
    const int pivotCount = affordable(budget, count, kLeastPivots, kMostPivots);
    if (count <= 3 * pivotCount)
        return allPairs(neighbors);
    Random random;
    std::vector<StressTerm> terms;
    for (const Pivot& pivot : choosePivots(neighbors, pivotCount, random))
        addPivotTerms(pivot, terms);
    for (int v = 0; v < count; ++v)
        addLocalTerms(v, neighbors[v], random, terms);
    return terms;
}

} // namespace qv::layout
