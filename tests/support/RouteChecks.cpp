/*
 * Judges routes by plain geometry. Both measures first flatten the graph and its nested child
 * graphs into one list of nodes and one of edges. Routes then become straight segments, which are
 * held against shrunken node boxes or against the segments of the other routes. Nothing is kept
 * between calls.
 */
#include "support/RouteChecks.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/layout/Geometry.h"

#include <vector>

namespace qv {
namespace {

/// A route counts as running along another when they share more than this length.
constexpr double kLongestSharedStretch = 2;

struct Shown {
    std::vector<const QVDNode*> nodes;
    std::vector<const QVDEdge*> edges;
};

// Nodes with a child graph are listed as well as their contents, so a route can be counted for
// crossing the outer node.
void collect(const QVDGraph& graph, Shown& shown) {
    for (const QVDEdge* edge : graph.edges())
        shown.edges.push_back(edge);
    for (const QVDEdge* edge : graph.intergraphEdges())
        shown.edges.push_back(edge);
    for (const QVDNode* node : graph.nodes()) {
        shown.nodes.push_back(node);
        if (const QVDGraph* const inner = node->childGraph())
            collect(*inner, shown);
    }
}

Shown shownIn(const QVDGraph& graph) {
    Shown shown;
    collect(graph, shown);
    return shown;
}

// The bottom goes in before the top, unlike RECT's order of left, top, right, bottom.
layout::Box boxOf(const QVDNode& node) {
    const QVRect box = node.box();
    return {double(box.left), double(box.bottom), double(box.right), double(box.top)};
}

// Starting at 1 gives n - 1 segments for n points, and none for an empty route.
std::vector<layout::Segment> segmentsOf(const QVDEdge& edge) {
    const std::vector<QVPoint> points = edge.points().toVector();
    std::vector<layout::Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.push_back(
            {{double(points[i - 1].x), double(points[i - 1].y)}, {double(points[i].x), double(points[i].y)}});
    return segments;
}

bool holdsEnd(const QVDNode& node, const QVDEdge& edge) {
    if (&node == edge.sourceNode() || &node == edge.targetNode())
        return true;
    // A route that ends inside the node's child graph has to cross the node's border, so that node
    // is no obstacle to it.
    const QVDGraph* const inner = node.childGraph();
    return inner && (inner->encloses(edge.sourceNode()) || inner->encloses(edge.targetNode()));
}

bool passesThrough(const QVDEdge& edge, const std::vector<const QVDNode*>& nodes) {
    const std::vector<layout::Segment> segments = segmentsOf(edge);
    for (const QVDNode* node : nodes) {
        if (holdsEnd(*node, edge))
            continue;
        // The box is shrunk so that a route along the border does not count. A node too small to
        // have an inside left is skipped.
        const layout::Box inside = boxOf(*node).grown(-1);
        for (const layout::Segment& segment : segments)
            if (inside.width() > 0 && inside.height() > 0 && segment.enters(inside))
                return true;
    }
    return false;
}

// Stretches are not added up: two separate overlaps of 1.5 do not count, one of 3 does.
bool runOnTopOfEachOther(const QVDEdge& a, const QVDEdge& b) {
    for (const layout::Segment& one : segmentsOf(a))
        for (const layout::Segment& other : segmentsOf(b))
            if (layout::sharedStretch(one, other) > kLongestSharedStretch)
                return true;
    return false;
}

} // namespace

// Counts a route once, however many nodes it crosses.
int routesThroughNodes(const QVDGraph& graph) {
    const Shown shown = shownIn(graph);
    int through = 0;
    for (const QVDEdge* edge : shown.edges)
        through += passesThrough(*edge, shown.nodes);
    return through;
}

int routesOnTopOfEachOther(const QVDGraph& graph) {
    const Shown shown = shownIn(graph);
    int pairs = 0;
    // With f below e, no route meets itself and each pair is seen once: 4 routes give 6 pairs.
    for (std::size_t e = 0; e < shown.edges.size(); ++e)
        for (std::size_t f = 0; f < e; ++f)
            pairs += runOnTopOfEachOther(*shown.edges[e], *shown.edges[f]);
    return pairs;
}

} // namespace qv
