/*
 * Measures, moves and indexes a whole drawing for the layouts, and thins out the points of a
 * route.
 */
#include "toolkit/layout/Drawing.h"

namespace qv::layout {

Box Drawing::bounds() const {
    // Starting from a real node keeps the origin out of the result when all nodes lie far from it.
    Box all = nodes.empty() ? Box{} : nodes.front().box();
    for (const Node& node : nodes)
        all = all.united(node.box());
    for (const Edge& edge : edges)
        for (const Point point : edge.route)
            all = all.united(Box::spanning(point, point));
    return all;
}

void Drawing::move(Point by) {
    for (Node& node : nodes)
        node.center += by;
    for (Edge& edge : edges)
        for (Point& point : edge.route)
            point += by;
}

// A loop appears twice in its node's list, once for each end.
std::vector<std::vector<int>> Drawing::incidentEdges() const {
    std::vector<std::vector<int>> incident(nodes.size());
    for (int e = 0; e < countOf(edges); ++e) {
        incident[edges[e].source].push_back(e);
        incident[edges[e].target].push_back(e);
    }
    return incident;
}

std::vector<Point> Drawing::centers() const {
    std::vector<Point> points;
    points.reserve(nodes.size());
    for (const Node& node : nodes)
        points.push_back(node.center);
    return points;
}

Point Drawing::anchor(const Edge& edge, int end) const {
    return nodes[end].center + edge.portAt(end).value_or(Port{}).offset;
}

void simplify(Route& route) {
    if (route.size() <= 2)
        return;
    constexpr double kTolerance = 1e-6;
    Route kept{route.front()};
    for (int i = 1; i + 1 < countOf(route); ++i) {
        // Measured from the last point kept, so a repeated bend survives once: in (0,0), (5,0),
        // (5,0), (5,5) the first copy goes, since `out` is null, and the second stays, with a
        // cross product of 25. A negative dot product keeps the point where a route doubles back
        // on its own line.
        const Point in = route[i] - kept.back();
        const Point out = route[i + 1] - route[i];
        if (std::abs(cross(in, out)) > kTolerance || dot(in, out) < -kTolerance)
            kept.push_back(route[i]);
    }
    kept.push_back(route.back());
    route = std::move(kept);
}

} // namespace qv::layout
