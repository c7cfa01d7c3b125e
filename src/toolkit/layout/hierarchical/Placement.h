#pragma once

#include "toolkit/layout/common/Pass.h"
#include "toolkit/layout/hierarchical/LayeredGraph.h"

namespace qv::layout {

/// Sets the x of every vertex of an ordered graph so that edges, long ones above all, run straight down.
void placeVertices(LayeredGraph& graph, Pass pass);

} // namespace qv::layout
