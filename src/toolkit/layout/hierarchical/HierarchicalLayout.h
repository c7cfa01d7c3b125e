#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Draws a connected graph without loops in levels, edges pointing down: the method of Sugiyama, Tagawa and Toda.
void layOutHierarchy(Drawing& drawing, Pass pass);

} // namespace qv::layout
