/*
 * Gives edges their routes without any search: straight lines with at most one bend, or
 * right-angled loops around a node. Both entry points group edges by their pair of nodes, so that
 * edges sharing the same ends can be spread apart.
 */
#include "toolkit/layout/routing/SimpleRoutes.h"

#include <map>

namespace qv::layout {
namespace {

constexpr double kWidestFan = 2 * kStandardNodeSize;
constexpr double kLoopReach = 0.7 * kNodeGap;

// The lower index comes first in the key, so edges from 5 to 2 and from 2 to 5 share a bundle. The
// pointers lead into the drawing's edges, which must not be reallocated meanwhile.
template <class Filter>
std::map<std::pair<int, int>, std::vector<Edge*>> bundlesOf(Drawing& drawing, Filter belongs) {
    std::map<std::pair<int, int>, std::vector<Edge*>> bundles;
    for (Edge& edge : drawing.edges)
        if (belongs(edge))
            bundles[std::minmax(edge.source, edge.target)].push_back(&edge);
    return bundles;
}

/// Leaves through one port, follows `lanes` the short way around the node, and enters through the other.
Route loopAround(const Node& node, const Port& from, const Port& to, const Box& lanes) {
    Route route{node.center + from.offset};
    const Point end = node.center + to.offset;
    route.push_back(projected(route.back(), lanes, from.side));
    // Opposite sides need an extra corner, over the top or around the right; ports on the same
    // side need none.
    if (to.side == opposite(from.side))
        route.push_back(projected(route.back(), lanes, facesSideways(from.side) ? Side::Top : Side::Right));
    if (to.side != from.side)
        route.push_back(projected(route.back(), lanes, to.side));
    route.push_back(projected(end, lanes, to.side));
    route.push_back(end);
    return route;
}

/// A free loop goes around the top right corner; `extent` up to 1 says how far out among its node's loops.
Route loopOf(const Edge& edge, const Node& node, double extent) {
    const Point corner{node.size.width / 2, -node.size.height / 2};
    const double inset = extent * std::min({kLoopReach, node.size.width / 3, node.size.height / 3});
    const Port from = edge.sourcePort.value_or(Port{corner + Point{0, inset}, Side::Right});
    Port to = edge.targetPort.value_or(Port{corner - Point{inset, 0}, Side::Top});
    // With both ports on one spot and one side, the loop would run out and back along the same
    // line, so it enters from another side.
    if (to.offset == from.offset)
        to.side = facesSideways(from.side) ? Side::Top : Side::Right;
    return loopAround(node, from, to, node.box().grown(extent * kLoopReach));
}

} // namespace

void routeStraight(Drawing& drawing) {
    for (Edge& edge : drawing.edges)
        if (!edge.isLoop())
            edge.route = {drawing.anchor(edge, edge.source), drawing.anchor(edge, edge.target)};
    const auto isFree = [](const Edge& edge) {
        return edge.drawn && !edge.isLoop() && !edge.sourcePort && !edge.targetPort;
    };
    for (const auto& [ends, bundle] : bundlesOf(drawing, isFree)) {
        // Taken from the key, not from the edge, so that edges running in opposite directions
        // still get different offsets.
        const Point from = drawing.nodes[ends.first].center;
        const Point to = drawing.nodes[ends.second].center;
        const double spacing = std::min(1.5 * kEdgeGap, kWidestFan / countOf(bundle));
        for (int i = 0; i < countOf(bundle); ++i) {
            // Offsets are centred on zero: three edges get -1, 0 and 1 times the spacing, and the
            // middle one stays straight.
            const double offset = spacing * (i - (countOf(bundle) - 1) / 2.0);
            if (offset != 0)
                bundle[i]->route.insert(bundle[i]->route.begin() + 1, (from + to) / 2 + normalOf(to - from) * offset);
        }
    }
}

void routeLoops(Drawing& drawing) {
    for (const auto& [ends, loops] : bundlesOf(drawing, [](const Edge& edge) { return edge.isLoop(); }))
        for (int i = 0; i < countOf(loops); ++i)
            loops[i]->route = loopOf(*loops[i], drawing.nodes[ends.first], (i + 2.0) / (countOf(loops) + 1));
}

} // namespace qv::layout
