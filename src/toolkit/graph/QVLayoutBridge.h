#pragma once

// What the drawing graph asks of the layout library for a single edge.

#include "toolkit/util/QVPoint.h"

#include <optional>
#include <vector>

namespace qv {

class QVDEdge;

/// A route in world coordinates that leads around the nodes of the edge's graph, and of the nested graphs that it
/// enters to reach an end, and keeps to its connectors and ports; nothing for a loop and for an edge without ends.
std::optional<std::vector<QVPoint>> routeAroundNodes(const QVDEdge& edge, bool orthogonal);

} // namespace qv
