#pragma once

#include "toolkit/layout/circular/Clusters.h"

namespace qv::layout {

/// The nodes of one cluster, placed around the origin.
struct Disc {
    std::vector<int> nodes;
    std::vector<Point> offsets; ///< Of the nodes from the disc's centre.
    double radius = 0;          ///< Encloses the nodes' boxes.
};

/// Puts the main disc at the origin and the others on rings around it: each one ring further out than the disc that it
/// hangs on, as nearly behind it as there is room, and turned to face it. The discs must be connected.
void placeOnRings(const std::vector<Disc>& discs, const NeighborLists& neighbors, Mode mode, Drawing& drawing);

} // namespace qv::layout
