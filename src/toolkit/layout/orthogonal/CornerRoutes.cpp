/*
 * Finds a cheap route between two sets of gates by trying a few fixed shapes instead of walking
 * the grid. `find` goes through the pairs of gates, `shapesBetween` proposes corners for a pair,
 * and `costOf` prices or rejects each proposal. Proposals may run into nodes, since making them
 * looks only at the first and last line; `costOf` has to catch the rest. The lookups are binary
 * searches in the node lists that the constructor sorts.
 */
#include "toolkit/layout/orthogonal/CornerRoutes.h"

#include <algorithm>
#include <initializer_list>

namespace qv::layout {
namespace {

bool runsSideways(GridPoint from, GridPoint to) {
    return from.y == to.y;
}

/// A point given by its coordinate along the lines of an axis and its coordinate across them.
GridPoint pointAt(bool sideways, int along, int across) {
    return sideways ? GridPoint{along, across} : GridPoint{across, along};
}

int alongOf(GridPoint point, bool sideways) {
    return sideways ? point.x : point.y;
}

using Turns = ShortList<int, 3>;

/// Where a route may turn off a line: between two coordinates, as near as it can to `wanted`, and on the lines next to
/// that one in case a node stands on it.
Turns turnsBetween(int first, int last, int wanted) {
    const int low = std::min(first, last);
    const int high = std::max(first, last);
    // Between 2 and 5, a wanted 7 gives 5 and then 4, while 6 is dropped. The nearest comes first,
    // which decides between routes of equal cost.
    const int nearest = std::clamp(wanted, low, high);
    Turns turns;
    for (const int turn : {nearest, nearest - 1, nearest + 1})
        if (turn >= low && turn <= high)
            turns.push_back(turn);
    return turns;
}

// Points of a shape may coincide, as when both gates are the same point. Whoever takes the heading
// from one point of the path to the next needs them to differ.
std::vector<GridPoint> withoutRepeats(const CornerRoutes::Shape& shape) {
    std::vector<GridPoint> points(shape.begin(), shape.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace

CornerRoutes::CornerRoutes(const std::vector<GridPoint>& nodes, GridPoint counts, double bendCost)
    : m_counts(counts), m_bendCost(bendCost), m_onRows(counts.y), m_onColumns(counts.x) {
    // Nodes must lie within the counts, because their coordinates serve as indices here.
    for (const GridPoint node : nodes) {
        m_onRows[node.y].push_back(node.x);
        m_onColumns[node.x].push_back(node.y);
    }
    for (NodesOnLines* lines : {&m_onRows, &m_onColumns})
        for (std::vector<int>& line : *lines)
            std::sort(line.begin(), line.end());
}

// Both ends count as part of the stretch, and they must share a line. With nodes at 3 and 7 on it,
// 4 to 6 is free but 4 to 7 is not.
bool CornerRoutes::isFree(GridPoint from, GridPoint to) const {
    const bool sideways = runsSideways(from, to);
    const int low = std::min(alongOf(from, sideways), alongOf(to, sideways));
    const int high = std::max(alongOf(from, sideways), alongOf(to, sideways));
    const int across = sideways ? from.y : from.x;
    // Shapes can leave the grid, so this must come before `across` is used as an index.
    if (low < 0 || high >= (sideways ? m_counts.x : m_counts.y) || across < 0 ||
        across >= (sideways ? m_counts.y : m_counts.x))
        return false;
    const std::vector<int>& nodes = (sideways ? m_onRows : m_onColumns)[across];
    const auto first = std::lower_bound(nodes.begin(), nodes.end(), low);
    return first == nodes.end() || *first > high;
}

// With nodes at 3 and 9, a start at 5 reaches 8 one way and 4 the other. A node at the start
// itself does not count. The start must lie on the grid, as its line is looked up unchecked.
int CornerRoutes::reach(GridPoint from, Side heading) const {
    const bool sideways = facesSideways(heading);
    const std::vector<int>& nodes = sideways ? m_onRows[from.y] : m_onColumns[from.x];
    const int at = alongOf(from, sideways);
    if (heading == Side::Right || heading == Side::Bottom) {
        const auto next = std::upper_bound(nodes.begin(), nodes.end(), at);
        return next == nodes.end() ? (sideways ? m_counts.x : m_counts.y) - 1 : *next - 1;
    }
    const auto next = std::lower_bound(nodes.begin(), nodes.end(), at);
    return next == nodes.begin() ? 0 : *std::prev(next) + 1;
}

// Leaving the gate in another direction than its side is a bend too. With a bend cost of 4 and
// free gates, going right from (2, 1) to (6, 1) and down to (6, 5), into a gate on the top side,
// costs 4 + 4 + 4 = 12.
std::optional<double> CornerRoutes::costOf(std::span<const GridPoint> corners, const RoutingGrid::Gate& source,
                                           const RoutingGrid::Gate& target) const {
    double cost = source.cost + target.cost;
    Side heading = source.side;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const GridPoint from = corners[i];
        const GridPoint to = corners[i + 1];
        // A segment without length has no heading, and so it must not count as a bend.
        if (from == to)
            continue;
        if ((from.x != to.x && from.y != to.y) || !isFree(from, to))
            return std::nullopt;
        const Side next = headingBetween(from, to);
        if (next == opposite(heading))
            return std::nullopt;
        cost += (next == heading ? 0 : m_bendCost) + std::abs(to.x - from.x) + std::abs(to.y - from.y);
        heading = next;
    }
    // The gate's side points away from the target, so a route enters against it. One that arrives
    // heading along that side would have to turn back.
    const Side last = opposite(target.side);
    if (heading == opposite(last))
        return std::nullopt;
    return cost + (heading == last ? 0 : m_bendCost);
}

/// The routes of one to four segments that leave the source along its side and enter the target along its own, each
/// turning as near to halfway as the nodes on its first and last line allow.
CornerRoutes::Shapes CornerRoutes::shapesBetween(const RoutingGrid::Gate& source,
                                                 const RoutingGrid::Gate& target) const {
    const GridPoint from = source.point;
    const GridPoint to = target.point;
    const bool sideways = facesSideways(source.side);
    const bool endsSideways = facesSideways(target.side);
    const auto across = [](GridPoint point, bool onRow) { return onRow ? point.y : point.x; };
    const auto halfway = [&](bool onRow) { return (alongOf(from, onRow) + alongOf(to, onRow)) / 2; };
    // A route turns off its first line within the source's reach, and onto its last line within the target's.
    const int firstLow = std::min(alongOf(from, sideways), reach(from, source.side));
    const int firstHigh = std::max(alongOf(from, sideways), reach(from, source.side));
    const int lastLow = std::min(alongOf(to, endsSideways), reach(to, target.side));
    const int lastHigh = std::max(alongOf(to, endsSideways), reach(to, target.side));
    Shapes shapes;
    // On parallel lines the connecting segment must start within one reach and end within the
    // other, so the turn comes from their overlap. If that is 2 to 8 and the gates are at 2 and 8,
    // the turns tried are 5, 4 and 6. Without an overlap only the straight shape remains, which
    // `costOf` rejects unless the gates are in line.
    if (sideways == endsSideways) {
        shapes.push_back({from, to});
        if (std::max(firstLow, lastLow) <= std::min(firstHigh, lastHigh))
            for (const int turn :
                 turnsBetween(std::max(firstLow, lastLow), std::min(firstHigh, lastHigh), halfway(sideways)))
                shapes.push_back({from, pointAt(sideways, turn, across(from, sideways)),
                                  pointAt(sideways, turn, across(to, sideways)), to});
        return shapes;
    }
    // The single corner is where the two lines cross. With up to 3 * 3 shapes of four segments it
    // makes the 10 that `Shapes` has room for, so more turns would need a larger capacity.
    shapes.push_back({from, pointAt(sideways, alongOf(to, sideways), across(from, sideways)), to});
    for (const int first : turnsBetween(firstLow, firstHigh, halfway(sideways)))
        for (const int last : turnsBetween(lastLow, lastHigh, halfway(endsSideways)))
            shapes.push_back({from, pointAt(sideways, first, across(from, sideways)), pointAt(sideways, first, last),
                              pointAt(endsSideways, last, across(to, endsSideways)), to});
    return shapes;
}

std::optional<CornerRoutes::Candidate> CornerRoutes::bestBetween(const RoutingGrid::Gate& source,
                                                                 const RoutingGrid::Gate& target) const {
    std::optional<Candidate> best;
    // On equal cost the earlier shape stays, so the order in which shapes are proposed matters.
    for (const Shape& corners : shapesBetween(source, target))
        if (const std::optional<double> cost = costOf(corners, source, target); cost && (!best || *cost < best->cost))
            best = Candidate{*cost, {withoutRepeats(corners), source.side, target.side, 0}};
    return best;
}

std::optional<RoutingGrid::Path> CornerRoutes::find(const std::vector<RoutingGrid::Gate>& sources,
                                                    const std::vector<RoutingGrid::Gate>& targets) const {
    std::optional<Candidate> best;
    for (const RoutingGrid::Gate& source : sources) {
        for (const RoutingGrid::Gate& target : targets) {
            // No route between the two is cheaper than their distance.
            const double least = source.cost + target.cost + std::abs(source.point.x - target.point.x) +
                                 std::abs(source.point.y - target.point.y);
            // Equality is enough to skip the pair, since only a strictly cheaper candidate
            // replaces the best.
            if (best && least >= best->cost)
                continue;
            if (std::optional<Candidate> candidate = bestBetween(source, target);
                candidate && (!best || candidate->cost < best->cost))
                best = std::move(candidate);
        }
    }
    return best ? std::optional(std::move(best->path)) : std::nullopt;
}

} // namespace qv::layout
