#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Positions for the nodes whose distances match those along the edges, by stochastic gradient descent on the stress
/// (Zheng, Pawar and Goodman). A large graph relates each node only to its neighbours and to a few pivots. A global
/// pass without pins begins from the pivots' classical scaling and tries random starts as far as its budget allows.
///
/// `lengths` has a positive length for each edge. Nodes marked in `pinned`, which may be empty, keep their places. An
/// incremental pass takes only small steps from the present positions; a global one without pins is turned to fit the
/// smallest box, wider than high.
std::vector<Point> minimizeStress(const Drawing& drawing, const std::vector<double>& lengths,
                                  const std::vector<bool>& pinned, Pass pass);

} // namespace qv::layout
