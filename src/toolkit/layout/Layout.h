#pragma once

#include "toolkit/layout/Drawing.h"

#include <cstdint>

namespace qv::layout {

enum class Style { Hierarchical, Circular, Symmetric, Tree, Orthogonal };

/// Places every node and routes every edge of any graph. Nodes never overlap, unless both are pinned; equal input
/// gives equal output; and the effort spent on quality shrinks as the graph grows.
///
/// A global layout puts the drawing around the origin. An incremental one leaves it about where it was, and so does a
/// layout that has pinned nodes to keep to.
void layOut(Drawing& drawing, Style style, Mode mode = Mode::Global);

/// Scatters the nodes around the origin, without overlaps and with straight edges. A seed always gives one drawing.
void placeRandomly(Drawing& drawing, std::uint64_t seed);

} // namespace qv::layout
