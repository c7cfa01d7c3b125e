#pragma once

#include "toolkit/layout/hierarchical/LayeredGraph.h"

namespace qv::layout {

/// Sets the x of every vertex in linear time, keeping long edges straight: the method of Brandes and Köpf.
void placeByAlignment(LayeredGraph& graph);

} // namespace qv::layout
