#pragma once

// Reads the graphs that the layout programs take on standard input: a line "N M", then M lines "source target",
// 0-based, into an editor graph with default nodes.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraph.h"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// An editor graph with default nodes, alone in its graph manager, and its members in input order.
struct EdgeList {
    /// False, after saying why on standard error, when the input is not such a graph.
    bool read(std::istream& input);

    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    std::vector<QVENode*> nodes;
    std::vector<QVEEdge*> edges;
};

inline bool styleNamed(std::string_view name, QVELayoutStyle& style) {
    constexpr std::pair<std::string_view, QVELayoutStyle> kStyles[] = {
        {"hierarchical", QVELayoutStyle::Hierarchical}, {"circular", QVELayoutStyle::Circular},
        {"symmetric", QVELayoutStyle::Symmetric},       {"tree", QVELayoutStyle::Tree},
        {"orthogonal", QVELayoutStyle::Orthogonal},
    };
    for (const auto& [known, value] : kStyles)
        if (known == name) {
            style = value;
            return true;
        }
    return false;
}

inline bool EdgeList::read(std::istream& input) {
    int nodeCount = 0;
    int edgeCount = 0;
    if (!(input >> nodeCount >> edgeCount) || nodeCount < 0 || edgeCount < 0) {
        std::fprintf(stderr, "the first line must be \"N M\"\n");
        return false;
    }
    graph.preChange();
    for (int i = 0; i < nodeCount; ++i)
        nodes.push_back(graph.newNode());
    for (int i = 0; i < edgeCount; ++i) {
        int source = 0;
        int target = 0;
        if (!(input >> source >> target) || source < 0 || source >= nodeCount || target < 0 || target >= nodeCount) {
            std::fprintf(stderr, "edge %d is not a pair of nodes\n", i + 1);
            graph.postChange();
            return false;
        }
        edges.push_back(graph.newEdge(nodes[source], nodes[target]));
    }
    graph.postChange();
    return true;
}

} // namespace qv
