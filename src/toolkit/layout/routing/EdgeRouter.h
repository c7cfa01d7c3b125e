#pragma once

#include "toolkit/layout/Drawing.h"

#include <functional>

namespace qv::layout {

/// One end of an edge that is to be routed among nodes that stay where they are.
struct Terminal {
    Box box;
    std::optional<Port> port{};

    Point anchor() const { return box.center() + port.value_or(Port{}).offset; }
};

/// What a router may ask about the drawing. It asks only along the ways that it tries, so that routing an edge costs
/// what the edge passes and not what the drawing holds.
struct Surroundings {
    /// The nodes to avoid that touch an area, the edge's own ends excepted.
    std::function<std::vector<Box>(const Box& area)> nodesIn;
    /// The segments of other edges that touch an area.
    std::function<std::vector<Segment>(const Box& area)> segmentsIn;
};

/// How far a route keeps from the nodes that it passes, where they leave it room.
constexpr double kRouteClearance = 0.45 * kNodeGap;

/// A short route with few right-angled bends that avoids the nodes and does not run along other edges.
/// Where nodes wall an end in, or hundreds stand in the way, it may pass through some.
Route routeOrthogonal(const Terminal& source, const Terminal& target, const Surroundings& surroundings);

/// The shortest route around the nodes, with the same reservation; straight when nothing is in the way. Where other
/// edges pass the same corners it takes a lane beside them rather than run along them.
Route routePolyline(const Terminal& source, const Terminal& target, const Surroundings& surroundings);

/// Adds to `known` the nodes that the route passes through or grazes; false when there was none to add.
bool collectObstacles(const Route& route, const Surroundings& surroundings, std::vector<Box>& known);

} // namespace qv::layout
