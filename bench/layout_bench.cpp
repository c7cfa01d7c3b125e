// Lays out a graph read from standard input: "layout_bench STYLE" reads a line "N M" and then M lines "source target",
// 0-based, lays the graph out with 40x40 nodes in the style named, and prints "node X Y" (the centre) for each node and
// then "edge X Y X Y ..." (the route, source end first) for each edge, both in input order.

#include "toolkit/layout/Layout.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

using namespace qv;

bool styleNamed(std::string_view name, layout::Style& style) {
    constexpr std::pair<std::string_view, layout::Style> kStyles[] = {
        {"hierarchical", layout::Style::Hierarchical}, {"circular", layout::Style::Circular},
        {"symmetric", layout::Style::Symmetric},       {"tree", layout::Style::Tree},
        {"orthogonal", layout::Style::Orthogonal},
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
    layout::Style style{};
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
    layout::Drawing drawing;
    drawing.nodes.resize(nodeCount);
    for (int i = 0; i < edgeCount; ++i) {
        layout::Edge edge;
        if (!(std::cin >> edge.source >> edge.target) || edge.source < 0 || edge.source >= nodeCount ||
            edge.target < 0 || edge.target >= nodeCount) {
            std::fprintf(stderr, "layout_bench: edge %d is not a pair of nodes\n", i + 1);
            return 1;
        }
        drawing.edges.push_back(edge);
    }
    layout::layOut(drawing, style);
    for (const layout::Node& node : drawing.nodes)
        std::printf("node %.2f %.2f\n", node.center.x, node.center.y);
    for (const layout::Edge& edge : drawing.edges) {
        std::printf("edge");
        for (const layout::Point& point : edge.route)
            std::printf(" %.2f %.2f", point.x, point.y);
        std::printf("\n");
    }
    return 0;
}
