/*
 * Tests the drag tool with simulated mouse, key and timer input, checking where objects land, what
 * is drawn and which notifications the host receives. A press on a selected object and a move
 * carry the selection, the release drops it, and the default select tool takes over again. A drag
 * tool gives up its place after one gesture, so tests that drag repeatedly install a new one each
 * time. The recorder can veto a notification or run a handler inside it, which lets a test
 * interrupt the drag at a chosen stage.
 */
#include "commands/CommandFixture.h"
#include "display/DisplayFixture.h"
#include "tools/QVEAutoScroller.h"
#include "tools/QVEDragTool.h"
#include "tools/QVESelectTool.h"
#include "views/QVEGraphView.h"

namespace qv {
namespace {

using testing::ElementsAre;

/// The drag tool on its own, over the select tool as the default tool, with the notifications written down.
struct DragTool : DisplayFixture {
    // The recorder is cleared last, so that nothing the selection reports gets into the codes that
    // the tests compare.
    DragTool() {
        tools.setDefaultTool(makeRef<QVESelectTool>());
        tools.setCurrentTool(drag);
        manager->select(&left, true);
        recorder.clear();
    }

    // Rounded to whole units, because the display keeps its centre in finer values that would not
    // compare with a QVPoint.
    QVPoint viewCenter() const { return {roundToLong(display.viewCenter().x), roundToLong(display.viewCenter().y)}; }
    bool selectToolIsCurrent() const { return dynamic_cast<QVESelectTool*>(tools.pCurrentTool()) != nullptr; }

    QVEToolManager& tools = host.tools();
    // The test keeps its own reference, so it can still question the tool after the drop has made
    // the select tool current.
    Ref<QVEDragTool> drag = makeRef<QVEDragTool>();
    CommandRecorder recorder{*manager};
};

TEST_F(DragTool, CarriesTheSelectionHiddenAsFeedbackAndNotifiesAroundTheMove) {
    manager->select(&right, true);
    recorder.clear();
    host.pressAt({-100, 0});
    host.moveTo(QVPoint{-60, -30});
    // While the drag lasts, the real objects are invisible and the red at the new place is
    // feedback. The edge is hidden as well, though it was not selected, because both of its nodes
    // are moving.
    EXPECT_FALSE(left.visible());
    EXPECT_FALSE(edge.visible());
    EXPECT_EQ(host.colorAt({-60, -30}), kRed);
    EXPECT_NE(host.colorAt({-100, 0}), kRed);
    host.release();

    EXPECT_EQ(left.center(), (QVPoint{-60, -30}));
    EXPECT_EQ(right.center(), (QVPoint{140, 20}));
    EXPECT_TRUE(left.visible());
    EXPECT_TRUE(edge.visible());
    EXPECT_THAT(recorder.codes(),
                ElementsAre(QVENotifyCode::BeginMove, QVENotifyCode::EndMove, QVENotifyCode::GeometryChanged));
    // Entry 1 is EndMove, which carries the whole offset of the drag: from (-100, 0) to (-60, -30)
    // is (40, -30). The same offset takes the right node from (100, 50) to (140, 20).
    EXPECT_EQ(recorder.seen[1].offset, (QVPoint{40, -30}));
    EXPECT_THAT(recorder.seen[1].nodes, ElementsAre(&left, &right));
    EXPECT_THAT(recorder.seen[1].edges, ElementsAre(&edge));
    EXPECT_EQ(host.stalePixels(), RECT{});
    EXPECT_TRUE(selectToolIsCurrent());
}

// A refused BeginMove ends the whole gesture: the rest of the drag sends no EndMove, and the
// select tool is current again.
TEST_F(DragTool, AVetoBeforeTheMoveLeavesEverythingInPlace) {
    recorder.vetoes = {QVENotifyCode::BeginMove};
    host.drag({-100, 0}, {0, -50});
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}));
    EXPECT_TRUE(left.visible());
    EXPECT_THAT(recorder.codes(), ElementsAre(QVENotifyCode::BeginMove));
    EXPECT_TRUE(selectToolIsCurrent());
}

TEST_F(DragTool, AVetoAtTheEndPutsTheObjectsBackAndScrollsBack) {
    recorder.vetoes = {QVENotifyCode::EndMove};
    host.pressAt({-100, 0});
    // A POINT is a position in the window and a QVPoint one in the world. This one is far enough
    // to the right for the timer tick to scroll the view.
    host.moveTo(POINT{440, 150});
    tools.onTimer({&display, HostTimer});
    // Without this the later check of the view centre would prove nothing, as a view that never
    // scrolled is also at (0, 0).
    ASSERT_NE(viewCenter(), (QVPoint{0, 0}));
    host.release();
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}));
    EXPECT_TRUE(left.visible());
    EXPECT_EQ(viewCenter(), (QVPoint{0, 0}));
    EXPECT_THAT(recorder.codes(), ElementsAre(QVENotifyCode::BeginMove, QVENotifyCode::EndMove));
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(DragTool, CancellingRestoresTheObjectsAndTheView) {
    host.pressAt({-100, 0});
    host.moveTo(POINT{-30, 150});
    tools.onTimer({&display, HostTimer});
    host.typeKey(VK_ESCAPE);
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}));
    EXPECT_TRUE(left.visible());
    EXPECT_EQ(viewCenter(), (QVPoint{0, 0}));
    EXPECT_TRUE(selectToolIsCurrent());
    // The button is still down after the escape. Its release now reaches the select tool and must
    // not drop anything, so BeginMove stays the only notification.
    host.release();
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}));
    EXPECT_THAT(recorder.codes(), ElementsAre(QVENotifyCode::BeginMove));
}

TEST_F(DragTool, AfterAnAutoscrollTheObjectsLandUnderThePointer) {
    host.pressAt({-100, 0});
    host.moveTo(POINT{440, 150});
    const QVPoint beforeTicks = display.worldCursorPosition();
    tools.onTimer({&display, HostTimer});
    tools.onTimer({&display, HostTimer});
    const QVPoint pointer = display.worldCursorPosition();
    // The pointer has not moved in the window, but the ticks scrolled the view, so the world
    // position under it has grown.
    ASSERT_GT(pointer.x, beforeTicks.x);
    host.release();
    // The node was grabbed at its centre, so the sum comes down to the pointer's world position
    // after the scroll, not the one it had when the mouse last moved.
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}) + (pointer - QVPoint{-100, 0}));
}

TEST_F(DragTool, InGridModeTheObjectsAlignAndMoveInWholeCells) {
    graph.graphView()->showGrid(true);
    QVENode& node = addNode({23, -80});
    // The fixture has the left node selected, and it would be carried along with this one.
    manager->deselectAll();
    manager->select(&node, true);
    struct Case {
        QVPoint to;
        LONG left;
    };
    // Each row starts where the one before ended. The pointer travels 4, 2, 16 and -7 units, and
    // the box's left edge ends at 10, 10, 30 and 20, each time on a grid line.
    const Case cases[] = {
        {{27, -80}, 10}, // to the right it first aligns to the next line
        {{29, -80}, 10}, // within the cell it stays
        {{45, -80}, 30}, // two cells further
        {{38, -80}, 20}, // back one
    };
    host.pressAt({23, -80});
    for (const Case& each : cases) {
        host.moveTo(each.to);
        host.release();
        EXPECT_EQ(node.box().left, each.left) << each.to.x;
        // The drop ended the previous drag tool, so the next row needs a new one before the press.
        // The press after the last row is ended by the release below the loop.
        tools.setCurrentTool(makeRef<QVEDragTool>());
        host.pressAt(each.to);
    }
    host.release();

    // From the same start as the first row, but pulled to the left: a travel of -3 brings the left
    // edge to the line at 0, where 4 to the right brought it to 10.
    node.center({23, -80});
    tools.setCurrentTool(makeRef<QVEDragTool>());
    host.pressAt({23, -80});
    host.moveTo(QVPoint{20, -80});
    host.release();
    EXPECT_EQ(node.box().left, 0);
}

TEST_F(DragTool, AGridOfNoSizeDoesNotSnap) {
    graph.graphView()->showGrid(true);
    for (const LONG size : {0, -10}) {
        graph.graphView()->gridSize(size);
        left.center({-100, 0});
        tools.setCurrentTool(makeRef<QVEDragTool>());
        // The travel of (13, 3) fits no cell of 10, so any snapping would show in the result.
        host.drag({-100, 0}, {-87, 3});
        EXPECT_EQ(left.center(), (QVPoint{-87, 3})) << size;
    }
}

TEST_F(DragTool, AGraphThatGoesDuringTheDragEndsItQuietly) {
    host.pressAt({-100, 0});
    host.moveTo(POINT{440, 150});
    // Makes sure a scroll is under way when the graph goes; otherwise the check that it has
    // stopped would pass trivially.
    ASSERT_TRUE(tools.autoScroller().isActive());
    manager->removeGraph(&graph);
    host.moveTo(QVPoint{-50, 0});
    host.release();
    EXPECT_FALSE(tools.autoScroller().isActive());
    EXPECT_TRUE(selectToolIsCurrent());
    EXPECT_THAT(recorder.codes(), ElementsAre(QVENotifyCode::BeginMove));
}

/// Counts the requests to redraw everything.
struct WholeRedraws : QVEGraphManagerView {
    explicit WholeRedraws(QVEGraphManager& manager) { manager.attachReceiver(this); }
    void receive(QVECommandEvent* event) override {
        const auto* const redraw = dynamic_cast<QVERedrawRectEvent*>(event);
        // Other events give a null cast and add 0. A redraw of the whole graph counts only when it
        // comes without a command.
        count += redraw && redraw->wholeGraph() && !event->command();
    }
    int count = 0;
};

TEST_F(DragTool, GraphLabelsOverABackgroundHaveTheWholeDisplayRedrawn) {
    QVEGraphLabel& title = *graph.newLabel(u"title");
    manager->select(&title, true);
    // Attached after the selection, so redraws caused by selecting are not counted. The count runs
    // on over both drags: 0 after the first, 1 after the second.
    const WholeRedraws redraws(*manager);
    display.drawingLayerInfo()->showBackground(false);
    host.drag(title.center(), title.center() + QVPoint{30, 0});
    EXPECT_FALSE(drag->redrawAll());
    EXPECT_EQ(redraws.count, 0);

    display.drawingLayerInfo()->showBackground(true);
    const auto second = makeRef<QVEDragTool>();
    tools.setCurrentTool(second);
    host.drag(title.center(), title.center() + QVPoint{30, 0});
    EXPECT_TRUE(second->redrawAll());
    EXPECT_EQ(redraws.count, 1);
}

/// A host that ends the gesture from its own handler: before the move the objects go back, after it they stay moved.
TEST_F(DragTool, AHostThatCancelsFromADropNotificationEndsTheDragOnce) {
    for (const auto& [code, moved] :
         {std::pair{QVENotifyCode::EndMove, false}, {QVENotifyCode::GeometryChanged, true}}) {
        tools.setCurrentTool(makeRef<QVEDragTool>());
        manager->select(&left, true);
        const QVPoint start = left.center();
        // The init capture copies the code, since C++17 does not let a lambda capture a structured
        // binding by its plain name. The handler returns false, so it is the cancel and not a veto
        // that ends the drag.
        recorder.vetoIf = [this, code = code](const SeenNotification& seen) {
            if (seen.code == code)
                tools.cancel();
            return false;
        };
        host.drag(start, start + QVPoint{30, -30});
        // Removed before the next round, so that the old handler cannot cancel while the new tool
        // is being set up.
        recorder.vetoIf = nullptr;
        EXPECT_EQ(left.center(), (moved ? start + QVPoint{30, -30} : start)) << int(code);
        EXPECT_TRUE(left.visible());
        EXPECT_FALSE(host.window.hasCapture());
        EXPECT_EQ(host.stalePixels(), RECT{});
        EXPECT_TRUE(selectToolIsCurrent());
    }
}

/// The select tool hands a press on a selected object to a drag tool of its own, which the cancel ends.
TEST_F(DragTool, AHostThatCancelsAsTheDragBeginsGetsEverythingBackInPlace) {
    // Replaces the fixture's drag tool, so the drag here is started by the select tool itself.
    tools.setCurrentTool(makeRef<QVESelectTool>());
    manager->select(&left, true);
    const QVPoint start = left.center();
    recorder.vetoIf = [this](const SeenNotification& seen) {
        if (seen.code == QVENotifyCode::BeginMove)
            tools.cancel();
        return false;
    };
    // The cancel comes in the middle of this call; the input that follows it must not move the
    // node either.
    host.drag(start, start + QVPoint{30, -30});
    EXPECT_EQ(left.center(), start);
    EXPECT_TRUE(left.visible());
    EXPECT_FALSE(host.window.hasCapture());
    EXPECT_EQ(host.stalePixels(), RECT{});
    EXPECT_TRUE(selectToolIsCurrent());
}

} // namespace
} // namespace qv
