// Times the drawing graph alone: "graph_bench N" builds N nodes and 2N edges and clears them again, first in one flat
// graph and then spread over nested graphs of 100 and of 4 nodes with edges between them, and does the same with N/2,
// so that the two lines of each case show how the cost grows. It prints one "case nodes milliseconds" line for each
// case and size.

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVFactory.h"

#include "Arguments.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr LONG kPitch = 100;

/// Times one run of a case at a size.
template <class Work>
void timedAt(const char* name, int nodes, Work work) {
    const std::string label = std::string(name) + " " + std::to_string(nodes);
    qv::timed(label.c_str(), 1, [&](int) { work(); });
}

/// Nodes on a square grid, each joined to its right and its lower neighbour, and the last of each row to the first of
/// the row below: two edges a node.
std::vector<QVDNode*> buildGrid(QVDGraph& graph, int count) {
    int side = 1;
    while (side * side < count)
        ++side;
    std::vector<QVDNode*> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        nodes.push_back(graph.newNode({i % side * kPitch, -(i / side) * kPitch}, {60, 40}, QVSpace::Local));
        if (i % side > 0 || i > 0)
            graph.newEdge(nodes[i - 1], nodes[i]);
        if (i >= side)
            graph.newEdge(nodes[i - side], nodes[i]);
    }
    return nodes;
}

void flat(int count) {
    const Ref<QVFactory> factory = makeRef<QVFactory>();
    const Ref<QVDGraphManager> manager = factory->newGraphManager();
    QVDGraph& graph = *manager->newGraph();
    std::vector<QVDNode*> nodes;
    timedAt("build", count, [&] { nodes = buildGrid(graph, count); });
    timedAt("extent", count, [&] { graph.extent(); });
    QVDNodeDList half;
    for (std::size_t i = 0; i < nodes.size(); i += 2)
        half.add(nodes[i]);
    timedAt("hide", count, [&] { graph.hide(&half, nullptr); });
    timedAt("unhide", count, [&] { graph.unhideAll(); });
    QVDNode* folder = nullptr;
    timedAt("fold", count, [&] { folder = graph.fold(half); });
    timedAt("unfold", count, [&] { graph.unfold(folder); });
    timedAt("clear", count, [&] { graph.clear(); });
}

/// Nested graphs of `graphSize` nodes in a row of expanded nodes; each nested node has an edge to its neighbour and one
/// to the node in the same place of the next nested graph.
void nested(int count, int graphSize, const char* build, const char* collapse, const char* clear) {
    const Ref<QVFactory> factory = makeRef<QVFactory>();
    const Ref<QVDGraphManager> manager = factory->newGraphManager();
    QVDGraph& main = *manager->newGraph();
    std::vector<QVDNode*> holders;
    timedAt(build, count, [&] {
        std::vector<QVDNode*> previous;
        for (int g = 0; g * graphSize < count; ++g) {
            QVDGraph& inner = *manager->newGraph();
            std::vector<QVDNode*> row;
            for (int i = 0; i < graphSize; ++i) {
                row.push_back(inner.newNode({i * kPitch, 0}, {60, 40}, QVSpace::Local));
                if (i > 0)
                    inner.newEdge(row[i - 1], row[i]);
                if (!previous.empty())
                    manager->newEdge(previous[i], row[i]);
            }
            QVDNode* const holder = main.newNode({0, -g * kPitch * 3}, {60, 40}, QVSpace::Local);
            holder->expand(&inner);
            holders.push_back(holder);
            previous = std::move(row);
        }
    });
    timedAt(collapse, count, [&] {
        for (QVDNode* holder : holders)
            holder->collapse();
    });
    timedAt(clear, count, [&] { manager->removeAllGraphs(); });
}

} // namespace

int main(int argc, char** argv) {
    const int count = countArgument(argc, argv, "graph_bench [NODES]", 2, 100000);
    for (const int size : {count / 2, count})
        flat(size);
    for (const int size : {count / 2, count})
        nested(size, 100, "build_nested", "collapse", "clear_nested");
    for (const int size : {count / 2, count})
        nested(size, 4, "build_small", "collapse_small", "clear_small");
}
