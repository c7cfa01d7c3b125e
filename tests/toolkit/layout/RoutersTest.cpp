/*
 * Sends routePolyline and routeOrthogonal from one terminal to another and checks the points of
 * the route they return. Obstacles reach a router through a Surroundings, two callbacks that
 * surroundingsOf builds over plain vectors. One test uses random fields of nodes, the others small
 * arrangements that can be worked out by hand. The y axis points down, so a route leaving through
 * a top side begins with a falling y.
 */
#include "Drawings.h"

#include "toolkit/layout/routing/EdgeRouter.h"

namespace qv::layout {
namespace {

Box nodeAt(double x, double y) {
    return Box::around({x, y}, {40, 40});
}

// The callbacks ignore the box they are given and return the whole vectors. They hold references,
// so both vectors must outlive the use of the result; a temporary lasts only to the end of the
// full expression.
Surroundings surroundingsOf(const std::vector<Box>& nodes, const std::vector<Segment>& segments) {
    return {[&](const Box&) { return nodes; }, [&](const Box&) { return segments; }};
}

TEST(EdgeRouters, FindAWayThroughAFieldOfNodes) {
    for (int seed = 0; seed < 8; ++seed) {
        Drawing field = drawingOf(60, {});
        placeRandomly(field, seed);
        std::vector<Box> others;
        for (int v = 2; v < countOf(field.nodes); ++v)
            others.push_back(field.nodes[v].box());
        const Terminal source{field.nodes[0].box(), Port{{7, -20}, Side::Top}};
        // Odd seeds fix a port on the target's left side; even ones let the route end anywhere on
        // the box.
        const Terminal target{field.nodes[1].box(),
                              seed % 2 ? std::optional(Port{{-20, 5}, Side::Left}) : std::nullopt};
        for (const auto router : {routeOrthogonal, routePolyline}) {
            const Route route = router(source, target, surroundingsOf(others, {}));
            EXPECT_EQ(route.front(), source.anchor());
            EXPECT_LT(route[1].y, route[0].y);
            EXPECT_TRUE(target.box.grown(0.01).contains(route.back()));
            if (target.port) {
                EXPECT_EQ(route.back(), target.anchor());
                // Entering through the left side means that the last stretch runs to the right.
                EXPECT_LT(route[route.size() - 2].x, route.back().x);
            }
            EXPECT_TRUE(router != routeOrthogonal || isOrthogonal(route));
            EXPECT_FALSE(enters(route, source.box));
            for (const Box& other : others)
                EXPECT_FALSE(enters(route, other)) << "seed " << seed;
        }
    }
}

TEST(EdgeRouters, UseNoMoreBendsThanNeeded) {
    const std::vector<Box> nodes;
    const std::vector<Segment> segments;
    const Surroundings empty = surroundingsOf(nodes, segments);
    EXPECT_EQ(routePolyline({nodeAt(0, 0)}, {nodeAt(200, 90)}, empty).size(), 2U);
    // The nodes span y -20 to 20 and -8 to 32, so one level line between -8 and 20 meets both. At
    // 90 apart the spans no longer overlap and one bend is needed.
    EXPECT_EQ(routeOrthogonal({nodeAt(0, 0)}, {nodeAt(200, 12)}, empty).size(), 2U);
    EXPECT_EQ(routeOrthogonal({nodeAt(0, 0)}, {nodeAt(200, 90)}, empty).size(), 3U);
    EXPECT_TRUE(isOrthogonal(routeOrthogonal({nodeAt(0, 0)}, {nodeAt(0, 0)}, empty)));
}

TEST(EdgeRouters, OrthogonalRouteRunsBesideAnotherEdge) {
    // Runs from border to border along the line through both centres, which is where the new route
    // would otherwise go.
    const Segment other{{20, 0}, {180, 0}};
    const Route route = routeOrthogonal({nodeAt(0, 0)}, {nodeAt(200, 0)}, surroundingsOf({}, {other}));
    ASSERT_EQ(route.size(), 2U);
    EXPECT_GE(std::abs(route.front().y), 4);
}

/// Whether two routes share a stretch, measured either way, as a drawing shows them: from the borders of their ends.
bool shareAStretch(const Route& one, const Route& other) {
    for (const Segment& a : segmentsOf(one))
        for (const Segment& b : segmentsOf(other))
            if (sharedStretch(a, b) > 1)
                return true;
    return false;
}

TEST(EdgeRouters, PolylineRoutesBetweenTheSameNodesTakeLanesBesideEachOther) {
    struct Case {
        const char* name;
        Point target;
        std::vector<Box> between;
        int edges;
    };
    const Case cases[] = {
        {"straight, nothing between", {200, 0}, {}, 3},
        {"at a slight angle", {23, 214}, {}, 3},
        {"around a wide node", {0, 300}, {Box::around({0, 150}, {200, 60})}, 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Segment> laid;
        // Refers to the growing vector, so each call of the router sees the segments of the edges
        // laid before it.
        const Surroundings surroundings = surroundingsOf(each.between, laid);
        std::vector<Route> routes;
        for (int e = 0; e < each.edges; ++e) {
            const Route route = routePolyline({nodeAt(0, 0)}, {nodeAt(each.target.x, each.target.y)}, surroundings);
            for (const Box& node : each.between)
                EXPECT_FALSE(enters(route, node));
            for (const Route& other : routes)
                EXPECT_FALSE(shareAStretch(route, other)) << "edge " << e;
            routes.push_back(route);
            for (const Segment& segment : segmentsOf(route))
                laid.push_back(segment);
        }
    }
}

} // namespace
} // namespace qv::layout
