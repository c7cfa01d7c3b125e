#pragma once

#include "toolkit/layout/orthogonal/Tracks.h"

namespace qv::layout {

/// Turns the grid into the drawing: makes each column, row and channel as wide as its nodes or tracks need, and sets
/// the nodes' centres and the edges' routes.
void drawGrid(const std::vector<GridPoint>& cells, const std::vector<GridRoute>& routes,
              const std::vector<Bundle>& bundles, Drawing& drawing);

} // namespace qv::layout
