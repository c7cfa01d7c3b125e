/*
 * Finds a right-angled route by repeated search on a sparse grid whose lines come from the two
 * ends and from the obstacles and segments met so far. Each search builds the grid afresh, puts
 * tolls on steps through or near nodes and along other edges, and asks for the cheapest path
 * between the places where the edge may leave and enter its nodes. The surroundings are then asked
 * what that route runs into; new finds join the shared lists and the next search takes them into
 * account. Tolls are finite, so a walled-in end still gets a route, if need be through a node.
 */
#include "toolkit/layout/routing/EdgeRouter.h"

#include "toolkit/layout/routing/RoutingGrid.h"

namespace qv::layout {
namespace {

/// Bounds the grid, which has two lines each way for each obstacle and each segment kept clear of.
constexpr int kMostObstacles = 150;
constexpr int kMostSegments = 60;
constexpr int kMostRounds = 40;

constexpr double kBendCost = kStandardNodeSize;
/// Tolls for each unit of length: inside a node, close to one, and along another edge.
constexpr double kThroughToll = 200;
constexpr double kCloseToll = 4;
constexpr double kAlongToll = 12;
/// What it costs, for each unit, to leave a node off the middle of its side.
constexpr double kOffCenterCost = 1.1;
/// Parallel segments closer than this look like one.
constexpr double kLeastDistance = 0.4 * kEdgeGap;
constexpr double kSegmentDistance = 0.6 * kEdgeGap;

using Gate = RoutingGrid::Gate;

int lineAt(const std::vector<double>& lines, double coordinate) {
    return static_cast<int>(std::lower_bound(lines.begin(), lines.end(), coordinate) - lines.begin());
}

std::vector<double> distinct(std::vector<double> lines) {
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

bool isHorizontal(const Segment& segment) {
    return segment.from.y == segment.to.y;
}

/// The strip in which a parallel segment would seem to run along this one.
Box laneOf(const Segment& segment, double distance) {
    const Box box = segment.bounds();
    return isHorizontal(segment) ? Box{box.left, box.top - distance, box.right, box.bottom + distance}
                                 : Box{box.left - distance, box.top, box.right + distance, box.bottom};
}

/// Routes on a grid that knows only what earlier tries have run into, until a try runs into nothing new.
class OrthogonalRouter {
public:
    // The list of obstacles starts with the edge's own ends because `nodesIn` leaves them out;
    // without them a route could cut through its own nodes free of toll.
    OrthogonalRouter(const Terminal& source, const Terminal& target, const Surroundings& surroundings)
        : m_source(source), m_target(target), m_surroundings(surroundings), m_obstacles{source.box, target.box} {}

    Route run() {
        Route route = search();
        for (int round = 1; round < kMostRounds; ++round) {
            const bool metNodes = collectObstacles(route, m_surroundings, m_obstacles);
            // Segments are looked up only once a route meets no new node, so that none are
            // gathered along a way that is about to change. Past the limit of obstacles the latest
            // route stands, even if it still passes through nodes.
            if ((!metNodes && !collectSegments(route)) || countOf(m_obstacles) > kMostObstacles)
                break;
            route = search();
        }
        return route;
    }

private:
    bool collectSegments(const Route& route) {
        const std::size_t before = m_segments.size();
        for (int i = 1; i < countOf(route); ++i) {
            const Segment own{route[i - 1], route[i]};
            const Box lane = laneOf(own, kLeastDistance);
            for (const Segment& other : m_surroundings.segmentsIn(lane)) {
                // A slanted segment is parallel to neither direction and is passed over.
                const bool parallel = isHorizontal(own) ? isHorizontal(other) : other.from.x == other.to.x;
                // Known segments are not added again, and a full list takes no more; either way
                // the list stops growing, which lets the rounds end.
                if (parallel && other.bounds().overlaps(lane) && countOf(m_segments) < kMostSegments &&
                    std::find(m_segments.begin(), m_segments.end(), other) == m_segments.end())
                    m_segments.push_back(other);
            }
        }
        return m_segments.size() > before;
    }

    RoutingGrid makeGrid() const {
        const Point from = m_source.anchor();
        const Point to = m_target.anchor();
        // Where the extents of the two boxes overlap, a line through the middle of the shared
        // stretch allows a straight edge: for 0 to 100 and 40 to 140 it lies at 40 + 60 / 2 = 70.
        const Size shared = m_source.box.overlap(m_target.box);
        const Point between = Point{std::max(m_source.box.left, m_target.box.left) + shared.width / 2,
                                    std::max(m_source.box.top, m_target.box.top) + shared.height / 2};
        std::vector<double> xs{from.x, to.x, between.x};
        std::vector<double> ys{from.y, to.y, between.y};
        const auto addSides = [&](const Box& box) {
            xs.insert(xs.end(), {box.left, box.right});
            ys.insert(ys.end(), {box.top, box.bottom});
        };
        for (const Box& obstacle : m_obstacles)
            addSides(obstacle.grown(kRouteClearance));
        // The bare sides of the ends must be lines too, since the gates lie on them and are looked
        // up by exact coordinate.
        addSides(m_source.box);
        addSides(m_target.box);
        // These lines lie farther out than the lane that is charged, so a route can run beside the
        // segment without paying for it.
        for (const Segment& segment : m_segments)
            addSides(laneOf(segment, kSegmentDistance));
        return {distinct(xs), distinct(ys), kBendCost};
    }

    /// Adds a toll for each unit that a step with the heading, right or down, runs inside the box.
    static void charge(RoutingGrid& grid, const Box& box, Side heading, double toll) {
        const int lastX = std::min(lineAt(grid.xs(), box.right), countOf(grid.xs()) - 1);
        const int lastY = std::min(lineAt(grid.ys(), box.bottom), countOf(grid.ys()) - 1);
        for (int x = std::max(lineAt(grid.xs(), box.left) - 1, 0); x < lastX; ++x) {
            for (int y = std::max(lineAt(grid.ys(), box.top) - 1, 0); y < lastY; ++y) {
                const GridPoint point{x, y};
                const Box step = Box::spanning(grid.position(point), grid.position(point.stepped(heading)));
                const Size inside = step.overlap(box);
                if (step.overlaps(box))
                    grid.stepToll(point, heading) += static_cast<float>(toll * std::max(inside.width, inside.height));
            }
        }
    }

    void chargeAll(RoutingGrid& grid) const {
        for (const Box& obstacle : m_obstacles) {
            for (const Side heading : {Side::Right, Side::Bottom}) {
                // Growing by 1 makes a step right on the node's border count as inside. Tolls add
                // up, so a unit within the node pays both this one and the one for closeness.
                charge(grid, obstacle.grown(1), heading, kThroughToll);
                charge(grid, obstacle.grown(kRouteClearance), heading, kCloseToll);
            }
        }
        // Only steps in the segment's own direction pay, so crossing it at a right angle costs no
        // toll.
        for (const Segment& segment : m_segments)
            charge(grid, laneOf(segment, kLeastDistance), isHorizontal(segment) ? Side::Right : Side::Bottom,
                   kAlongToll);
    }

    /// The places where grid lines meet the node's sides: the port alone, or else all that are clear of the corners.
    static std::vector<Gate> gatesOf(const Terminal& terminal, const RoutingGrid& grid) {
        std::vector<Gate> gates;
        for (const Side side : kAllSides) {
            const Point anchor = terminal.anchor();
            const bool sideways = facesSideways(side);
            // A port has no reach, so only the line through its anchor matches, which the grid
            // holds because it was built from the same anchor. Otherwise a side 100 long takes
            // lines up to 40 from its middle, and one 20 off adds a cost of 22.
            const double reach = terminal.port ? 0 : 0.4 * (sideways ? terminal.box.height() : terminal.box.width());
            for (const double line : sideways ? grid.ys() : grid.xs()) {
                const double offset = std::abs(line - (sideways ? anchor.y : anchor.x));
                const Point point = projected({line, line}, terminal.box, side);
                if (offset <= reach && (!terminal.port || terminal.port->side == side))
                    gates.push_back(
                        {{lineAt(grid.xs(), point.x), lineAt(grid.ys(), point.y)}, side, offset * kOffCenterCost});
            }
        }
        return gates;
    }

    Route search() const {
        RoutingGrid grid = makeGrid();
        chargeAll(grid);
        // Neither list of gates is empty, since the lines through both anchors are in the grid.
        const RoutingGrid::Path path = grid.findPath(gatesOf(m_source, grid), gatesOf(m_target, grid));
        Route route;
        for (const GridPoint point : path.points)
            route.push_back(grid.position(point));
        // The path begins and ends on the sides of the boxes, so a port's own anchor has to be
        // added.
        route.insert(route.begin(), m_source.port ? m_source.anchor() : route.front());
        route.push_back(m_target.port ? m_target.anchor() : route.back());
        simplify(route);
        return route;
    }

    // Held by reference, so the terminals and surroundings must outlive the router.
    const Terminal& m_source;
    const Terminal& m_target;
    const Surroundings& m_surroundings;
    std::vector<Box> m_obstacles;
    std::vector<Segment> m_segments;
};

} // namespace

Route routeOrthogonal(const Terminal& source, const Terminal& target, const Surroundings& surroundings) {
    return OrthogonalRouter(source, target, surroundings).run();
}

} // namespace qv::layout
