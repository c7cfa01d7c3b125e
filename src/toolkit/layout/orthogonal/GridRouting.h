#pragma once

#include "toolkit/layout/common/Pass.h"
#include "toolkit/layout/routing/RoutingGrid.h"

namespace qv::layout {

/// The lines that edges run on: an odd one through each column or row of cells, and an even one, a channel, on either
/// side of it.
inline GridPoint linesThrough(GridPoint cell) {
    return {2 * cell.x + 1, 2 * cell.y + 1};
}
inline bool isChannel(int line) {
    return line % 2 == 0;
}
/// The number of lines in each direction.
GridPoint lineCounts(const std::vector<GridPoint>& cells);

/// An edge's way along the lines: its source node, its corners, its target node.
using GridRoute = std::vector<GridPoint>;

/// Routes the edges around the nodes with few bends and crossings. Routes may share a line.
std::vector<GridRoute> routeOnGrid(const Drawing& drawing, const std::vector<GridPoint>& cells, Pass pass);

} // namespace qv::layout
