/*
 * Builds drawings from node indices and judges the boxes and routes that a layout gives them. The
 * builders set only the ends of each edge, so the route measures mean something only after a
 * layout has run; they work on the segments that segmentsOf cuts from a route.
 */
#pragma once

// Small drawings for the layout tests, and the measures that judge them.

#include "toolkit/layout/Layout.h"
#include "toolkit/layout/common/Random.h"

#include <gtest/gtest.h>

namespace qv::layout {

inline constexpr std::array kAllStyles{Style::Hierarchical, Style::Circular, Style::Symmetric, Style::Tree,
                                       Style::Orthogonal};

inline Drawing drawingOf(int nodeCount, const std::vector<std::pair<int, int>>& edges) {
    Drawing drawing;
    drawing.nodes.resize(nodeCount);
    for (const auto& [source, target] : edges)
        drawing.edges.push_back({source, target});
    return drawing;
}

/// A random tree with some further edges, which may be loops or parallel.
inline Drawing randomDrawing(Random& random, int nodeCount, int furtherEdges) {
    Drawing drawing = drawingOf(nodeCount, {});
    // Each node hangs from a random earlier one, so these edges join all nodes without a cycle;
    // node 1 can only hang from node 0.
    for (int v = 1; v < nodeCount; ++v)
        drawing.edges.push_back({random.below(v), v});
    for (int e = 0; e < furtherEdges; ++e)
        drawing.edges.push_back({random.below(nodeCount), random.below(nodeCount)});
    return drawing;
}

// A route of n points gives n - 1 segments. An empty or one-point route gives none, so it enters
// no box and counts as orthogonal.
inline std::vector<Segment> segmentsOf(const Route& route) {
    std::vector<Segment> segments;
    for (int i = 1; i < countOf(route); ++i)
        segments.push_back({route[i - 1], route[i]});
    return segments;
}

inline bool enters(const Route& route, const Box& box) {
    const std::vector<Segment> segments = segmentsOf(route);
    // The box shrinks by half a unit first, so running along its border is not entering.
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) { return s.enters(box.grown(-0.5)); });
}

inline bool isOrthogonal(const Route& route) {
    const std::vector<Segment> segments = segmentsOf(route);
    return std::all_of(segments.begin(), segments.end(),
                       [](const Segment& s) { return std::min(s.bounds().width(), s.bounds().height()) < 1e-6; });
}

/// The pairs of edges that touch, or lie on each other.
inline int countMeetings(const Drawing& drawing) {
    int meetings = 0;
    // Each meeting pair of segments adds one, so two edges can add more than 1.
    for (int e = 0; e < countOf(drawing.edges); ++e)
        for (int f = 0; f < e; ++f)
            for (const Segment& a : segmentsOf(drawing.edges[e].route))
                for (const Segment& b : segmentsOf(drawing.edges[f].route))
                    meetings += a.meets(b);
    return meetings;
}

// A failed ASSERT leaves only this helper, at the first overlap; the calling test goes on.
inline void expectNoOverlaps(const Drawing& drawing) {
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        for (int w = 0; w < v; ++w)
            ASSERT_FALSE(drawing.nodes[v].box().overlaps(drawing.nodes[w].box())) << v << " and " << w;
}

inline void expectEdgesAvoidNodes(const Drawing& drawing) {
    for (const Edge& edge : drawing.edges)
        for (int v = 0; v < countOf(drawing.nodes); ++v)
            ASSERT_TRUE(v == edge.source || v == edge.target || !enters(edge.route, drawing.nodes[v].box()))
                << edge.source << " -> " << edge.target << " runs through " << v;
}

} // namespace qv::layout
