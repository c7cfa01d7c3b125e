#pragma once

#include "toolkit/layout/hierarchical/LayeredGraph.h"

namespace qv::layout {

/// The side of the node `end` on which its edge arrives or leaves: the top unless the other end is on a lower level.
Side sideTowards(const Drawing& drawing, const Edge& edge, int end);

/// Turns a placed layered graph into the drawing: stacks the levels, moves the nodes and routes the edges.
void drawLayers(const LayeredGraph& graph, Drawing& drawing);

} // namespace qv::layout
