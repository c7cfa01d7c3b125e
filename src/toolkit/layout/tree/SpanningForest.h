#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// Rooted trees over the nodes of a drawing, hung under one invisible top whose index is the number of nodes.
struct Forest {
    std::vector<int> parent;                ///< `kNone` for the top.
    std::vector<std::vector<int>> children; ///< From left to right.
    std::vector<int> depth;                 ///< 0 for the top, 1 for the roots.
    std::vector<int> order;                 ///< The top first, and every parent before its children.

    int top() const { return order.front(); }
};

/// How far apart the middles of two neighbours on a level stand at the least.
inline double separation(const std::vector<double>& widths, int left, int right) {
    return (widths[left] + widths[right]) / 2 + kNodeGap;
}

/// Chooses the roots and tree edges of a connected drawing and marks them there.
///
/// The desired roots are the roots; without any, a node with no incoming edge is. Desired tree edges are taken wherever
/// they form no cycle; of the others, those that point away from the root come first, breadth first.
Forest spanningForest(Drawing& drawing, Mode mode);

/// The same forest with its nodes numbered level by level, each level from left to right, so that the phases that walk
/// it by levels, by rows of siblings and in its `order` read and write their side arrays in order rather than all over
/// them: the top comes last, as in every forest, and first in `order`, which then runs through the levels. Nodes
/// outside the forest follow the deepest level. `original` receives the index that each node had.
Forest numberedByLevels(const Forest& forest, std::vector<int>& original);

} // namespace qv::layout
