#include "toolkit/layout/routing/EdgeRouter.h"

#include "toolkit/layout/common/Indices.h"

#include <array>
#include <limits>

namespace qv::layout {
namespace {

constexpr int kMostObstacles = 120;
constexpr double kBendCost = kEdgeGap;
/// A route this near to a node counts as touching it.
constexpr double kGrazingDistance = kRouteClearance / 3;
constexpr double kUnreached = std::numeric_limits<double>::infinity();
/// What a step that runs along another edge costs on top of its length: a detour of this much is worth it.
constexpr double kRunningAlongCost = 10 * kNodeGap;
/// Routes that pass one corner of a node go around it in lanes an edge gap apart: this many lanes that no other edge
/// takes yet, beyond those that others take, up to the most.
constexpr int kFreeLanes = 2;
constexpr int kMostLanes = 6;
/// A corner that another edge passes this near is taken.
constexpr double kTakenReach = 1;

/// Whether two segments lie on one line and share more than a point. Either may reach far past the other at a slight
/// angle, and is then measured against the other's line.
bool runsAlong(const Segment& step, const Segment& other) {
    return sharedStretch(step, other) > 1;
}

/// Where the search begins: in front of a port, so that the edge leaves through the port's side.
Point gateOf(const Terminal& terminal) {
    if (!terminal.port)
        return terminal.anchor();
    return projected(terminal.anchor(), terminal.box.grown(kRouteClearance), terminal.port->side);
}

/// A* over the corners of the obstacles, which looks whether two of them see each other only when it would matter.
class CornerSearch {
public:
    CornerSearch(Point from, Point to, const std::vector<Box>& obstacles, std::vector<Segment> others)
        : m_corners{{from, 0}, {to}}, m_others(std::move(others)) {
        for (const Box& obstacle : obstacles) {
            // The ends are no walls, but their lanes let an edge leave beside another between the same nodes.
            const Box wall = obstacle.grown(kGrazingDistance);
            if (!wall.contains(from) && !wall.contains(to))
                m_walls.push_back(wall);
            addCorners(obstacle);
        }
    }

    /// Straight when there is no way.
    Route run() {
        for (int next = kStart; next != kGoal && isOpen(next); next = mostPromising())
            expand(next);
        Route route;
        for (int corner = kGoal; corner != kStart; corner = m_corners[corner].previous)
            route.push_back(m_corners[corner].point);
        route.push_back(m_corners[kStart].point);
        return {route.rbegin(), route.rend()};
    }

private:
    static constexpr int kStart = 0;
    static constexpr int kGoal = 1;

    struct Corner {
        Point point;
        double cost = kUnreached;
        int previous = kStart;
        bool closed = false;
    };

    /// The corners of the lanes around the obstacle, the inner first: at each of its corners until enough are free.
    void addCorners(const Box& obstacle) {
        std::array<int, 4> free{};
        for (int lane = 0; lane < kMostLanes; ++lane) {
            const Box around = obstacle.grown(kRouteClearance + lane * kEdgeGap);
            int at = 0;
            for (const double x : {around.left, around.right})
                for (const double y : {around.top, around.bottom}) {
                    if (free[at] < kFreeLanes) {
                        m_corners.push_back({{x, y}});
                        free[at] += !isTaken({x, y});
                    }
                    ++at;
                }
        }
    }

    /// Whether another edge passes the corner.
    bool isTaken(Point corner) const {
        const Box near = Box::around(corner, {2 * kTakenReach, 2 * kTakenReach});
        return std::any_of(m_others.begin(), m_others.end(), [&](const Segment& other) { return other.enters(near); });
    }

    double costOf(const Segment& step) const {
        const bool alongOther =
            std::any_of(m_others.begin(), m_others.end(), [&](const Segment& other) { return runsAlong(step, other); });
        return length(step.to - step.from) + kBendCost + (alongOther ? kRunningAlongCost : 0);
    }

    bool isOpen(int corner) const { return !m_corners[corner].closed && m_corners[corner].cost != kUnreached; }

    int mostPromising() const {
        return indexOfLeast(countOf(m_corners), [&](int i) {
            return isOpen(i) ? m_corners[i].cost + length(m_corners[kGoal].point - m_corners[i].point) : kUnreached;
        });
    }

    void expand(int index) {
        Corner& from = m_corners[index];
        from.closed = true;
        for (Corner& to : m_corners) {
            const Segment step{from.point, to.point};
            const auto blocks = [&](const Box& wall) { return step.enters(wall); };
            if (to.closed || std::any_of(m_walls.begin(), m_walls.end(), blocks))
                continue;
            if (const double cost = from.cost + costOf(step); cost < to.cost) {
                to.cost = cost;
                to.previous = index;
            }
        }
    }

    std::vector<Corner> m_corners;
    std::vector<Box> m_walls;
    std::vector<Segment> m_others;
};

/// The segments of other edges around the ends and the obstacles, which a route keeps off where it can.
std::vector<Segment> othersAround(Point from, Point to, const std::vector<Box>& obstacles,
                                  const Surroundings& surroundings) {
    if (!surroundings.segmentsIn)
        return {};
    Box area = Box::spanning(from, to);
    for (const Box& obstacle : obstacles)
        area = area.united(obstacle.grown(kRouteClearance + kMostLanes * kEdgeGap));
    return surroundings.segmentsIn(area);
}

} // namespace

bool collectObstacles(const Route& route, const Surroundings& surroundings, std::vector<Box>& known) {
    const std::size_t before = known.size();
    for (int i = 1; i < countOf(route); ++i) {
        const Segment segment{route[i - 1], route[i]};
        for (const Box& box : surroundings.nodesIn(segment.bounds().grown(kGrazingDistance)))
            if (segment.enters(box.grown(kGrazingDistance)) &&
                std::find(known.begin(), known.end(), box) == known.end())
                known.push_back(box);
    }
    return known.size() > before;
}

Route routePolyline(const Terminal& source, const Terminal& target, const Surroundings& surroundings) {
    std::vector<Box> obstacles{source.box, target.box};
    Route route;
    do {
        const Point from = gateOf(source);
        const Point to = gateOf(target);
        route = CornerSearch(from, to, obstacles, othersAround(from, to, obstacles, surroundings)).run();
    } while (collectObstacles(route, surroundings, obstacles) && countOf(obstacles) <= kMostObstacles);
    route.insert(route.begin(), source.anchor());
    route.push_back(target.anchor());
    simplify(route);
    return route;
}

} // namespace qv::layout
