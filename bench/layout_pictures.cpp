// Draws a layout as a user sees it: "layout_pictures STYLE OUT.png [WIDTH] < graph.edges" reads a graph as
// layout_bench does, names each node by its number, lays it out with the layout command, and has a display of that
// width (800 pixels unless given) draw the whole graph, fitted into its window, into a PNG file.

#include "Arguments.h"
#include "EdgeList.h"
#include "commands/QVELayoutCmd.h"
#include "display/QVEGraphDisplay.h"
#include "platform/OffscreenWindow.h"
#include "platform/RasterDC.h"
#include "qt/QtConversions.h"
#include "qt/QtPlatform.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <limits>

int main(int argc, char** argv) {
    using namespace qv;
    constexpr const char* kUsage =
        "layout_pictures hierarchical|circular|symmetric|tree|orthogonal OUT.png [WIDTH] < graph.edges";
    constexpr int kNarrowest = 100;
    constexpr int kWidest = 4000;
    QVELayoutStyle style{};
    if (argc == 2 && asksForHelp(argv[1]))
        endWithUsage(kUsage, true);
    if (argc < 3 || argc > 4 || !styleNamed(argv[1], style))
        endWithUsage(kUsage, false);
    const std::optional<int> asked = argc == 4 ? countIn(argv[3], 1, std::numeric_limits<int>::max()) : 800;
    if (!asked)
        endWithUsage(kUsage, false, argv[3]);
    const int width = std::clamp(*asked, kNarrowest, kWidest);
    // It draws into a bitmap, and needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    installQtPlatform();
    EdgeList list;
    if (!list.read(std::cin))
        return 1;
    QVEGraphManager& manager = *list.manager;
    QVEGraph& graph = list.graph;
    // Members made during a change have no views yet.
    for (std::size_t i = 0; i < list.nodes.size(); ++i) {
        list.nodes[i]->assignDefaultView();
        list.nodes[i]->name(toString(static_cast<std::int64_t>(i)));
    }
    for (QVEEdge* edge : list.edges)
        edge->assignDefaultView();
    manager.execute(makeRef<QVELayoutCmd>(&graph, style, true, false, false).get());

    // The window takes the drawing's proportions, within reason, and a margin.
    const QVRect extent = graph.bounds();
    const double aspect =
        std::clamp(static_cast<double>(extent.height()) / std::max<LONG>(extent.width(), 1), 0.3, 2.0);
    constexpr int kMargin = 16;
    const int height = static_cast<int>(aspect * (width - 2 * kMargin)) + 2 * kMargin;
    OffscreenWindow window({width, height});
    const auto display = makeRef<QVEGraphDisplay>(&window);
    display->onSize(0, width, height);
    manager.attachReceiver(display);
    display->fitInWindow();
    display->zoomLevel(display->zoomLevel() * (width - 2 * kMargin) / width);
    CBitmap picture(width, height);
    RasterDC dc(picture);
    display->onDraw(dc, picture.rect());
    const bool saved = imageView(picture).save(QString::fromLocal8Bit(argv[2]));
    manager.detachReceiver(display);
    display->releaseHostWindow();
    if (!saved) {
        std::fprintf(stderr, "layout_pictures: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
