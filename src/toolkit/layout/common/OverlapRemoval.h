#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// Moves boxes, as little as it can, until they are `gap` apart. Pinned boxes stay; `pinned` may be empty.
void removeOverlaps(std::vector<Box>& boxes, double gap, const std::vector<bool>& pinned = {});

/// The same for the nodes of a drawing; routes are left as they are.
void separateNodes(Drawing& drawing, double gap, const std::vector<bool>& pinned = {});

} // namespace qv::layout
