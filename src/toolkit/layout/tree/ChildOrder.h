#pragma once

#include "toolkit/layout/tree/SpanningForest.h"

namespace qv::layout {

/// Reorders each node's children so that its leaves fill the room that wider subtrees leave on the children's level:
/// between two subtrees that fan out below, and over the outer halves of the first and last fans. The subtrees keep
/// their order among themselves; leaves that find no room go to both ends in equal shares.
void orderChildrenToFit(Forest& forest, const std::vector<double>& widths);

} // namespace qv::layout
