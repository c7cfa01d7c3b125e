/*
 * Decides which layers are shown and fetches the members near a rectangle, widening it enough that
 * nothing drawn outside its geometry is missed. The result is a set of candidates, so callers
 * still have to test each member exactly.
 */
#include "views/Layers.h"

#include "display/QVEDrawingLayerInfo.h"
#include "display/QVERectTracker.h"
#include "toolkit/graph/QVDGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

bool isShown(Layer layer, const QVEDrawingLayerInfo& layers) {
    switch (layer) {
    case Layer::Nodes: return layers.showNodes();
    case Layer::Edges: return layers.showEdges();
    case Layer::IntergraphEdges: return layers.showIntergraphEdges();
    case Layer::GraphLabels: return layers.showGraphLabels();
    case Layer::NodeLabels: return layers.showNodeLabels();
    case Layer::EdgeLabels: return layers.showEdgeLabels();
    case Layer::IntergraphEdgeLabels: return layers.showIntergraphEdgeLabels();
    }
    // Reached only for a value outside the enumeration.
    return false;
}

const QVEDrawingLayerInfo& layersOrAll(const QVEDrawingLayerInfo* layers) {
    // Static, so that callers can keep the returned reference; `MemberCollector` and
    // `MemberFinder` do.
    static const QVEDrawingLayerInfo all;
    return layers ? *layers : all;
}

LONG decorationReach(double worldUnitsPerPixel, QVEGraphDisplay* display) {
    // Enough for the widest pen and arrowhead that an inspector offers.
    constexpr LONG arrowHeadReach = 12;
    const double pixels = 2.0 * QVERectTracker({}, display).handleSize + 3;
    // The handle part is in pixels and scales with the zoom, while the arrowhead part is in world
    // units. With a handle size of 5 and 2 world units per pixel, this is 13 * 2 + 12 + 1 = 39.
    return truncateToLong(pixels * worldUnitsPerPixel + arrowHeadReach + 1);
}

QVQueryResult membersNear(const QVDGraph* graph, const QVRect& rect, double worldUnitsPerPixel) {
    constexpr LONG far = std::numeric_limits<LONG>::max();
    if (!graph)
        return {};
    if (!graph->qTree())
        return graph->query(rect.inflated(far));
    // A reach counts in pixels or in world units, whichever is more.
    const double scale = std::max(worldUnitsPerPixel, 1.0);
    // Rounded up so that a fraction does not lose a member at the edge: a reach of 3 at a scale of
    // 1.5 widens the rectangle by 5.
    return graph->query(rect.inflated(truncateToLong(std::ceil(graph->widestReach() * scale))));
}

} // namespace qv
