// Times one step of the gestures that draw an edge, place a node and bend an edge: "gesture_bench N" builds N nodes on
// a square grid, each joined to its right and lower neighbour, shows them in a 1280x800 widget, and prints one "case
// milliseconds" line for each case. A step is to cost what it touches, whatever the size of the graph.

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/qt/QVEGraphWidget.h"
#include "platform/qt/QtPlatform.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEDragEdgeTool.h"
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

/// A user's hand on the display, one message at a time.
class Hand {
public:
    explicit Hand(QVEGraphDisplay& display) : m_display(display) {}

    void send(QVEMouseEventType type, QVPoint world) {
        const POINT point = m_display.transform().devicePoint(world);
        const UINT buttons = type == QVEMouseEventType::LButtonUp ? 0U : UINT{MK_LBUTTON};
        m_display.toolManager()->onMouseEvent({&m_display, point, buttons, type});
        QApplication::processEvents();
    }

    /// Presses at one point, and then times the steps of a drag that goes to and fro beside it.
    void timeDrag(const char* name, QVPoint press, QVPoint beside) {
        send(QVEMouseEventType::LButtonDown, press);
        send(QVEMouseEventType::MouseMove, beside);
        timed(name, 200, [&](int i) { send(QVEMouseEventType::MouseMove, beside + QVPoint{i % 2 ? -7 : 7, i % 3}); });
        send(QVEMouseEventType::LButtonUp, beside);
    }

private:
    QVEGraphDisplay& m_display;
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    installQtPlatform();
    const int side = argc == 2 ? static_cast<int>(std::lround(std::sqrt(std::max(std::atof(argv[1]), 0.0)))) : 0;
    if (side < 2) {
        std::fputs("usage: gesture_bench NODES\n", stderr);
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
    const QVPoint center = middle->center();
    display.centerOn(center.x, center.y);
    QApplication::processEvents();

    Hand hand(display);
    QVEToolManager& tools = *display.toolManager();
    // Between the middle node and its right neighbour, and between the two rows below.
    const QVPoint gap = center + QVPoint{kPitch / 2, -kPitch / 2};
    tools.setCurrentTool(makeRef<QVEAddEdgeTool>().get());
    hand.timeDrag("add_edge_step", center, gap);
    tools.setCurrentTool(makeRef<QVEAddNodeTool>().get());
    hand.timeDrag("add_node_step", gap, gap + QVPoint{10, 0});
    // The edge from the middle node to its right neighbour, bent where it is pressed.
    const QVPoint onEdge = center + QVPoint{kPitch / 2, 0};
    tools.setCurrentTool(makeRef<QVEDragEdgeTool>(display.edgeAt(onEdge)).get());
    hand.timeDrag("drag_edge_step", onEdge, gap);
}
