#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// Draws every edge but the loops straight; edges between the same two nodes fan out through one bend each.
void routeStraight(Drawing& drawing);

/// Draws every loop with right angles, close enough to its node to miss the neighbours.
void routeLoops(Drawing& drawing);

} // namespace qv::layout
