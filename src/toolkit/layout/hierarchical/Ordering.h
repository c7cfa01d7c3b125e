#pragma once

#include "toolkit/layout/common/Pass.h"
#include "toolkit/layout/hierarchical/LayeredGraph.h"

namespace qv::layout {

/// Orders every layer for few crossings. An incremental pass keeps the nodes that are not new in their present order.
void orderLayers(LayeredGraph& graph, const Drawing& drawing, Pass pass);

} // namespace qv::layout
