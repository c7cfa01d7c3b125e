// Times one step of the gestures that draw an edge, place a node and bend an edge: "gesture_bench N" builds N nodes on
// a square grid, each joined to its right and lower neighbour, shows them in a 1280x800 widget, and prints one "case
// milliseconds" line for each case. A step is to cost what it touches, whatever the size of the graph.

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEDragEdgeTool.h"
#include "tools/QVEToolManager.h"

#include "GridScene.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

namespace {

using namespace qv;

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
    return runOnGrid(argc, argv, 2, false, [](GridScene& scene, int) {
        QVENode* const middle = scene.middle;
        QVEGraphDisplay& display = scene.display;
        const QVPoint center = middle->center();

        Hand hand(display);
        QVEToolManager& tools = *display.toolManager();
        // Between the middle node and its right neighbour, and between the two rows below.
        const QVPoint gap = center + QVPoint{kGridPitch / 2, -kGridPitch / 2};
        tools.setCurrentTool(makeRef<QVEAddEdgeTool>().get());
        hand.timeDrag("add_edge_step", center, gap);
        tools.setCurrentTool(makeRef<QVEAddNodeTool>().get());
        hand.timeDrag("add_node_step", gap, gap + QVPoint{10, 0});
        // The edge from the middle node to its right neighbour, bent where it is pressed.
        const QVPoint onEdge = center + QVPoint{kGridPitch / 2, 0};
        tools.setCurrentTool(makeRef<QVEDragEdgeTool>(display.edgeAt(onEdge)).get());
        hand.timeDrag("drag_edge_step", onEdge, gap);
    });
}
