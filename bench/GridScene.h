#pragma once

// The scene of the display benchmarks: about N nodes on a square grid, each joined to its right and lower neighbour,
// shown in a 1280x800 widget at zoom 1 around the middle node.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"
#include "qt/QtPlatform.h"

#include "Arguments.h"
#include "Timing.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

/// The distance between neighbouring nodes, in world units.
inline constexpr LONG kGridPitch = 100;

/// The side of the grid that the one argument, a number of nodes, asks for; a usage line ends the program when it
/// asks for less than `smallest` a side, and for --help.
inline int gridSide(int argc, char** argv, int smallest) {
    const std::string usage = std::filesystem::path(argc > 0 ? argv[0] : "bench").filename().string() + " NODES";
    const int side = static_cast<int>(std::lround(std::sqrt(countArgument(argc, argv, usage.c_str(), 1))));
    if (side < smallest)
        endWithUsage(usage.c_str(), false, argv[1]);
    return side;
}

/// Fills the graph with the grid, its nodes named "n0", "n1"... when `named`, and answers the node in the middle.
inline QVENode& buildGrid(QVEGraph& graph, int side, bool named) {
    std::vector<QVENode*> nodes;
    for (int i = 0; i < side * side; ++i) {
        QVENode* const node = graph.newNode({i % side * kGridPitch, -(i / side) * kGridPitch}, {60, 40});
        if (named)
            node->name(u"n" + toString(i));
        if (i % side > 0)
            graph.newEdge(nodes.back(), node);
        if (i >= side)
            graph.newEdge(nodes[i - side], node);
        nodes.push_back(node);
    }
    // The extent and the index are made here, so that the first measured case does not pay for them.
    graph.extent();
    graph.objectAt({}, QVDepth::Nested);
    return *nodes[side * (side / 2) + side / 2];
}

/// The grid, built as the case "build", in a widget that shows its middle.
struct GridScene {
    GridScene(int side, bool named) {
        timed("build", 1, [&](int) { middle = &buildGrid(*manager->currentGraph(), side, named); });
        widget.setFixedSize(1280, 800);
        widget.show();
        widget.graphManager(manager);
        display.zoomLevel(1);
        display.centerOn(middle->center().x, middle->center().y);
        QApplication::processEvents();
    }

    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVENode* middle = nullptr;
    QVEGraphWidget widget;
    QVEGraphDisplay& display = widget.display();
};

/// The main program of a benchmark on the grid: the one argument, a number of nodes, sizes it; below `smallest` nodes
/// a side there is a usage line and failure. `cases` is given the shown scene and the side.
template <class Cases>
int runOnGrid(int argc, char** argv, int smallest, bool named, const Cases& cases) {
    const QApplication application(argc, argv);
    installQtPlatform();
    const int side = gridSide(argc, argv, smallest);
    GridScene scene(side, named);
    cases(scene, side);
    return EXIT_SUCCESS;
}

} // namespace qv
