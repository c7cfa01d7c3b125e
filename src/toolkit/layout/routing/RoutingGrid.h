#pragma once

#include "toolkit/layout/Drawing.h"

#include <cstdint>

namespace qv::layout {

/// A crossing of two grid lines, by their indices.
struct GridPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GridPoint&) const = default;
    auto operator<=>(const GridPoint&) const = default; // NOLINT(modernize-use-nullptr): the defaulted comparison
    GridPoint stepped(Side heading) const {
        const Point step = outward(heading);
        return {x + static_cast<int>(step.x), y + static_cast<int>(step.y)};
    }
};

/// The heading from one point to another on the same line.
Side headingBetween(GridPoint from, GridPoint to);

/// Horizontal and vertical lines with a toll on every step, and the search for the cheapest way along them.
class RoutingGrid {
public:
    /// A place where a path may begin or end: the grid point in front of a side of its node.
    struct Gate {
        GridPoint point;
        Side side = Side::Left;
        double cost = 0;
    };

    struct Path {
        std::vector<GridPoint> points; ///< Every point passed; empty when there is no way.
        Side firstSide = Side::Left;
        Side lastSide = Side::Left;
        int searchSteps = 0; ///< What finding it took.
    };

    /// The coordinates of the lines ascend. A step costs its length and its toll.
    RoutingGrid(std::vector<double> xs, std::vector<double> ys, double bendCost);

    const std::vector<double>& xs() const { return m_xs; }
    const std::vector<double>& ys() const { return m_ys; }
    Point position(GridPoint point) const { return {m_xs[point.x], m_ys[point.y]}; }

    /// The toll, in either direction, of the step from a point to its neighbour. Infinity closes the step.
    float& stepToll(GridPoint from, Side heading);
    /// The toll for running straight through a point along the heading's axis.
    float& passToll(GridPoint point, Side heading) { return m_tolls[indexOf(point)].pass[axisOf(heading)]; }

    /// The cheapest path between gates, by A*. With `haste` above 1 the search is faster and the path at most that
    /// many times as dear.
    Path findPath(const std::vector<Gate>& sources, const std::vector<Gate>& targets, double haste = 1);

private:
    struct Tolls {
        float step[2] = {};
        float pass[2] = {};
    };
    /// The best known way to a point with a heading; stale unless `search` is the current one.
    struct Visit {
        float cost = 0;
        int previous = kNone;
        int search = 0;
        bool closed = false;
    };
    class Search;

    static int axisOf(Side heading) { return facesSideways(heading) ? 0 : 1; }
    int indexOf(GridPoint point) const { return point.y * countOf(m_xs) + point.x; }

    std::vector<double> m_xs;
    std::vector<double> m_ys;
    double m_bendCost;
    std::vector<Tolls> m_tolls;
    std::vector<Visit> m_visits;
    int m_search = 0;
};

} // namespace qv::layout
