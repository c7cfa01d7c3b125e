// Times editing in a large scene: "scene_bench N" builds N named nodes on a square grid, each joined to its right and
// lower neighbour, and shows them in a 1280x800 widget. It prints one "case milliseconds" line for each case.

#include "commands/QVEMoveCmd.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/qt/QVEGraphWidget.h"
#include "platform/qt/QtPlatform.h"

#include "Timing.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <random>

#include <sys/resource.h>

namespace {

using namespace qv;

constexpr LONG kPitch = 100;

/// Answers the node in the middle.
QVENode& buildGrid(QVEGraph& graph, int side) {
    std::vector<QVENode*> nodes;
    for (int i = 0; i < side * side; ++i) {
        QVENode* const node = graph.newNode({i % side * kPitch, -(i / side) * kPitch}, {60, 40});
        node->name(u"n" + toString(i));
        if (i % side > 0)
            graph.newEdge(nodes.back(), node);
        if (i >= side)
            graph.newEdge(nodes[i - side], node);
        nodes.push_back(node);
    }
    graph.extent();
    graph.objectAt({}, QVDepth::Nested);
    return *nodes[side * (side / 2) + side / 2];
}

/// As a script moves a node, with the display hearing of each step.
void move(QVEGraphManager& manager, QVENode& node, QVPoint offset, QVEGraphDisplay& display) {
    manager.execute(makeRef<QVEMoveCmd>(&node, offset, true, &display).get());
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    installQtPlatform();
    const int side = argc == 2 ? static_cast<int>(std::lround(std::sqrt(std::max(std::atof(argv[1]), 0.0)))) : 0;
    if (side < 1) {
        std::fputs("usage: scene_bench NODES\n", stderr);
        return EXIT_FAILURE;
    }

    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVLayoutStyle::None);
    QVENode* middle = nullptr;
    timed("build", 1, [&](int) { middle = &buildGrid(*manager->currentGraph(), side); });

    QVEGraphWidget widget;
    QVEGraphDisplay& display = widget.display();
    widget.setFixedSize(1280, 800);
    widget.show();
    widget.graphManager(manager);
    display.zoomLevel(1);
    display.centerOn(middle->center().x, middle->center().y);
    QApplication::processEvents();

    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<LONG>(random() % (side * kPitch)); };
    timed("hit", 20000, [&](int) { display.objectAt({coordinate(), -coordinate()}); });
    timed("paint", 50, [&](int) { display.invalidateAll(true); });
    QApplication::processEvents();
    timed("move", 200, [&](int i) {
        move(*manager, *middle, {i % 2 ? -5 : 5, 0}, display);
        QApplication::processEvents();
        QApplication::processEvents();
    });
    display.fitInWindow();
    QApplication::processEvents();
    timed("paint_fit", 3, [&](int) { display.invalidateAll(true); });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_mb %ld\n", usage.ru_maxrss / 1024);
}
