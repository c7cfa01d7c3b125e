/*
 * Searches a grid of lines with A* for the cheapest way between two sets of gates, where bends and
 * tolls count as well as length. A search queues the source gates, expands states by cost plus
 * estimate, tries the target gates it meets and then traces the way back through the visits. Those
 * visits belong to the grid and are reused, so searches on one grid must not overlap.
 */
#include "toolkit/layout/routing/RoutingGrid.h"

#include <limits>
#include <queue>
#include <utility>

namespace qv::layout {
namespace {

constexpr int kHeadingCount = 4;
constexpr double kImpassable = std::numeric_limits<double>::infinity();

} // namespace

/// One search, over states that are a point and the heading with which it was reached.
class RoutingGrid::Search {
public:
    Search(RoutingGrid& grid, const std::vector<Gate>& targets, double haste)
        : m_grid(grid), m_targets(targets), m_haste(haste) {
        // A new number makes all earlier visits stale, so the array needs no clearing between
        // searches.
        ++grid.m_search;
        m_goal = Box::spanning(grid.position(targets.front().point), grid.position(targets.front().point));
        for (const Gate& gate : targets) {
            m_goal = m_goal.united(Box::spanning(grid.position(gate.point), grid.position(gate.point)));
            m_leastGateCost = std::min(m_leastGateCost, gate.cost);
        }
    }

    Path run(const std::vector<Gate>& sources) {
        for (const Gate& gate : sources)
            reach(gate.point, gate.side, gate.cost, kNone);
        // With a haste of 1 and no negative tolls, nothing still queued can beat the best finish
        // once the lowest total reaches it.
        while (!m_open.empty() && m_open.top().first < m_bestCost) {
            const int state = m_open.top().second;
            m_open.pop();
            // A state is queued again when a cheaper way to it turns up; the first entry out
            // closes it and later ones are dropped.
            if (!std::exchange(m_grid.m_visits[state].closed, true))
                expand(state);
        }
        return tracePath();
    }

private:
    GridPoint pointOf(int state) const {
        // Undoes the numbering in reach: with 5 vertical lines, state 31 is index 7, so x is 2 and
        // y is 1.
        return {state / kHeadingCount % countOf(m_grid.m_xs), state / kHeadingCount / countOf(m_grid.m_xs)};
    }
    static Side headingOf(int state) { return kAllSides[state % kHeadingCount]; }

    double estimate(GridPoint point) const {
        const Point at = m_grid.position(point);
        const double dx = std::max({m_goal.left - at.x, at.x - m_goal.right, 0.0});
        const double dy = std::max({m_goal.top - at.y, at.y - m_goal.bottom, 0.0});
        // A point beside the goal box in both axes needs at least one more bend. At 30 and 40
        // away, with haste 1, bend cost 10 and cheapest gate 5, this gives 85.
        return m_haste * (dx + dy) + (dx > 0 && dy > 0 ? m_grid.m_bendCost : 0) + m_leastGateCost;
    }

    void reach(GridPoint point, Side heading, double cost, int previous) {
        const int state = m_grid.indexOf(point) * kHeadingCount + static_cast<int>(heading);
        Visit& visit = m_grid.m_visits[state];
        if (cost == kImpassable || (visit.search == m_grid.m_search && (visit.closed || visit.cost <= cost)))
            return;
        visit = {static_cast<float>(cost), previous, m_grid.m_search, false};
        m_open.emplace(static_cast<float>(cost + estimate(point)), state);
    }

    /// What it costs to have reached the state and to leave its point with a heading.
    double costOfLeaving(int state, GridPoint point, Side heading) const {
        if (heading == opposite(headingOf(state)))
            return kImpassable;
        return m_grid.m_visits[state].cost +
               (heading == headingOf(state) ? m_grid.passToll(point, heading) : m_grid.m_bendCost);
    }

    void expand(int state) {
        ++m_steps;
        const GridPoint point = pointOf(state);
        const Point at = m_grid.position(point);
        if (m_goal.touches(Box::spanning(at, at)))
            tryGates(state, point);
        for (const Side heading : kAllSides) {
            const GridPoint next = point.stepped(heading);
            if (next.x < 0 || next.y < 0 || next.x == countOf(m_grid.m_xs) || next.y == countOf(m_grid.m_ys))
                continue;
            // As coordinates ascend, the dot product is the step's positive length. An infinite
            // toll makes the whole cost infinite, which reach rejects.
            const double step = dot(m_grid.position(next) - at, outward(heading)) + m_grid.stepToll(point, heading);
            reach(next, heading, costOfLeaving(state, point, heading) + step, state);
        }
    }

    void tryGates(int state, GridPoint point) {
        for (const Gate& gate : m_targets) {
            if (gate.point != point)
                continue;
            // The path enters the node against the gate's side: for a left side it leaves the
            // point rightwards, and pays for a bend if it came from above.
            if (const double cost = costOfLeaving(state, point, opposite(gate.side)) + gate.cost; cost < m_bestCost) {
                m_bestCost = cost;
                m_bestState = state;
                m_bestSide = gate.side;
            }
        }
    }

    Path tracePath() const {
        Path path;
        path.lastSide = m_bestSide;
        path.searchSteps = m_steps;
        for (int state = m_bestState; state != kNone; state = m_grid.m_visits[state].previous) {
            path.points.push_back(pointOf(state));
            // Overwritten at each step back, so the source gate's side is what remains.
            path.firstSide = headingOf(state);
        }
        std::reverse(path.points.begin(), path.points.end());
        return path;
    }

    using Entry = std::pair<float, int>;

    RoutingGrid& m_grid;
    const std::vector<Gate>& m_targets;
    double m_haste;
    Box m_goal;
    double m_leastGateCost = kImpassable;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> m_open;
    double m_bestCost = kImpassable;
    int m_bestState = kNone;
    int m_steps = 0;
    Side m_bestSide = Side::Left;
};

Side headingBetween(GridPoint from, GridPoint to) {
    if (from.y == to.y)
        return to.x < from.x ? Side::Left : Side::Right;
    return to.y < from.y ? Side::Top : Side::Bottom;
}

// Sizes come from the members because the parameters are already moved from; this relies on the
// order in which the members are declared.
RoutingGrid::RoutingGrid(std::vector<double> xs, std::vector<double> ys, double bendCost)
    : m_xs(std::move(xs)), m_ys(std::move(ys)), m_bendCost(bendCost), m_tolls(m_xs.size() * m_ys.size()),
      m_visits(m_tolls.size() * kHeadingCount) {}

float& RoutingGrid::stepToll(GridPoint from, Side heading) {
    // Both directions share the toll kept at the lesser point: (3, 2) leftwards and (2, 2)
    // rightwards both use (2, 2).
    return m_tolls[indexOf(std::min(from, from.stepped(heading)))].step[axisOf(heading)];
}

RoutingGrid::Path RoutingGrid::findPath(const std::vector<Gate>& sources, const std::vector<Gate>& targets,
                                        double haste) {
    // Search reads the first target in its constructor, so an empty list must be caught here.
    return targets.empty() ? Path{} : Search(*this, targets, haste).run(sources);
}

} // namespace qv::layout
