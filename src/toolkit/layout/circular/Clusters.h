#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// For each node, the distinct nodes that an edge joins it to.
using NeighborLists = std::vector<std::vector<int>>;
NeighborLists neighborListsOf(const Drawing& drawing);

/// Partitions the nodes into the sets that share a circle: each group; then, of the nodes left, each biconnected block
/// that still has three, the largest first; then each remaining node by itself.
std::vector<std::vector<int>> findClusters(const Drawing& drawing, const NeighborLists& neighbors);

} // namespace qv::layout
