#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Draws a graph without loops with straight edges of even length, which brings out its clusters and symmetries.
void layOutSymmetric(Drawing& drawing, Pass pass);

} // namespace qv::layout
