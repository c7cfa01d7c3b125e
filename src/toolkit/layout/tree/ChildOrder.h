#pragma once

#include "toolkit/layout/tree/SpanningForest.h"

namespace qv::layout {

/// How the leaves between two subtrees are counted: by the room between those two alone, or by the room from the
/// first subtree of the row, so that what is left over in one gap counts in the next.
enum class LeafRoom { InEachGap, AlongTheRow };

/// Reorders each node's children so that its leaves fill the room that wider subtrees leave on the children's level:
/// first between two subtrees that fan out below, then over the outer halves of the first and last fans, and the rest
/// at both ends in equal shares. The subtrees keep their order among themselves.
void orderChildrenToFit(Forest& forest, const std::vector<double>& widths, LeafRoom room);

/// Reorders each node's subtrees, leaves aside, so that those whose row of grandchildren overhangs their row of
/// children the most take turns with those that overhang it the least, and the wide rows below spread under the narrow
/// ones beside them. The leaves follow the subtrees, for `orderChildrenToFit` to place.
void alternateOverhangs(Forest& forest);

} // namespace qv::layout
