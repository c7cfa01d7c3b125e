/*
 * Runs the phases of a layered drawing, each reading what the one before left in the drawing or
 * the layered graph. Levels come first, because the side on which an edge meets a node is read off
 * them. Nodes are then turned over and widened before the layered graph copies their widths and
 * port offsets. Ordering, placement and routing work on that graph.
 */
#include "toolkit/layout/hierarchical/HierarchicalLayout.h"

#include "toolkit/layout/hierarchical/LayerRouting.h"
#include "toolkit/layout/hierarchical/Ordering.h"
#include "toolkit/layout/hierarchical/Placement.h"
#include "toolkit/layout/hierarchical/Ranking.h"

namespace qv::layout {
namespace {

template <class Change>
void changePorts(Drawing& drawing, int v, const std::vector<int>& incident, Change change) {
    for (const int e : incident) {
        Edge& edge = drawing.edges[e];
        if (std::optional<Port>& port = edge.source == v ? edge.sourcePort : edge.targetPort)
            change(*port, sideTowards(drawing, edge, v));
    }
}

/// Turns the node upside down when more of its ports face away from their edges than towards them.
void invertIfBetter(Drawing& drawing, int v, const std::vector<int>& incident) {
    int facingAway = 0;
    changePorts(drawing, v, incident, [&](const Port& port, Side towards) {
        // Sideways ports count zero. Two ports facing away and one facing its edge give 1, so the
        // node turns; a tie leaves it upright.
        facingAway += (port.side == opposite(towards)) - (port.side == towards);
    });
    drawing.nodes[v].inverted = facingAway > 0;
    if (facingAway <= 0)
        return;
    changePorts(drawing, v, incident, [](Port& port, Side) {
        if (!facesSideways(port.side))
            port = {{port.offset.x, -port.offset.y}, opposite(port.side)};
    });
}

/// Widens the node until the edges on its busier side are the usual distance apart.
void stretch(Drawing& drawing, int v, const std::vector<int>& incident) {
    const auto above = static_cast<int>(std::count_if(incident.begin(), incident.end(), [&](int e) {
        return sideTowards(drawing, drawing.edges[e], v) == Side::Top;
    }));
    Node& node = drawing.nodes[v];
    // Three edges above and two below need three gaps, besides the offset kept free at both sides.
    const double needed = std::max(above, countOf(incident) - above) * kEdgeGap + 2 * node.sideOffset;
    const double width = std::max({node.size.width, node.minStretchedWidth, needed});
    // The floor of 1 avoids a division by zero. Ports keep their relative place: from width 100 to
    // 150, an offset of 20 becomes 30.
    const double factor = width / std::max(node.size.width, 1.0);
    node.size.width = width;
    changePorts(drawing, v, incident, [&](Port& port, Side) { port.offset.x *= factor; });
}

void shapeNodes(Drawing& drawing) {
    const auto incident = drawing.incidentEdges();
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        if (drawing.nodes[v].invertible)
            invertIfBetter(drawing, v, incident[v]);
        if (drawing.nodes[v].stretchable)
            stretch(drawing, v, incident[v]);
    }
}

} // namespace

void layOutHierarchy(Drawing& drawing, Pass pass) {
    assignLevels(drawing, pass);
    shapeNodes(drawing);
    LayeredGraph graph(drawing);
    orderLayers(graph, drawing, pass);
    placeVertices(graph, pass);
    drawLayers(graph, drawing);
}

} // namespace qv::layout
