// Times the spatial index of a drawing graph: "graph_index_bench N" builds N nodes on a square grid, each joined to its
// right neighbour and labelled, and a node that shows a graph of its own with an edge to each node of the first row.
// It prints one "case milliseconds" line for each case; a case that costs what it touches takes as long at any N.

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVLabel.h"

#include "Arguments.h"
#include "Timing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace qv;

constexpr LONG kPitch = 100;

} // namespace

int main(int argc, char** argv) {
    const int count = countArgument(argc, argv, "graph_index_bench [NODES]", 1, 10000);
    const int side = std::max(2, static_cast<int>(std::sqrt(count)));
    const Ref<QVFactory> factory = makeRef<QVFactory>();
    const Ref<QVDGraphManager> manager = factory->newGraphManager();
    QVDGraph& graph = *manager->newGraph();

    std::vector<QVDNode*> nodes;
    timed("build", 1, [&](int) {
        for (int i = 0; i < side * side; ++i) {
            QVDNode* const node = graph.newNode({i % side * kPitch, -(i / side) * kPitch}, {60, 40});
            node->newLabel(u"n")->setSize({30, 10});
            if (i % side > 0)
                graph.newEdge(nodes.back(), node);
            nodes.push_back(node);
        }
    });

    QVDNode& holder = *graph.newNode({side * kPitch / 2, 300}, {40, 40});
    QVDGraph& inner = *manager->newGraph();
    QVDNode& innerHolder = *inner.newNode({}, {20, 20});
    QVDGraph& innermost = *manager->newGraph();
    QVDNode& deep = *innermost.newNode({}, {10, 10});
    innerHolder.expand(&innermost);
    holder.expand(&inner);
    timed("intergraph edges", 1, [&](int) {
        for (int i = 0; i < side; ++i) {
            manager->newEdge(nodes[static_cast<std::size_t>(i)], &deep);
            manager->newEdge(&innerHolder, nodes[static_cast<std::size_t>(i)]);
        }
    });

    graph.extent();
    timed("query 3x3", 1000, [&](int i) {
        const QVPoint center{i % side * kPitch, -(i / side % side) * kPitch};
        graph.query(QVRect::around(center, {3 * kPitch, 3 * kPitch}));
    });
    timed("move node and measure", 1000, [&](int i) {
        nodes[static_cast<std::size_t>(i % nodes.size())]->center({i % side * kPitch + 10, -(i / side) * kPitch});
        graph.extent();
    });
    timed("move holder and query", 100, [&](int i) {
        holder.center({side * kPitch / 2 + i % 7, 300});
        graph.query(QVRect::around(holder.center(), {100, 100}));
    });
    timed("clear", 1, [&](int) { manager->removeAllGraphs(); });
    return 0;
}
