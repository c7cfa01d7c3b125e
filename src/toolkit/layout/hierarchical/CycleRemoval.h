#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// For each edge, whether to turn it around so that the leveling edges form no cycle. Only edges on cycles are turned:
/// few of them, or in an incremental layout those that point upward now.
std::vector<bool> edgesToReverse(const Drawing& drawing, Mode mode);

} // namespace qv::layout
