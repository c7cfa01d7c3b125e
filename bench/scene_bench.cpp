// Times editing in a large scene: "scene_bench N" builds N named nodes on a square grid, each joined to its right and
// lower neighbour, and shows them in a 1280x800 widget. It prints one "case milliseconds" line for each case.

#include "commands/QVEMoveCmd.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"

#include "GridScene.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <random>

#include <sys/resource.h>

namespace {

using namespace qv;

/// As a script moves a node, with the display hearing of each step.
void move(QVEGraphManager& manager, QVENode& node, QVPoint offset, QVEGraphDisplay& display) {
    manager.execute(makeRef<QVEMoveCmd>(&node, offset, true, &display).get());
}

} // namespace

int main(int argc, char** argv) {
    return runOnGrid(argc, argv, 1, true, [](GridScene& scene, int side) {
        const Ref<QVEGraphManager>& manager = scene.manager;
        QVENode* const middle = scene.middle;
        QVEGraphDisplay& display = scene.display;

        std::mt19937 random(1);
        const auto coordinate = [&] { return static_cast<LONG>(random() % (side * kGridPitch)); };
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
    });
}
