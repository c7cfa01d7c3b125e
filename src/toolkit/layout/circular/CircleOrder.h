#pragma once

#include "toolkit/layout/circular/Clusters.h"

#include <cstdint>

namespace qv::layout {

/// An order of a graph's nodes around a circle in which few of its edges cross as chords.
std::vector<int> orderOnCircle(const NeighborLists& neighbors, std::int64_t budget);

/// Improves a given order by moving only the nodes listed in `movable`.
std::vector<int> improveOnCircle(const NeighborLists& neighbors, std::vector<int> order,
                                 const std::vector<int>& movable, std::int64_t budget);

} // namespace qv::layout
