/*
 * Places the bands that levels occupy and builds edge routes from their ports outward. Each end of
 * an edge gets a lead from its port to a band border, and joining turns the second lead round, so
 * that the route runs from one port to the other.
 */
#include "toolkit/layout/common/Levels.h"

namespace qv::layout {
namespace {

constexpr double kNearestLane = 0.25 * kNodeGap;
constexpr double kFarthestLane = 0.7 * kNodeGap;

/// The farther a port is from where its edge is going, the wider its detour, so that detours nest.
double laneDistance(const Node& node, const Port& port, Side towards) {
    // For a sideways port this is 0 at the corner nearest `towards` and 1 at the far one; halfway
    // gives 0.5, so a lane 0.475 of kNodeGap away. The floor of 1.0 avoids dividing by a zero
    // size.
    const double behind = facesSideways(port.side)
                              ? 0.5 - dot(port.offset, outward(towards)) / std::max(node.size.height, 1.0)
                              : 1 - std::abs(port.offset.x) / std::max(node.size.width, 1.0);
    return std::lerp(kNearestLane, kFarthestLane, std::clamp(behind, 0.0, 1.0));
}

} // namespace

std::vector<Band> stackBands(const std::vector<double>& heights, const std::vector<double>& gaps) {
    std::vector<Band> bands;
    for (int level = 0; level < countOf(heights); ++level) {
        // The first band starts at 0 whatever gaps[0] says. Heights 10 and 20 with gaps[1] = 5
        // give 0 to 10 and 15 to 35.
        const double top = level == 0 ? 0 : bands.back().bottom + gaps[level];
        bands.push_back({top, top + heights[level]});
    }
    return bands;
}

Route leadOut(const Node& node, const Port& port, const Band& band, Side towards) {
    Route route{node.center + port.offset};
    if (port.side != towards) {
        const Box lanes = node.box().grown(laneDistance(node, port, towards));
        route.push_back(projected(route.back(), lanes, port.side));
        // A port facing directly away must also get past the node's left or right side, or the
        // last, vertical stretch would run back through the node.
        if (!facesSideways(port.side))
            route.push_back(projected(route.back(), lanes, port.offset.x < 0 ? Side::Left : Side::Right));
    }
    route.push_back({route.back().x, band.border(towards)});
    return route;
}

Port portOn(const Node& node, Side side, double offset) {
    return {{offset, outward(side).y * node.size.height / 2}, side};
}

Route joinLeads(Route first, const Route& between, const Route& last) {
    first.insert(first.end(), between.begin(), between.end());
    first.insert(first.end(), last.rbegin(), last.rend());
    simplify(first);
    return first;
}

} // namespace qv::layout
