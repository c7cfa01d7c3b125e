// Times a drag with the select tool in a large scene: "drag_bench N" builds N nodes on a square grid, each joined to
// its right and lower neighbour, shows them in a 1280x800 widget, and drags the middle node back and forth. It prints
// one "case milliseconds" line for each case; a step is to cost what it touches, not what the graph holds.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"
#include "tools/QVESelectTool.h"
#include "tools/QVEToolManager.h"

#include "GridScene.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

namespace {

using namespace qv;

void send(QVEGraphDisplay& display, QVEMouseEventType type, POINT point) {
    display.toolManager()->onMouseEvent(QVEMouseEvent(&display, point, MK_LBUTTON, type));
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    return runOnGrid(argc, argv, 1, false, [](GridScene& scene, int) {
        QVENode* const middle = scene.middle;
        QVEGraphDisplay& display = scene.display;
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
    });
}
