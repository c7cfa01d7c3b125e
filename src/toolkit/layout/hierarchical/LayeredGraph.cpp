/*
 * Builds the layered graph from a leveled drawing. Nodes are added first, so a node's index is
 * also its vertex index and any later vertex is a waypoint. Edges are then split into chains whose
 * links join adjacent layers, and each link is entered at both of its vertices. Edges left without
 * a chain are those that would exceed the limit on waypoints.
 */
#include "toolkit/layout/hierarchical/LayeredGraph.h"

#include "toolkit/layout/common/Indices.h"

namespace qv::layout {
namespace {

constexpr int kMostWaypoints = 250'000;

/// The x at which the edge's present route has covered a fraction of its rise or fall.
double presentX(const Drawing& drawing, const Edge& edge, double fraction) {
    const Point from = drawing.nodes[edge.source].center;
    const Point onLine = from + (drawing.nodes[edge.target].center - from) * fraction;
    for (int i = 1; i < countOf(edge.route); ++i) {
        const Point a = edge.route[i - 1];
        const Point b = edge.route[i];
        // The half-open test never picks a horizontal segment, so the division is sound. At height
        // 25, a segment from (10, 0) to (30, 50) gives x = 20.
        if ((a.y < onLine.y) != (b.y < onLine.y))
            return std::lerp(a.x, b.x, (onLine.y - a.y) / (b.y - a.y));
    }
    return onLine.x;
}

} // namespace

LayeredGraph::LayeredGraph(const Drawing& drawing) : nodeCount(countOf(drawing.nodes)), chains(drawing.edges.size()) {
    for (const Node& node : drawing.nodes)
        addVertex(node.level, node.center.x, node.size.width);
    const auto span = [&](int e) {
        return std::abs(vertices[drawing.edges[e].source].layer - vertices[drawing.edges[e].target].layer);
    };
    // Edges spanning at most one level get a chain whatever the count. With 249,990 waypoints
    // present, a span of 10 still fits and one of 11 does not.
    for (const int e : indicesBy(countOf(drawing.edges), span))
        if (span(e) <= 1 || countOf(vertices) - nodeCount + span(e) <= kMostWaypoints)
            addChain(drawing, e);
}

double LayeredGraph::separation(int left, int right) const {
    const double gap = isWaypoint(left) && isWaypoint(right) ? kEdgeGap : kNodeGap;
    return (vertices[left].width + vertices[right].width) / 2 + gap;
}

void LayeredGraph::renumber(int layer) {
    for (int i = 0; i < countOf(layers[layer]); ++i)
        vertices[layers[layer][i]].position = i;
}

int LayeredGraph::addVertex(int layer, double x, double width) {
    if (layer >= countOf(layers))
        layers.resize(layer + 1);
    vertices.push_back({layer, countOf(layers[layer]), x, width});
    layers[layer].push_back(countOf(vertices) - 1);
    return layers[layer].back();
}

void LayeredGraph::addChain(const Drawing& drawing, int edgeIndex) {
    const Edge& edge = drawing.edges[edgeIndex];
    const int first = vertices[edge.source].layer;
    // Layers count downwards, so a positive value means that the target is lower. From layer 2 to
    // 5 it is 3, with waypoints on layers 3 and 4.
    const int rise = vertices[edge.target].layer - first;
    std::vector<int>& chain = chains[edgeIndex];
    chain.push_back(edge.source);
    // Needs nodes to start at layer 1, or this index would be negative.
    if (rise == 0)
        chain.push_back(addVertex(first - 1, std::midpoint(vertices[edge.source].x, vertices[edge.target].x), 0));
    for (int step = 1; step < std::abs(rise); ++step) {
        const double x = presentX(drawing, edge, static_cast<double>(step) / std::abs(rise));
        chain.push_back(addVertex(rise > 0 ? first + step : first - step, x, 0));
    }
    chain.push_back(edge.target);
    const auto offset = [&](int v) { return isWaypoint(v) ? 0 : edge.portAt(v).value_or(Port{}).offset.x; };
    for (int i = 1; i < countOf(chain); ++i)
        link(chain[i - 1], offset(chain[i - 1]), chain[i], offset(chain[i]));
}

void LayeredGraph::link(int a, double offsetA, int b, double offsetB) {
    const bool downward = vertices[a].layer < vertices[b].layer;
    const auto atA = static_cast<float>(offsetA);
    const auto atB = static_cast<float>(offsetB);
    (downward ? vertices[a].below : vertices[a].above).push_back({b, atB, atA});
    (downward ? vertices[b].above : vertices[b].below).push_back({a, atA, atB});
    // Counted once, though stored at both ends.
    ++linkCount;
}

} // namespace qv::layout
