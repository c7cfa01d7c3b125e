#pragma once

#include "toolkit/layout/Drawing.h"

#include <limits>

namespace qv::layout {

/// The distance to a node that no path reaches.
constexpr double kUnreachable = std::numeric_limits<double>::infinity();

/// A node next to another, and the length of the edge between them.
struct Neighbor {
    int node;
    double distance;
};
using Neighbors = std::vector<std::vector<Neighbor>>;

/// For each node, the nodes at the other ends of its edges; `lengths` has a positive length for each edge.
Neighbors neighborsOf(const Drawing& drawing, const std::vector<double>& lengths);

/// The length of the shortest path from `start` to each node (Dijkstra).
std::vector<double> distancesFrom(const Neighbors& neighbors, int start);

} // namespace qv::layout
