// Lays out a graph read from standard input: "layout_bench STYLE" reads a line "N M" and then M lines "source target",
// 0-based, builds it in an editor graph with default nodes, lays it out with the layout command in the style named, and
// prints "node X Y" (the centre) for each node and then "edge X Y X Y ..." (the route, source end first) for each edge,
// both in input order. The y axis points downward, as in the input's usual drawings.

#include "commands/QVELayoutCmd.h"
#include "model/QVEFactory.h"
#include "model/objects/QVEGraph.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

using namespace qv;

bool styleNamed(std::string_view name, QVLayoutStyle& style) {
    constexpr std::pair<std::string_view, QVLayoutStyle> kStyles[] = {
        {"hierarchical", QVLayoutStyle::Hierarchical}, {"circular", QVLayoutStyle::Circular},
        {"symmetric", QVLayoutStyle::Symmetric},       {"tree", QVLayoutStyle::Tree},
        {"orthogonal", QVLayoutStyle::Orthogonal},
    };
    for (const auto& [known, value] : kStyles)
        if (known == name) {
            style = value;
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QVLayoutStyle style{};
    if (argc != 2 || !styleNamed(argv[1], style)) {
        std::fprintf(stderr, "usage: layout_bench hierarchical|circular|symmetric|tree|orthogonal < graph.edges\n");
        return 2;
    }
    int nodeCount = 0;
    int edgeCount = 0;
    if (!(std::cin >> nodeCount >> edgeCount) || nodeCount < 0 || edgeCount < 0) {
        std::fprintf(stderr, "layout_bench: the first line must be \"N M\"\n");
        return 1;
    }
    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVLayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    std::vector<QVENode*> nodes;
    graph.preChange();
    for (int i = 0; i < nodeCount; ++i)
        nodes.push_back(graph.newNode());
    std::vector<QVEEdge*> edges;
    for (int i = 0; i < edgeCount; ++i) {
        int source = 0;
        int target = 0;
        if (!(std::cin >> source >> target) || source < 0 || source >= nodeCount || target < 0 || target >= nodeCount) {
            std::fprintf(stderr, "layout_bench: edge %d is not a pair of nodes\n", i + 1);
            return 1;
        }
        edges.push_back(graph.newEdge(nodes[source], nodes[target]));
    }
    graph.postChange();

    manager->execute(makeRef<QVELayoutCmd>(&graph, style, true, false, false).get());

    for (const QVENode* node : nodes) {
        const QVPoint center = node->center();
        std::printf("node %ld %ld\n", static_cast<long>(center.x), -static_cast<long>(center.y));
    }
    for (const QVEEdge* edge : edges) {
        std::printf("edge");
        for (const QVPoint point : edge->points().toVector())
            std::printf(" %ld %ld", static_cast<long>(point.x), -static_cast<long>(point.y));
        std::printf("\n");
    }
    return 0;
}
