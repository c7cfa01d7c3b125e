#pragma once

// The layers that the members of a graph are drawn in, and how to get at the members near a place.

#include "toolkit/graph/QVQTree.h"

namespace qv {

class QVEDrawingLayerInfo;
class QVEGraphDisplay;

enum class Layer { Nodes, Edges, IntergraphEdges, GraphLabels, NodeLabels, EdgeLabels, IntergraphEdgeLabels };

/// From the bottom to the top.
inline constexpr std::array kAllLayers{
    Layer::Nodes,      Layer::Edges,      Layer::IntergraphEdges,     Layer::GraphLabels,
    Layer::NodeLabels, Layer::EdgeLabels, Layer::IntergraphEdgeLabels};

bool isShown(Layer layer, const QVEDrawingLayerInfo& layers);
/// The given switches, or ones that are all on.
const QVEDrawingLayerInfo& layersOrAll(const QVEDrawingLayerInfo* layers);

/// How far, in world units, the handles, arrowheads and hit tolerances of a member may reach beyond its geometry.
LONG decorationReach(double worldUnitsPerPixel, QVEGraphDisplay* display);
/// At least the members whose geometry, widened by the widest reach of the graph's members, meets the rectangle: all
/// of them when the graph has no quad tree.
QVQueryResult membersNear(const QVDGraph* graph, const QVRect& rect, double worldUnitsPerPixel);

} // namespace qv
