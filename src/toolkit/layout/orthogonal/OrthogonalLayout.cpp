/*
 * Lays out a drawing in a fixed order: nodes get cells, edges get routes over the grid, and only
 * then do nodes grow, because the routes tell how many edges end on each side. Cells and routes
 * are in grid units, so they stay valid while sizes change, and the last step draws them with the
 * grown sizes.
 */
#include "toolkit/layout/orthogonal/OrthogonalLayout.h"

#include "toolkit/layout/orthogonal/Compaction.h"
#include "toolkit/layout/orthogonal/GridPlacement.h"

#include <array>

namespace qv::layout {
namespace {

using SideCounts = std::array<int, kAllSides.size()>;

/// The factor by which a side must grow for the edges that end on it or on the side across.
double growthFor(double side, const SideCounts& ends, Side which) {
    // Opposite sides are equally long, so the busier one decides: three edges on top and one below
    // ask for a width of three edge gaps, capped at the standard size. One edge asks for nothing,
    // and the factor stays at least 1, so no node shrinks.
    const int busier = std::max(ends[static_cast<int>(which)], ends[static_cast<int>(opposite(which))]);
    const double needed = busier > 1 ? std::min(busier * kEdgeGap, kStandardNodeSize) : 0;
    return std::max(1.0, needed / std::max(side, 1.0));
}

/// Grows the nodes that are too small for their edges; ports keep their places on the sides.
void growNodes(Drawing& drawing, const std::vector<GridRoute>& routes) {
    std::vector<SideCounts> ends(drawing.nodes.size());
    for (int e = 0; e < countOf(routes); ++e) {
        const GridRoute& route = routes[e];
        ++ends[drawing.edges[e].source][static_cast<int>(headingBetween(route[0], route[1]))];
        // Read backwards from the end, so that the heading points away from the target as the
        // other does from the source.
        ++ends[drawing.edges[e].target][static_cast<int>(headingBetween(route.back(), route[route.size() - 2]))];
    }
    std::vector<Point> factors;
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        Size& size = drawing.nodes[v].size;
        Point factor{growthFor(size.width, ends[v], Side::Top), growthFor(size.height, ends[v], Side::Left)};
        if (drawing.nodes[v].keepsAspectRatio)
            factor.x = factor.y = std::max(factor.x, factor.y);
        size = {size.width * factor.x, size.height * factor.y};
        factors.push_back(factor);
    }
    const auto scale = [](std::optional<Port>& port, Point factor) {
        if (port)
            port->offset = {port->offset.x * factor.x, port->offset.y * factor.y};
    };
    for (Edge& edge : drawing.edges) {
        scale(edge.sourcePort, factors[edge.source]);
        scale(edge.targetPort, factors[edge.target]);
    }
}

} // namespace

void layOutOrthogonal(Drawing& drawing, Pass pass) {
    const std::vector<GridPoint> cells = placeOnGrid(drawing, pass);
    const std::vector<GridRoute> routes = routeOnGrid(drawing, cells, pass);
    growNodes(drawing, routes);
    drawGrid(cells, routes, assignTracks(routes), drawing);
}

} // namespace qv::layout
