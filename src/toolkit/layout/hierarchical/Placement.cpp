#include "toolkit/layout/hierarchical/Placement.h"

#include "toolkit/layout/hierarchical/Alignment.h"
#include "toolkit/layout/hierarchical/NetworkSimplex.h"

namespace qv::layout {
namespace {

/// The optimal placement takes about the square of the graph's size in steps.
constexpr double kSimplexSteps = 1.2e7;
constexpr int kCenteringRounds = 2;

/// By the number of waypoints among a link's ends: a kink in the middle of a long edge is the ugliest.
constexpr int kStraightnessWeights[] = {1, 2, 8};

/// The placement with the least weighted horizontal run of all links.
void placeOptimally(LayeredGraph& graph, std::int64_t budget) {
    ArcSystem system(countOf(graph.vertices));
    for (const std::vector<int>& layer : graph.layers)
        for (int i = 1; i < countOf(layer); ++i)
            system.require({layer[i - 1], layer[i], std::llround(graph.separation(layer[i - 1], layer[i])), 0});
    for (int v = 0; v < countOf(graph.vertices); ++v)
        for (const LayeredGraph::Link& link : graph.vertices[v].below)
            system.attract(v, link.vertex, std::llround(link.nearOffset - link.farOffset),
                           kStraightnessWeights[graph.isWaypoint(v) + graph.isWaypoint(link.vertex)]);
    const std::vector<std::int64_t> x = system.solve(budget);
    for (int v = 0; v < countOf(graph.vertices); ++v)
        graph.vertices[v].x = static_cast<double>(x[v]);
}

/// Anywhere between its two median neighbours a node's edges are equally long; the middle of them looks best.
void centerNode(LayeredGraph& graph, int v) {
    LayeredGraph::Vertex& vertex = graph.vertices[v];
    std::vector<double> pulls;
    for (const Side side : {Side::Top, Side::Bottom})
        for (const LayeredGraph::Link& link : vertex.links(side))
            pulls.push_back(graph.vertices[link.vertex].x + link.farOffset - link.nearOffset);
    const bool passesThrough = vertex.above.size() == 1 && vertex.below.size() == 1;
    if (pulls.empty() || passesThrough)
        return;
    std::sort(pulls.begin(), pulls.end());
    double x = (pulls[(pulls.size() - 1) / 2] + pulls[pulls.size() / 2]) / 2;
    const std::vector<int>& layer = graph.layers[vertex.layer];
    if (const int i = vertex.position - 1; i >= 0)
        x = std::max(x, graph.vertices[layer[i]].x + graph.separation(layer[i], v));
    if (const int i = vertex.position + 1; i < countOf(layer))
        x = std::min(x, graph.vertices[layer[i]].x - graph.separation(v, layer[i]));
    vertex.x = x;
}

} // namespace

void placeVertices(LayeredGraph& graph, Pass pass) {
    const std::int64_t size = countOf(graph.vertices) + graph.linkCount;
    const bool hasBypasses =
        std::any_of(graph.chains.begin(), graph.chains.end(), [](const auto& chain) { return chain.empty(); });
    if (size * size <= pass.budget(kSimplexSteps) && !hasBypasses)
        placeOptimally(graph, 4 * pass.budget(kSimplexSteps));
    else
        placeByAlignment(graph);
    for (int round = 0; round < kCenteringRounds; ++round)
        for (int v = 0; v < graph.nodeCount; ++v)
            centerNode(graph, v);
}

} // namespace qv::layout
