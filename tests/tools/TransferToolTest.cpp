/*
 * Tests moving selected objects from one graph to another by dragging, with a child graph shown
 * inside an expanded node as the destination. A press begins the transfer, the moves carry hidden
 * objects, and the release drops them on whatever lies under the pointer. The recorder sees the
 * notifications sent on the way and can veto them or act from inside them, and the tests check
 * that each ending leaves owner, visibility, mouse capture and screen consistent. The select tool
 * is the default, so finding it current shows that the transfer is over.
 */
#include "commands/CommandFixture.h"
#include "display/DisplayFixture.h"
#include "res/CursorId.h"
#include "tools/QVESelectTool.h"
#include "tools/QVETransferTool.h"
#include "views/QVEGraphView.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Below the two nodes, a third that shows a graph with one small node in it; the transfer tool on its own.
struct TransferTool : DisplayFixture {
    TransferTool() {
        child.newNode({0, -100}, {10, 10});
        holder.expand(&child);
        tools.setDefaultTool(makeRef<QVESelectTool>());
        tools.setCurrentTool(makeRef<QVETransferTool>());
        // Cleared last, so that the notifications of the setup do not show up in the tests.
        recorder.clear();
    }

    /// A point of the child graph where nothing lies.
    QVPoint insideChild() const {
        // The y axis points up, so adding to the bottom moves inwards: the point lies 4 units
        // inside the lower left corner.
        const QVRect area = child.QVDGraph::bounds();
        return {area.left + 4, area.bottom + 4};
    }
    bool selectToolIsCurrent() const { return dynamic_cast<QVESelectTool*>(tools.pCurrentTool()) != nullptr; }

    // The order matters: the child is created from the holder, and both must exist before the
    // constructor's body fills and expands them.
    QVENode& holder = addNode({0, -100});
    QVEGraph& child = *holder.createAssociatedGraph(QVELayoutStyle::None);
    QVEToolManager& tools = host.tools();
    CommandRecorder recorder{*manager};
};

TEST_F(TransferTool, DropsANodeIntoTheGraphUnderThePointerAndSelectsItThere) {
    manager->select(&left, true);
    recorder.clear();
    ASSERT_NE(insideChild(), QVPoint{});
    host.pressAt(left.center());
    EXPECT_EQ(desktop.cursor(), Cursor(TransferDownCursor));
    host.moveTo(insideChild());
    // The original is hidden while it is carried and becomes visible again on the drop.
    EXPECT_FALSE(left.visible());
    EXPECT_EQ(desktop.cursor(), Cursor(TransferCursor));
    host.release();

    EXPECT_EQ(left.ownerGraph(), &child);
    EXPECT_TRUE(left.visible());
    EXPECT_TRUE(left.isSelected());
    // The edge keeps its source although the node now belongs to another graph.
    EXPECT_EQ(edge.sourceNode(), &left);
    EXPECT_THAT(recorder.codes(),
                IsSupersetOf({QVENotifyCode::BeginTransfer, QVENotifyCode::EndTransfer, QVENotifyCode::BeforeSelect,
                              QVENotifyCode::AfterSelect, QVENotifyCode::GeometryChanged}));
    // The closing notification names the graph that received the objects, not the one they came
    // from.
    EXPECT_EQ(recorder.objectsWith(QVENotifyCode::EndTransfer), (std::vector<const QVEObject*>{&child}));
    EXPECT_EQ(host.stalePixels(), RECT{});
    EXPECT_TRUE(selectToolIsCurrent());
}

TEST_F(TransferTool, ANodeNeverGoesIntoItsOwnChildGraph) {
    manager->select(&holder, true);
    host.pressAt(holder.center());
    // The target lies in the graph shown by the dragged node itself. Accepting it would make the
    // node a part of its own content.
    host.moveTo(insideChild() + QVPoint{3, 3});
    host.release();
    EXPECT_EQ(holder.ownerGraph(), &graph);
    EXPECT_TRUE(holder.isExpanded());
}

TEST_F(TransferTool, ALabelGoesOntoTheObjectUnderThePointer) {
    QVEEdge& other = *graph.newEdge(&right, &holder);
    QVEEdgeLabel& label = *edge.newLabel(u"label");
    manager->select(&label, true);
    host.pressAt(label.center());
    // A new edge without bends runs straight between the two nodes, so the middle between their
    // centres lies on it.
    const QVPoint onOther = QVRect::spanning(right.center(), holder.center()).center();
    host.moveTo(onOther);
    host.release();
    EXPECT_EQ(label.owner(), &other);
    EXPECT_TRUE(label.isSelected());
}

TEST_F(TransferTool, AVetoBeforeTheTransferLeavesTheToolInert) {
    manager->select(&left, true);
    recorder.clear();
    recorder.vetoes = {QVENotifyCode::BeginTransfer};
    host.pressAt(left.center());
    host.moveTo(insideChild());
    EXPECT_TRUE(left.visible());
    host.release();
    EXPECT_EQ(left.ownerGraph(), &graph);
    // The exact list matters: after the veto, neither the move nor the release sends anything
    // further.
    EXPECT_THAT(recorder.codes(), ElementsAre(QVENotifyCode::BeginTransfer));
    EXPECT_TRUE(selectToolIsCurrent());
}

TEST_F(TransferTool, AVetoAtTheEndOrACancelPutsEverythingBack) {
    manager->select(&left, true);
    // The veto comes after the whole drag, so the node has to be shown again in its old graph and
    // at its old place.
    recorder.vetoes = {QVENotifyCode::EndTransfer};
    host.drag(left.center(), insideChild());
    EXPECT_EQ(left.ownerGraph(), &graph);
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}));
    EXPECT_TRUE(left.visible());
    EXPECT_EQ(host.stalePixels(), RECT{});

    // The first drag ended in the select tool, so the cancel needs a new transfer tool.
    tools.setCurrentTool(makeRef<QVETransferTool>());
    host.pressAt(left.center());
    host.moveTo(insideChild());
    host.typeKey(VK_ESCAPE);
    EXPECT_TRUE(left.visible());
    EXPECT_TRUE(selectToolIsCurrent());
    // The release comes after Escape and must not drop the node after all.
    host.release();
    EXPECT_EQ(left.ownerGraph(), &graph);
    EXPECT_EQ(left.center(), (QVPoint{-100, 0}));
}

TEST_F(TransferTool, TheGraphsAreSnappedToTheirGridAfterwards) {
    graph.graphView()->showGrid(true);
    child.graphView()->showGrid(true);
    manager->select(&left, true);
    // The uneven offset avoids dropping at a point chosen to suit the grid. The remainders below
    // show that the box ends on multiples of 10.
    host.drag(left.center(), insideChild() + QVPoint{13, 7});
    ASSERT_EQ(left.ownerGraph(), &child);
    EXPECT_EQ(left.box().left % 10, 0);
    EXPECT_EQ(left.box().top % 10, 0);
}

/// A host that ends the gesture from its own handler: before the drop the node goes back, after it it stays dropped.
TEST_F(TransferTool, AHostThatCancelsFromADropNotificationEndsTheTransferOnce) {
    for (const auto& [code, dropped] : {std::pair{QVENotifyCode::EndTransfer, false},
                                        {QVENotifyCode::BeforeSelect, true},
                                        {QVENotifyCode::GeometryChanged, true}}) {
        // Each round ends with the select tool current, so each needs a transfer tool and a node
        // of its own.
        tools.setCurrentTool(makeRef<QVETransferTool>());
        QVENode& node = addNode({-100, 80});
        manager->select(&node, true);
        recorder.vetoIf = [this, code = code](const SeenNotification& seen) {
            if (seen.code == code)
                tools.cancel();
            // Nothing is vetoed, so the outcome comes from the cancel alone.
            return false;
        };
        host.drag(node.center(), insideChild());
        // Removed before the next round, whose own selecting could otherwise set off the cancel
        // before any drag.
        recorder.vetoIf = nullptr;
        EXPECT_EQ(node.ownerGraph(), dropped ? &child : &graph) << int(code);
        EXPECT_TRUE(node.visible());
        EXPECT_FALSE(host.window.hasCapture());
        EXPECT_TRUE(selectToolIsCurrent());
    }
}

/// The select tool hands a press with Control on a selected object to a transfer tool of its own, which the cancel
/// ends.
TEST_F(TransferTool, AHostThatCancelsAsTheTransferBeginsGetsEverythingBackInPlace) {
    tools.setCurrentTool(makeRef<QVESelectTool>());
    manager->select(&left, true);
    recorder.vetoIf = [this](const SeenNotification& seen) {
        // The cancel arrives while the press is still being handled, before anything has been
        // carried. The rest of the drag must then find no transfer to continue.
        if (seen.code == QVENotifyCode::BeginTransfer)
            tools.cancel();
        return false;
    };
    desktop.press(VK_CONTROL);
    host.drag(left.center(), insideChild());
    desktop.release(VK_CONTROL);
    EXPECT_EQ(left.ownerGraph(), &graph);
    EXPECT_TRUE(left.visible());
    EXPECT_FALSE(host.window.hasCapture());
    EXPECT_EQ(host.stalePixels(), RECT{});
    EXPECT_TRUE(selectToolIsCurrent());
}

/// The node that the host takes away is no longer carried: neither the drag nor the drop leaves it on the screen.
TEST_F(TransferTool, ANodeThatTheHostTakesAwayAsTheTransferBeginsLeavesNoTrace) {
    manager->select(&left, true);
    manager->select(&right, true);
    // Holds the node beyond its removal from the graph, so that its owner can still be asked for
    // at the end.
    const Ref<QVENode> taken = &right;
    recorder.vetoIf = [this](const SeenNotification& seen) {
        if (seen.code == QVENotifyCode::BeginTransfer) {
            graph.removeNode(&right);
            display.invalidateAll();
        }
        return false;
    };
    host.pressAt(left.center());
    // The drop stays within the same graph. Only the left node is still carried, and the
    // stale-pixel check would reveal any remains of the removed one.
    host.moveTo(left.center() + QVPoint{0, 5});
    host.release();
    EXPECT_EQ(taken->ownerGraph(), nullptr);
    EXPECT_EQ(left.ownerGraph(), &graph);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

} // namespace
} // namespace qv
