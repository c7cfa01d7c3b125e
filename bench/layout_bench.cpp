// Lays out a graph read from standard input: "layout_bench STYLE" reads a line "N M" and then M lines "source target",
// 0-based, builds it in an editor graph with default nodes, lays it out with the layout command in the style named, and
// prints "node X Y" (the centre) for each node and then "edge X Y X Y ..." (the route, source end first) for each edge,
// both in input order. The y axis points downward, as in the input's usual drawings.

#include "Arguments.h"
#include "EdgeList.h"
#include "commands/QVELayoutCmd.h"

int main(int argc, char** argv) {
    using namespace qv;
    constexpr const char* kUsage = "layout_bench hierarchical|circular|symmetric|tree|orthogonal < graph.edges";
    QVELayoutStyle style{};
    if (argc == 2 && asksForHelp(argv[1]))
        endWithUsage(kUsage, true);
    if (argc != 2 || !styleNamed(argv[1], style))
        endWithUsage(kUsage, false);
    EdgeList list;
    if (!list.read(std::cin))
        return 1;
    QVEGraphManager& manager = *list.manager;
    QVEGraph& graph = list.graph;

    manager.execute(makeRef<QVELayoutCmd>(&graph, style, true, false, false).get());

    for (const QVENode* node : list.nodes) {
        const QVPoint center = node->center();
        std::printf("node %ld %ld\n", static_cast<long>(center.x), -static_cast<long>(center.y));
    }
    for (const QVEEdge* edge : list.edges) {
        std::printf("edge");
        for (const QVPoint point : edge->points().toVector())
            std::printf(" %ld %ld", static_cast<long>(point.x), -static_cast<long>(point.y));
        std::printf("\n");
    }
    return 0;
}
