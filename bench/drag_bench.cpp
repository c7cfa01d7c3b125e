// Times a drag with the select tool in a large scene: "drag_bench N" builds N nodes on a square grid, each joined to
// its right and lower neighbour, shows them in a 1280x800 widget, and drags the middle node back and forth. It prints
// one "case milliseconds" line for each case; a step is to cost what it touches, not what the graph holds.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/qt/QVEGraphWidget.h"
#include "platform/qt/QtPlatform.h"
#include "tools/QVESelectTool.h"
#include "tools/QVEToolManager.h"

#include "Timing.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

namespace {

using namespace qv;

constexpr LONG kPitch = 100;

/// Answers the node in the middle.
QVENode& buildGrid(QVEGraph& graph, int side) {
    std::vector<QVENode*> nodes;
    for (int i = 0; i < side * side; ++i) {
        QVENode* const node = graph.newNode({i % side * kPitch, -(i / side) * kPitch}, {60, 40});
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

void send(QVEGraphDisplay& display, QVEMouseEventType type, POINT point) {
    display.toolManager()->onMouseEvent(QVEMouseEvent(&display, point, MK_LBUTTON, type));
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    installQtPlatform();
    const int side = argc == 2 ? static_cast<int>(std::lround(std::sqrt(std::max(std::atof(argv[1]), 0.0)))) : 0;
    if (side < 1) {
        std::fputs("usage: drag_bench NODES\n", stderr);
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
    display.toolManager()->setCurrentTool(makeRef<QVESelectTool>());
    QApplication::processEvents();

    const POINT press = display.transform().devicePoint(middle->center());
    timed("press", 1, [&](int) { send(display, QVEMouseEventType::LButtonDown, press); });
    timed("start", 1, [&](int) { send(display, QVEMouseEventType::MouseMove, {press.x + 10, press.y}); });
    timed("step", 500, [&](int i) {
        send(display, QVEMouseEventType::MouseMove, {press.x + 10 + i % 40, press.y + i % 25});
    });
    timed("drop", 1, [&](int) { send(display, QVEMouseEventType::LButtonUp, {press.x + 30, press.y + 20}); });
    return EXIT_SUCCESS;
}
