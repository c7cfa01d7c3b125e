/*
 * Tests resizing by the handles of selected nodes and labels, from the press through the moves to
 * the release, a refusal or a cancel. The fixture selects the left node, and the tests drag its
 * bottom-right corner and compare the box, the notifications heard and the visibility of what the
 * drag carries. A finished or abandoned resize must give the mouse back to the default tool, show
 * the carried objects again and leave no stale pixels in the window.
 */
#include "commands/controls/QVEResizeControl.h"
#include "tools/QVEResizeTool.h"
#include "tools/ViewToolFixture.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct ResizeTool : ViewToolFixture {
    ResizeTool() {
        // Selecting the node directly redraws nothing, so the window is invalidated to keep later
        // checks for stale pixels meaningful.
        left.selected(true);
        display.invalidateAll();
    }

    // Null unless a resize is under way, since the tool is current only between the press on a
    // handle and its end.
    QVEResizeTool* resizeTool() const { return dynamic_cast<QVEResizeTool*>(tools.pCurrentTool()); }
    bool isCarriedHidden() const { return !left.visible() || !edge.visible(); }
    void showGrid(LONG size) {
        graph.graphView()->showGrid(true);
        graph.graphView()->gridSize(size);
    }

    /// The bottom-right corner of the left node.
    QVPoint corner = {left.box().right, left.box().bottom};
};

TEST_F(ResizeTool, DraggingAHandleResizesAndAnnouncesItThrice) {
    // The box starts as {-120, 20, -80, -20}. Y grows upwards, so moving the corner by {20, -30}
    // takes right to -60 and bottom to -50 and makes the node larger.
    host.drag(corner, corner + QVPoint{20, -30});
    EXPECT_EQ(left.box(), (QVRect{-120, 20, -60, -50}));
    // The whole list is compared in order, so an extra or repeated notification fails too.
    EXPECT_THAT(heard, ElementsAre("before resize", "after resize", "after edit"));
    EXPECT_EQ(tools.pCurrentTool(), clicker);
    EXPECT_FALSE(isCarriedHidden());
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

/// The labels along the edges move with them as the node changes size, so they are carried too.
TEST_F(ResizeTool, CarriesTheLabelsOfTheEdgesThatChangeShape) {
    QVLabel* const label = edge.newLabel(u"label");
    host.pressAt(corner);
    host.moveTo(corner + QVPoint{20, -30});
    // The label is hidden during the drag while the feedback stands in for it, and the release
    // must show it again.
    EXPECT_FALSE(editorPart(label)->visible());
    host.release();
    EXPECT_TRUE(editorPart(label)->visible());
    EXPECT_TRUE(host.stalePixels().isEmpty());
}

TEST_F(ResizeTool, TheViewsHandOutTheHandleUnderThePressAndShiftKeepsProportions) {
    // The point is the centre, so the box is {10, -20, 110, -100}. The cases below then press at
    // {60, -18}, {110, -100}, {8, -60} and {111, -18}, some of them 1 or 2 outside the box, where
    // the handle still answers.
    QVENode& large = *graph.newNode({60, -60}, {100, 80});
    large.selected(true);
    const QVRect box = large.box();
    const struct {
        QVPoint point;
        QVEResizeHandle handle;
    } cases[] = {
        {{box.center().x, box.top + 2}, QVEResizeHandle::Top},
        {{box.right, box.bottom}, QVEResizeHandle::BottomRight},
        {{box.left - 2, box.center().y}, QVEResizeHandle::Left},
        {{box.right + 1, box.top + 2}, QVEResizeHandle::TopRight},
    };
    for (const auto& [point, handle] : cases) {
        host.pressAt(point);
        ASSERT_TRUE(resizeTool()) << int(handle);
        EXPECT_EQ(resizeTool()->handle(), handle);
        host.release();
    }
    // The middle of a selected node is no handle, so the press leaves the default tool current.
    host.pressAt(large.center());
    EXPECT_EQ(tools.pCurrentTool(), clicker);
    host.release();

    // Shift is down for the whole drag. Without it the 40 by 40 node would become 80 by 50; with
    // it the sides must stay equal.
    desktop.press(VK_SHIFT);
    host.drag(corner, corner + QVPoint{40, -10});
    desktop.release(VK_SHIFT);
    EXPECT_EQ(left.box().width(), left.box().height());
}

TEST_F(ResizeTool, AClickOnAHandleOrARefusalChangesNothing) {
    const QVRect box = left.box();
    host.click(corner);
    // The press alone announces the resize, and a release without a move ends it with no further
    // notification.
    EXPECT_THAT(heard, ElementsAre("before resize"));

    for (const char* refusal : {"before resize", "after resize"}) {
        // The host refuses the named notification, first at the start and then at the end of the
        // resize. The box stays as it was both times, so the same corner serves the second round.
        refused = refusal;
        heard.clear();
        host.drag(corner, corner + QVPoint{30, -30});
        EXPECT_EQ(left.box(), box) << refusal;
        EXPECT_FALSE(isCarriedHidden());
        EXPECT_EQ(tools.pCurrentTool(), clicker);
        EXPECT_TRUE(host.stalePixels().isEmpty()) << refusal;
    }
    // The list was cleared at the start of each round, so this is the second one: a refused end is
    // not followed by "after edit".
    EXPECT_THAT(heard, ElementsAre("before resize", "after resize"));
}

TEST_F(ResizeTool, AHostThatEndsTheToolWhileItIsToldLeavesTheNodeAsItWas) {
    const QVRect box = left.box();
    for (const char* event : {"before resize", "after resize"}) {
        // The host switches tools from inside the notification, so the resize has to notice on
        // return that it is over and must not apply its result.
        whenHeard = [&](const std::string& heardEvent) {
            if (heardEvent == event)
                tools.setCurrentTool(clicker);
        };
        host.drag(corner, corner + QVPoint{30, -30});
        EXPECT_EQ(left.box(), box) << event;
        EXPECT_FALSE(isCarriedHidden()) << event;
        EXPECT_EQ(tools.pCurrentTool(), clicker);
        EXPECT_FALSE(host.window.hasCapture());
        EXPECT_TRUE(host.stalePixels().isEmpty()) << event;
    }
}

TEST_F(ResizeTool, EscapeAndTheManagersCancelPutTheNodeBack) {
    const QVRect box = left.box();
    for (const bool byKey : {true, false}) {
        host.pressAt(corner);
        host.moveTo(corner + QVPoint{50, -50});
        EXPECT_TRUE(isCarriedHidden());
        EXPECT_TRUE(byKey ? host.typeKey(VK_ESCAPE) : tools.cancel());
        EXPECT_EQ(tools.pCurrentTool(), clicker);
        // The button is still down after the cancel; its release must not bring the dropped resize
        // back.
        host.release();
        EXPECT_EQ(left.box(), box);
        EXPECT_FALSE(isCarriedHidden());
        EXPECT_TRUE(host.stalePixels().isEmpty());
    }
}

TEST_F(ResizeTool, OnTheGridTheSideSnapsToALineAndThenMovesCellByCell) {
    QVENode& node = *graph.newNode({17, 0}, {40, 40});
    node.selected(true);
    showGrid(10);
    // The right side stands at 37, between two lines. The first move snaps it to 40, but the
    // pointer at 38 has not left the cell from 30 to 40 in which it was pressed.
    host.pressAt({37, 0});
    host.moveTo(QVPoint{38, 0});
    EXPECT_EQ(resizeTool()->control()->currentRect().right, 40);
    host.release();
    EXPECT_EQ(node.box().right, 37) << "a snap in the press cell is no move";

    host.pressAt({37, 0});
    host.moveTo(QVPoint{38, 0});
    host.moveTo(QVPoint{45, 0});
    EXPECT_EQ(resizeTool()->control()->currentRect().right, 50);
    // The left side is at -3, so a right side that followed the pointer to -20 would pass it. The
    // step is dropped and 50 stays for the release to apply.
    host.moveTo(QVPoint{-20, 0});
    EXPECT_EQ(resizeTool()->control()->currentRect().right, 50) << "a whole-cell step keeps a cell of size";
    host.release();
    EXPECT_EQ(node.box().right, 50);
}

TEST_F(ResizeTool, AGridOfNoSizeSnapsNothing) {
    showGrid(0);
    // The grid is shown, but with size 0 the offsets apply unrounded: right goes from -80 to -67
    // and bottom from -20 to -27.
    host.drag(corner, corner + QVPoint{13, -7});
    EXPECT_EQ(left.box(), (QVRect{-120, 20, -67, -27}));
}

TEST_F(ResizeTool, AlignsToTheNextGridLineInTheDirectionOfMotion) {
    const struct {
        LONG side;
        bool towardsLarger;
        LONG offset;
    } cases[] = {{37, true, 3}, {37, false, -7}, {-37, true, 7}, {-37, false, -3}, {40, true, 0}, {-10, false, 0}};
    for (const auto& [side, towardsLarger, offset] : cases)
        EXPECT_EQ(QVEResizeTool::alignToGrid(side, 10, towardsLarger), offset) << side << " " << towardsLarger;
}

TEST_F(ResizeTool, ANodeThatTheHostRemovesMidwayIsLeftAlone) {
    host.pressAt(corner);
    host.moveTo(corner + QVPoint{10, -10});
    // The removal comes between two moves, so both the next move and the release must cope with a
    // node that has left the graph.
    graph.removeNode(&left);
    host.moveTo(corner + QVPoint{20, -20});
    host.release();
    EXPECT_EQ(tools.pCurrentTool(), clicker);
}

TEST_F(ResizeTool, ALabelInPreservingModeKeepsItsProportionsWithoutShift) {
    QVELabel& label = *graph.newLabel(u"Title");
    auto& view = static_cast<QVELabelView&>(*label.view());
    view.fitToNameMode(QVCOM::QVNameFitModeEnum::PreserveAspectRatio);
    view.resizable(true);
    label.selected(true);
    const QVRect box = label.drawingLabel().textRect();
    // The drag pulls sideways only, so the height can grow only through the kept proportions. The
    // size depends on the text, hence the comparison of ratios, with some room for rounding to
    // whole units.
    host.drag({box.right, box.bottom}, QVPoint{box.right + 40, box.bottom});
    const QVRect resized = label.drawingLabel().textRect();
    EXPECT_GT(resized.width(), box.width());
    EXPECT_NEAR(double(resized.width()) / resized.height(), double(box.width()) / box.height(), 0.1);
}

} // namespace
} // namespace qv
