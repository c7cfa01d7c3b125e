/*
 * Drives the building tools through a real Qt widget: two nodes are placed and joined, then the
 * edge is bent and reconnected. World points become viewport pixels, travel as QMouseEvents to the
 * viewport, and reach whichever tool is current in the display's tool manager. The checks read the
 * resulting graph in world coordinates. Each step of the test works on what the one before it
 * built, so their order matters.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "qt/QVEGraphWidget.h"
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEToolManager.h"

#include <QApplication>
#include <QMouseEvent>

namespace qv {
namespace {

/// The tools in the Qt widget, with the mouse messages that Qt delivers.
struct BuildingToolsInTheWidget : testing::Test {
    // Pending events are handled after show() and before the view is zoomed and centred, so that a
    // late resize does not shift the points the test aims at.
    BuildingToolsInTheWidget() {
        widget.graphManager(manager);
        widget.resize(400, 300);
        widget.show();
        QApplication::processEvents();
        widget.display().zoomLevel(1);
        widget.display().centerOn(0, 0);
        QApplication::processEvents();
    }

    QPoint pixel(QVPoint world) const {
        const POINT device = widget.display().transform().devicePoint(world);
        return {device.x, device.y};
    }
    void send(QEvent::Type type, QVPoint world, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint point = pixel(world);
        // The system cursor goes along with the event, so code that asks for the cursor position
        // gets the same point as code that reads the event.
        QCursor::setPos(widget.viewport()->mapToGlobal(point));
        QMouseEvent event(type, point, widget.viewport()->mapToGlobal(point), button, buttons, {});
        QApplication::sendEvent(widget.viewport(), &event);
        QApplication::processEvents();
    }
    // Follows Qt's convention: the button argument is the one that changed, the buttons argument
    // those held afterwards. So the moves name no changed button but hold the left one, and the
    // release holds none.
    void drag(QVPoint from, QVPoint to) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, QVRect::spanning(from, to).center(), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Declared first because graph is taken from it, and because members are destroyed in reverse
    // order, so the widget goes while this reference still holds the manager.
    Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    QVEGraphWidget widget;
};

TEST_F(BuildingToolsInTheWidget, PlaceTwoNodesAndJoinThem) {
    QVEToolManager& tools = *widget.display().toolManager();
    tools.setCurrentTool(makeRef<QVEAddNodeTool>().get());
    send(QEvent::MouseButtonPress, {-100, 0}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {-100, 0}, Qt::LeftButton, Qt::NoButton);
    drag({0, 0}, {100, 50});
    ASSERT_EQ(graph.nodes().count(), 2);

    tools.setCurrentTool(makeRef<QVEAddEdgeTool>().get());
    drag({-100, 0}, {100, 50});
    ASSERT_EQ(graph.edges().count(), 1);
    // The checks after the bend and the reconnection read through this reference too, so they also
    // rely on both gestures changing this edge in place.
    const QVDEdge& edge = **graph.edges().as<QVDEdge>().begin();
    EXPECT_EQ(edge.sourceNode()->center(), (QVPoint{-100, 0}));
    EXPECT_EQ(edge.targetNode()->center(), (QVPoint{100, 50}));
    EXPECT_FALSE(tools.hasCapture());

    // Bend the edge, and take its end to a third node.
    QVENode* const third = graph.newNode({100, -100});
    tools.setCurrentTool(makeRef<ViewClickTool>().get());
    drag({0, 25}, {0, 100});
    EXPECT_EQ(edge.bends().size(), 1U);
    // The bend at (0, 100) makes the last segment run to (100, 50), falling 1 for every 2 to the
    // right: at x = 78 it is at y = 100 - 39 = 61. The press therefore hits the edge close to its
    // target end.
    drag({78, 61}, third->center());
    EXPECT_EQ(edge.targetNode(), third);
    EXPECT_EQ(graph.nodes().count(), 3);
}

} // namespace
} // namespace qv
