#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Draws a spanning tree of a connected graph without loops from the top down. The edges to a node's children share a
/// trunk; the other edges slant, and pass between the nodes.
void layOutTree(Drawing& drawing, Pass pass);

} // namespace qv::layout
