/*
 * Turns numbered grid lines into real coordinates. Columns, rows and channels first get their
 * widths, and adding these up gives each line's middle. Nodes are centred on their two lines, and
 * the segments of the routes are spread around the middles of theirs. Routes come last, because
 * `routeOf` needs both the placed nodes and the coordinates that `placeTracks` leaves in
 * `m_coordinates`.
 */
#include "toolkit/layout/orthogonal/Compaction.h"

#include <array>

namespace qv::layout {
namespace {

constexpr double kNarrowestChannel = 2 * kNodeGap;
/// The room between a node and the nearest track of a channel: enough for an arrowhead.
constexpr double kChannelMargin = 0.75 * kNodeGap;

class Compaction {
public:
    Compaction(const std::vector<GridPoint>& cells, const std::vector<GridRoute>& routes, Drawing& drawing)
        : m_cells(cells), m_routes(routes), m_drawing(drawing) {
        for (const GridRoute& route : routes)
            m_coordinates.emplace_back(route.size() - 1);
    }

    void run(const std::vector<Bundle>& bundles) {
        measureLines(bundles);
        for (int v = 0; v < countOf(m_cells); ++v) {
            const GridPoint lines = linesThrough(m_cells[v]);
            m_drawing.nodes[v].center = {linesOf(false)[lines.x].middle, linesOf(true)[lines.y].middle};
        }
        for (const Bundle& bundle : bundles)
            placeTracks(bundle);
        for (int e = 0; e < countOf(m_routes); ++e)
            m_drawing.edges[e].route = routeOf(e);
    }

private:
    struct Line {
        double width = 0;
        double middle = 0;
    };

    // Horizontal lines have y coordinates as their middles, vertical ones x coordinates.
    std::vector<Line>& linesOf(bool horizontal) { return m_lines[horizontal ? 1 : 0]; }

    void measureLines(const std::vector<Bundle>& bundles) {
        const GridPoint counts = lineCounts(m_cells);
        linesOf(false).resize(counts.x);
        linesOf(true).resize(counts.y);
        const auto widen = [](Line& line, double width) { line.width = std::max(line.width, width); };
        for (int v = 0; v < countOf(m_cells); ++v) {
            widen(linesOf(false)[linesThrough(m_cells[v]).x], m_drawing.nodes[v].size.width);
            widen(linesOf(true)[linesThrough(m_cells[v]).y], m_drawing.nodes[v].size.height);
        }
        // Only channels widen for their tracks; elsewhere `placeTracks` squeezes the tracks
        // instead. A single track asks for 1.5 * kNodeGap, less than the narrowest channel, so
        // further tracks count only once their gaps add up to more than half of kNodeGap.
        for (const Bundle& bundle : bundles)
            if (isChannel(bundle.line))
                widen(linesOf(bundle.horizontal)[bundle.line], (bundle.trackCount - 1) * kEdgeGap + 2 * kChannelMargin);
        for (std::vector<Line>& lines : m_lines) {
            // Lines lie side by side from 0: widths of 40, 100 and 40 give the middles 20, 90 and
            // 160.
            double start = 0;
            for (int i = 0; i < countOf(lines); ++i) {
                widen(lines[i], isChannel(i) ? kNarrowestChannel : 0);
                lines[i].middle = start + lines[i].width / 2;
                start += lines[i].width;
            }
        }
    }

    /// Tracks move closer together until all fit the line and the side of every node at which one ends.
    void placeTracks(const Bundle& bundle) {
        const Line& line = linesOf(bundle.horizontal)[bundle.line];
        double room = line.width;
        const auto fit = [&](int node) {
            const Size size = m_drawing.nodes[node].size;
            // A horizontal segment ends at a node's left or right side, so there the height is the
            // limit.
            room = std::min(room, bundle.horizontal ? size.height : size.width);
        };
        for (const RouteSegment& segment : bundle.segments) {
            if (segment.index == 0)
                fit(m_drawing.edges[segment.edge].source);
            if (segment.index + 1 == countOf(m_coordinates[segment.edge]))
                fit(m_drawing.edges[segment.edge].target);
        }
        // Dividing by one more than the number of tracks keeps the outer ones at least one spacing
        // inside the room. With room 40 and 3 tracks the spacing is at most 10, which puts them at
        // -10, 0 and 10 from the middle.
        const double spacing = std::min(kEdgeGap, room / (bundle.trackCount + 1));
        for (const RouteSegment& segment : bundle.segments)
            m_coordinates[segment.edge][segment.index] =
                line.middle + spacing * (segment.track - (bundle.trackCount - 1) / 2.0);
    }

    /// Where the edge meets a node through a side, given the coordinate of its segment there.
    Point endOf(const Edge& edge, int node, Side side, double coordinate) const {
        if (edge.portAt(node))
            return m_drawing.anchor(edge, node);
        return projected({coordinate, coordinate}, m_drawing.nodes[node].box(), side);
    }

    Route routeOf(int e) {
        const Edge& edge = m_drawing.edges[e];
        const GridRoute& corners = m_routes[e];
        std::vector<double>& coordinates = m_coordinates[e];
        const Side firstSide = headingBetween(corners[0], corners[1]);
        // Looking back from the target gives the side on which the edge meets it, not the
        // direction of travel.
        const Side lastSide = headingBetween(corners.back(), corners[corners.size() - 2]);
        const Point first = endOf(edge, edge.source, firstSide, coordinates.front());
        const Point last = endOf(edge, edge.target, lastSide, coordinates.back());
        // The only segment is first and last at once, and its one coordinate cannot hold two ends
        // that are out of line.
        if (coordinates.size() == 1)
            return joinFacingSides(first, last, corners[0].stepped(firstSide), facesSideways(firstSide));
        // A port may lie off the track of its segment. The end segments take over the coordinates
        // of their ends, so that they stay straight and the corners computed below move with them.
        coordinates.front() = facesSideways(firstSide) ? first.y : first.x;
        coordinates.back() = facesSideways(lastSide) ? last.y : last.x;
        Route route{first};
        // Corner i joins segments i - 1 and i: the vertical one gives its x and the horizontal one
        // its y, which relies on neighbouring segments being perpendicular.
        for (int i = 1; i < countOf(coordinates); ++i) {
            const bool horizontal = corners[i].y == corners[i + 1].y;
            route.push_back(horizontal ? Point{coordinates[i - 1], coordinates[i]}
                                       : Point{coordinates[i], coordinates[i - 1]});
        }
        route.push_back(last);
        return route;
    }

    /// A straight edge, or one with a jog in the first channel when ports put its ends out of line.
    Route joinFacingSides(Point first, Point last, GridPoint channel, bool horizontal) {
        const double jog = horizontal ? linesOf(false)[channel.x].middle : linesOf(true)[channel.y].middle;
        Route route{first, horizontal ? Point{jog, first.y} : Point{first.x, jog},
                    horizontal ? Point{jog, last.y} : Point{last.x, jog}, last};
        // When the ends are in line, the jog has no length and all four points lie on one line.
        simplify(route);
        return route;
    }

    const std::vector<GridPoint>& m_cells;
    const std::vector<GridRoute>& m_routes;
    Drawing& m_drawing;
    std::array<std::vector<Line>, 2> m_lines;
    /// For each segment of each edge, its y when it is horizontal and else its x.
    std::vector<std::vector<double>> m_coordinates;
};

} // namespace

void drawGrid(const std::vector<GridPoint>& cells, const std::vector<GridRoute>& routes,
              const std::vector<Bundle>& bundles, Drawing& drawing) {
    Compaction(cells, routes, drawing).run(bundles);
}

} // namespace qv::layout
