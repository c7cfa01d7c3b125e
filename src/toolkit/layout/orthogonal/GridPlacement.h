#pragma once

#include "toolkit/layout/common/Pass.h"
#include "toolkit/layout/routing/RoutingGrid.h"

namespace qv::layout {

/// Gives each node of a connected graph a cell of its own, such that edges are short, mostly straight and seldom
/// cross. Columns and rows are numbered from 0, and none is empty.
std::vector<GridPoint> placeOnGrid(const Drawing& drawing, Pass pass);

} // namespace qv::layout
