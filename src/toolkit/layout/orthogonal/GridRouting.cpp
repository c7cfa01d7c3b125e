#include "toolkit/layout/orthogonal/GridRouting.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/orthogonal/CornerRoutes.h"

#include <array>
#include <limits>

namespace qv::layout {
namespace {

/// Costs, against 1 for each step, which is half a cell.
constexpr double kBendCost = 4;
constexpr float kCrossingToll = 6;
/// For each earlier route on a step: a channel widens for its routes, but a node's side does not.
constexpr float kSharedChannelToll = 0.3F;
constexpr float kSharedRowToll = 1;
constexpr float kSharedSideToll = 1.5F;

constexpr double kRoutingSteps = 1.5e6;
constexpr int kMostRounds = 3;
/// All searches of a round together should take no more steps than this many times the budget.
constexpr int kSearchAllowance = 2;
/// Tolls cut down below this part of their weight no longer steer the routes, which then take the fewest corners.
constexpr float kLeastCare = 0.01F;
constexpr double kHasteChange = 1.05;
constexpr double kMostHaste = 20;

std::vector<double> evenLines(int count) {
    const std::vector<int> lines = indices(count);
    return {lines.begin(), lines.end()};
}

class GridRouting {
public:
    GridRouting(const Drawing& drawing, const std::vector<GridPoint>& cells)
        : m_drawing(drawing), m_cells(cells), m_counts(lineCounts(cells)), m_paths(drawing.edges.size()),
          m_sideUse(cells.size()) {}

    /// Routes the short edges first, then each edge again in the light of all the others.
    std::vector<GridRoute> run(std::int64_t budget) {
        const std::vector<int> order = indicesBy(countOf(m_paths), [&](int e) { return spanOf(e); });
        std::int64_t stepsPerRound = 0;
        for (const int e : order)
            stepsPerRound += static_cast<std::int64_t>(spanOf(e) + 2) * (spanOf(e) + 2);
        // Tolls widen the search. A graph that cannot afford them has theirs cut down.
        m_care =
            static_cast<float>(std::min(1.0, static_cast<double>(budget) / static_cast<double>(4 * stepsPerRound + 1)));
        m_stepsPerSearch = kSearchAllowance * budget / (countOf(order) + 1);
        if (m_care < kLeastCare)
            m_corners.emplace(nodePoints(), m_counts, kBendCost);
        for (int round = affordable(budget, 8 * stepsPerRound, 1, kMostRounds); round > 0; --round)
            for (const int e : order)
                reroute(e);
        std::vector<GridRoute> routes;
        routes.reserve(m_paths.size());
        for (int e = 0; e < countOf(m_paths); ++e)
            routes.push_back(cornersOf(pointsOf(e)));
        return routes;
    }

private:
    /// The grid with the nodes closed, made when a search first needs it.
    RoutingGrid& grid() {
        if (!m_grid) {
            m_grid.emplace(evenLines(m_counts.x), evenLines(m_counts.y), kBendCost);
            for (const GridPoint cell : m_cells)
                for (const Side side : kAllSides)
                    m_grid->stepToll(linesThrough(cell), side) = std::numeric_limits<float>::infinity();
        }
        return *m_grid;
    }

    int spanOf(int e) const {
        const GridPoint a = m_cells[m_drawing.edges[e].source];
        const GridPoint b = m_cells[m_drawing.edges[e].target];
        return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    }

    std::vector<GridPoint> nodePoints() const {
        std::vector<GridPoint> points;
        points.reserve(m_cells.size());
        for (const GridPoint cell : m_cells)
            points.push_back(linesThrough(cell));
        return points;
    }

    int& sideUse(int node, Side side) { return m_sideUse[node][static_cast<int>(side)]; }

    std::vector<RoutingGrid::Gate> gatesOf(const Edge& edge, int end) {
        std::vector<RoutingGrid::Gate> gates;
        const std::optional<Port>& port = edge.portAt(end);
        for (const Side side : kAllSides)
            if (!port || port->side == side)
                gates.push_back({linesThrough(m_cells[end]).stepped(side), side,
                                 kSharedSideToll * static_cast<float>(sideUse(end, side))});
        return gates;
    }

    void reroute(int e) {
        const Edge& edge = m_drawing.edges[e];
        if (!m_paths[e].points.empty())
            occupy(e, -1);
        const std::vector<RoutingGrid::Gate> sources = gatesOf(edge, edge.source);
        const std::vector<RoutingGrid::Gate> targets = gatesOf(edge, edge.target);
        std::optional<RoutingGrid::Path> path = m_corners ? m_corners->find(sources, targets) : std::nullopt;
        m_paths[e] = path ? std::move(*path) : searchOnGrid(sources, targets);
        occupy(e, 1);
    }

    /// The search step by step, as fast as the steps that it may take require.
    RoutingGrid::Path searchOnGrid(const std::vector<RoutingGrid::Gate>& sources,
                                   const std::vector<RoutingGrid::Gate>& targets) {
        RoutingGrid::Path path = grid().findPath(sources, targets, m_haste);
        const bool overspent = path.searchSteps > m_stepsPerSearch;
        m_haste = std::clamp(overspent ? m_haste * kHasteChange : m_haste / kHasteChange, 1.0, kMostHaste);
        return path;
    }

    GridRoute pointsOf(int e) const {
        GridRoute points{linesThrough(m_cells[m_drawing.edges[e].source])};
        points.insert(points.end(), m_paths[e].points.begin(), m_paths[e].points.end());
        points.push_back(linesThrough(m_cells[m_drawing.edges[e].target]));
        return points;
    }

    /// Raises the tolls along an edge's path, or with -1 takes that back. Tolls too small to steer are left out.
    void occupy(int e, int sign) {
        sideUse(m_drawing.edges[e].source, m_paths[e].firstSide) += sign;
        sideUse(m_drawing.edges[e].target, m_paths[e].lastSide) += sign;
        if (m_corners)
            return;
        const float share = m_care * static_cast<float>(sign);
        const GridRoute points = pointsOf(e);
        for (int i = 1; i + 1 < countOf(points); ++i) {
            const Side heading = headingBetween(points[i], points[i + 1]);
            const bool sideways = facesSideways(heading);
            const bool inChannel = isChannel(sideways ? points[i].y : points[i].x);
            grid().stepToll(points[i], heading) += share * (inChannel ? kSharedChannelToll : kSharedRowToll);
            if (heading == headingBetween(points[i - 1], points[i]))
                grid().passToll(points[i], sideways ? Side::Top : Side::Left) += share * kCrossingToll;
        }
    }

    static GridRoute cornersOf(const GridRoute& points) {
        GridRoute corners{points.front()};
        for (int i = 1; i + 1 < countOf(points); ++i)
            if (headingBetween(points[i - 1], points[i]) != headingBetween(points[i], points[i + 1]))
                corners.push_back(points[i]);
        corners.push_back(points.back());
        return corners;
    }

    const Drawing& m_drawing;
    const std::vector<GridPoint>& m_cells;
    GridPoint m_counts;
    std::optional<RoutingGrid> m_grid;
    /// Set when the tolls are too small to steer the routes.
    std::optional<CornerRoutes> m_corners;
    std::vector<RoutingGrid::Path> m_paths;
    std::vector<std::array<int, kAllSides.size()>> m_sideUse;
    float m_care = 1;
    double m_haste = 1;
    std::int64_t m_stepsPerSearch = 0;
};

} // namespace

GridPoint lineCounts(const std::vector<GridPoint>& cells) {
    GridPoint last;
    for (const GridPoint cell : cells)
        last = {std::max(last.x, cell.x), std::max(last.y, cell.y)};
    return linesThrough({last.x + 1, last.y + 1});
}

std::vector<GridRoute> routeOnGrid(const Drawing& drawing, const std::vector<GridPoint>& cells, Pass pass) {
    return GridRouting(drawing, cells).run(pass.budget(kRoutingSteps));
}

} // namespace qv::layout
