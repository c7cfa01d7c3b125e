#pragma once

#include "toolkit/layout/orthogonal/GridRouting.h"

namespace qv::layout {

/// One segment of a grid route: from corner `index` of edge `edge` to the next.
struct RouteSegment {
    int edge = 0;
    int index = 0;
    int track = 0; ///< Its place among the parallel tracks of its bundle, from the left or top.
};

/// Segments on one line that overlap, directly or through each other.
struct Bundle {
    bool horizontal = false;
    int line = 0;
    int trackCount = 0;
    std::vector<RouteSegment> segments;
};

/// Sets apart the segments that share a line, in an order in which the routes cross only where they must.
std::vector<Bundle> assignTracks(const std::vector<GridRoute>& routes);

} // namespace qv::layout
