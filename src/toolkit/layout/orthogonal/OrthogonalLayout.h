#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Draws a connected graph without loops on a grid, with horizontal and vertical segments that avoid the nodes.
///
/// A node too small for its edges grows, as far as the standard size; beyond that its edges move closer together.
void layOutOrthogonal(Drawing& drawing, Pass pass);

} // namespace qv::layout
