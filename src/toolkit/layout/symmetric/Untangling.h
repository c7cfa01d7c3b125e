#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Nudges nodes whose edges cross or run over other nodes, where that adds little stress and keeps the nodes `gap`
/// apart. Pinned nodes stay, and so does every node of a graph too large for the pass.
void untangle(Drawing& drawing, const std::vector<double>& lengths, double gap, Pass pass);

} // namespace qv::layout
