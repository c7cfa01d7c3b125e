#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Draws each group and each biconnected block of a graph without loops on a circle, and what hangs on the largest
/// circle on rings around it. The graph must be connected through its edges and groups.
void layOutCircles(Drawing& drawing, Pass pass);

} // namespace qv::layout
