/*
 * Tests the two tools that put new objects into a graph, a single node or the clipboard's content.
 * Both place their objects at the press, let them follow the drag and settle them at the release,
 * so Escape, a lost focus or a second press has to take back what is already in the graph. The
 * tests therefore count nodes and edges during the gesture as well as after it, and watch the
 * scroll position, the selection and the repainting. The add tool can place again straight away,
 * whereas the paste tool needs init before each further paste.
 */
#include "res/CursorId.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEPasteTool.h"
#include "views/QVEGraphView.h"

#include <limits>

namespace qv {
namespace {

using testing::ElementsAre;

/// Space is free around (100, 100).
class PlacingTool : public BuildingToolTest {
protected:
    // Deliberately off the grid, so that a snapped node at (100, 100) can be told from one placed
    // exactly at the pointer.
    static constexpr QVPoint kFree{103, 97};

    /// The last node of the graph.
    QVENode* newest() const {
        // Relies on new nodes being appended to the graph's list. Members of the nested graph are
        // not visited, so a node placed there is not found.
        QVDNode* last = nullptr;
        for (QVDNode* each : graph->nodes().as<QVDNode>())
            last = each;
        return editorPart(last);
    }

    POINT pixelsFrom(QVPoint point, LONG dx, LONG dy) const {
        const POINT device = display->transform().devicePoint(point);
        return {device.x + dx, device.y + dy};
    }
};

class AddNodeTool : public PlacingTool {
protected:
    // The tool member has its initialiser below, which runs before this body and so before the
    // tool is installed.
    AddNodeTool() { use(tool.get()); }

    Ref<QVEAddNodeTool> tool = makeRef<QVEAddNodeTool>(true, u"new node", u"its tip");
};

TEST_F(AddNodeTool, AClickPlacesANodeOnTheGridAsTheOnlySelection) {
    graph->graphView()->showGrid(true);
    display->invalidateAll();
    manager->select(left, true);
    host.click(kFree);
    QVENode* const node = newest();
    ASSERT_EQ(nodeCount(), 5);
    // With the grid on, 103 goes down and 97 goes up to the nearest grid point.
    EXPECT_EQ(node->center(), (QVPoint{100, 100}));
    EXPECT_EQ(node->name(), u"new node");
    EXPECT_EQ(node->toolTipText(), u"its tip");
    EXPECT_THAT(selection(), ElementsAre(node));
    EXPECT_EQ(log.objectsWith(kAdded), std::vector<const QVEObject*>{node});
    EXPECT_EQ(leftovers(), 0);
    EXPECT_TRUE(tool->isCurrent());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddNodeTool, ShiftKeepsTheSelection) {
    manager->select(left, true);
    desktop.press(VK_SHIFT);
    host.click(kFree);
    EXPECT_TRUE(left->isSelected());
    EXPECT_TRUE(newest()->isSelected());
}

TEST_F(AddNodeTool, TheNodeFollowsTheDragAndDropsAtTheNearestPoint) {
    display->zoomLevel(2);
    // A pixel is half a world unit: the drop rounds halves up.
    const QVPoint press{25, 50};
    struct Case {
        LONG pixels;
        LONG x;
    };
    // Five pixels are 2.5 units, so 27.5 becomes 28; minus five gives 22.5, which becomes 23 and
    // not 22. Forty pixels need no rounding: 25 + 20 = 45.
    for (const Case each : {Case{5, 28}, Case{-5, 23}, Case{40, 45}}) {
        host.pressAt(press);
        // A stop halfway, so that an error from rounding each move and adding them up would show
        // in the final place.
        host.moveTo(pixelsFrom(press, each.pixels / 2, 0));
        host.moveTo(pixelsFrom(press, each.pixels, 0));
        host.release();
        EXPECT_EQ(newest()->center(), (QVPoint{each.x, 50}));
        graph->removeNode(newest());
    }
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(AddNodeTool, ACancelTakesTheNodeAwayAndScrollsBack) {
    host.pressAt(kFree);
    // A weak reference, to see that the cancelled node is really destroyed and not merely taken
    // out of the graph.
    const WeakRef<QVENode> placed = newest();
    host.moveTo(POINT{420, 150});
    tools.onTimer({display, HostTimer});
    // Without a scroll on the way, the check for the restored centre would be empty.
    ASSERT_NE(display->viewCenter(), (QVDTuple{0, 0}));
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    EXPECT_EQ(display->viewCenter(), (QVDTuple{0, 0}));
    EXPECT_EQ(placed.get(), nullptr);
    EXPECT_EQ(nodeCount(), 4);
    host.release();
    // The node was in the graph from the press on, but the host hears of it only once it is
    // settled.
    EXPECT_TRUE(log.objectsWith(kAdded).empty());
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddNodeTool, LosingTheFocusOrAVetoedSelectionStillEndsWell) {
    host.pressAt(kFree);
    desktop.clearFocus();
    EXPECT_EQ(nodeCount(), 4);
    host.release();
    // The focus was taken away above and has to return before the next gesture.
    host.window.setFocus();

    // The veto concerns the selection alone: the node stays, unselected.
    log.vetoes = {kBeforeSelect};
    host.click(kFree);
    EXPECT_EQ(nodeCount(), 5);
    EXPECT_FALSE(newest()->isSelected());
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(AddNodeTool, ASecondPressBeforeTheReleasePlacesNothing) {
    host.pressAt(kFree);
    // The press without a release in between gives up the first node, so the count rises by one
    // and not by two.
    host.pressAt({-140, 100});
    host.release();
    EXPECT_EQ(nodeCount(), 5);
    EXPECT_EQ(newest()->center(), (QVPoint{-140, 100}));
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddNodeTool, PlacesIntoTheInnermostGraph) {
    host.click({-15, -135});
    // The inner node and the new one; the outer graph is passed over because the nested one lies
    // on top at this point.
    EXPECT_EQ(child->nodes().count(), 2);
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(AddNodeTool, TheNodeThatShowsAnEmptyGraphIsRedrawnWhereItWasAsItFitsTheNewNode) {
    // Empty, the nested graph leaves its node a size of its own; its first member makes the node fit around it.
    child->removeNode(inner);
    display->invalidateAll();
    host.picture();
    const QVRect before = holder->box();
    // Twelve units in from the holder's top left corner, inside the empty graph that it shows.
    host.click(QVPoint{before.left + 12, before.top - 12});
    ASSERT_EQ(child->nodes().count(), 1);
    EXPECT_NE(holder->box(), before);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddNodeTool, AnInactiveManagerGetsItsDefaultToolBack) {
    tools.active(false);
    host.click(kFree);
    EXPECT_TRUE(tools.defaultTool()->isCurrent());
    EXPECT_EQ(nodeCount(), 5);
}

/// Counts the refusals.
struct CountingPasteTool : QVEPasteTool {
    using QVEPasteTool::QVEPasteTool;
    // Replaces the tool's own reaction to a refused place, so that the tests can count the calls.
    void onPasteRefused() override { ++refusals; }
    int refusals = 0;
};

/// The clipboard holds the right node with a label, and the left node with the edge to it.
class PasteTool : public PlacingTool {
protected:
    // Only the two nodes are listed; the edge between them comes along, as the edge counts after a
    // paste show. The label changes the drawing, hence the repaint before the tool is installed.
    PasteTool() {
        right->newLabel(u"label");
        QVObjectLists copied;
        copied.nodes.add(left);
        copied.nodes.add(right);
        control->copy(manager.get(), copied);
        display->invalidateAll();
        use(tool.get());
    }

    // Must stay above the tool, whose initialiser reads this control.
    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    Ref<CountingPasteTool> tool = makeRef<CountingPasteTool>(control.get(), true);
};

TEST_F(PasteTool, TheCursorTellsWhereThePasteCanGo) {
    struct Case {
        QVPoint point;
        LONG cursor;
        LONG downCursor;
    };
    // Free space accepts the paste and a plain node refuses it. The third point lies over the
    // holder, but inside its nested graph, which accepts it.
    for (const Case each :
         {Case{kFree, PasteCursor, PasteDownCursor}, Case{left->center(), PasteRefusedCursor, PasteRefusedCursor},
          Case{holder->center() + QVPoint{-40, 20}, PasteCursor, PasteDownCursor}}) {
        host.moveTo(each.point);
        EXPECT_EQ(tool->cursorID(), each.cursor);
        EXPECT_EQ(tool->mouseDownCursorID(), each.downCursor);
    }
}

TEST_F(PasteTool, AClickPastesThereAsTheSelectionAndHandsOver) {
    manager->select(holder, true);
    host.click(kFree);
    // Three nodes and one edge stood in the outer graph; the paste adds two nodes and one edge,
    // and these 3 form the new selection.
    EXPECT_EQ(graph->nodes().count(), 5);
    EXPECT_EQ(graph->edges().count(), 2);
    EXPECT_EQ(selection().size(), 3U);
    EXPECT_FALSE(holder->isSelected());
    EXPECT_EQ(log.codes().back(), kAfterPaste);
    EXPECT_TRUE(tools.defaultTool()->isCurrent());
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(PasteTool, ControlKeepsTheSelectionAndTheDragCarriesThePaste) {
    manager->select(holder, true);
    desktop.press(VK_CONTROL);
    host.drag(kFree, kFree + QVPoint{30, -20});
    EXPECT_TRUE(holder->isSelected());
    // The three pasted objects and the holder that Control kept.
    EXPECT_EQ(selection().size(), 4U);
    // Gathers the pasted nodes alone. The centre of their common box must sit under the pointer at
    // the release, so the paste is carried by its middle.
    QVRect box;
    for (const QVEGraphObject* each : selection())
        if (each->isNode() && each != holder)
            box.unite(static_cast<const QVENode*>(each)->bounds(QVENodeParts{}));
    EXPECT_EQ(box.center(), (kFree + QVPoint{30, -20}));
}

TEST_F(PasteTool, ACancelTakesEveryPastedObjectAwayAndScrollsBack) {
    host.pressAt(kFree);
    const WeakRef<QVENode> pasted = newest();
    ASSERT_EQ(graph->nodes().count(), 5);
    host.moveTo(POINT{420, 150});
    tools.onTimer({display, HostTimer});
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    EXPECT_EQ(display->viewCenter(), (QVDTuple{0, 0}));
    EXPECT_EQ(graph->nodes().count(), 3);
    EXPECT_EQ(graph->edges().count(), 1);
    EXPECT_EQ(pasted.get(), nullptr);
    host.release();
    EXPECT_TRUE(tools.defaultTool()->isCurrent());
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(PasteTool, LosingTheFocusTakesThePasteAway) {
    host.pressAt(kFree);
    desktop.clearFocus();
    EXPECT_EQ(graph->nodes().count(), 3);
    host.release();
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(PasteTool, AToolThatStaysCurrentAfterACancelCanBeCancelledAgain) {
    // With no default tool to hand over to, the paste tool stays current after a cancel. The first
    // Escape, with nothing pasted, must not keep the second from taking the paste back.
    tools.setDefaultTool(nullptr);
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    ASSERT_TRUE(tool->isCurrent());
    host.pressAt(kFree);
    ASSERT_EQ(graph->nodes().count(), 5);
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    EXPECT_EQ(graph->nodes().count(), 3);
    host.release();
    EXPECT_EQ(leftovers(), 0);
    EXPECT_FALSE(tool->isFeedbackDrawn());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(PasteTool, ARefusedPlacePastesNothing) {
    host.click(left->center());
    EXPECT_EQ(tool->refusals, 1);
    EXPECT_EQ(graph->nodes().count(), 3);

    // The holder's graph has its origin next to the end of the coordinates: no copy of it goes further right.
    constexpr LONG kFar = std::numeric_limits<LONG>::max() - 10;
    // Equal and opposite shifts: the inner node keeps its place in the world while the origin of
    // its graph moves far to the right.
    inner->center(inner->center(QVSpace::Local) - QVPoint{kFar, 0}, QVSpace::Local);
    holder->center(holder->center(QVSpace::Local) + QVPoint{kFar, 0}, QVSpace::Local);
    QVObjectLists copied;
    copied.nodes.add(left);
    copied.nodes.add(holder);
    control->copy(manager.get(), copied);
    // Loads the new clipboard content into the tool, which still held the earlier one after its
    // refusal.
    tool->init(control.get());
    use(tool.get());
    manager->select(right, true);
    host.click(kFree);
    // The second refusal in total. The left node alone would have fitted, but it must not be
    // pasted without the holder.
    EXPECT_EQ(tool->refusals, 2);
    EXPECT_EQ(graph->nodes().count(), 3) << "all or nothing";
    EXPECT_TRUE(tool->isCurrent());
    EXPECT_TRUE(right->isSelected());
    // To the left there is room.
    host.click({-140, 100});
    EXPECT_EQ(tool->refusals, 2);
    EXPECT_EQ(graph->nodes().count(), 5);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
    EXPECT_EQ(findInconsistency(*manager), "");
}

TEST_F(PasteTool, ASecondPasteNeedsInitAndCanThenBeCancelled) {
    host.click(kFree);
    use(tool.get());
    // The tool has used up its content with the first paste, so this click adds nothing and the
    // count stays at 5.
    host.click({-140, 100});
    EXPECT_EQ(graph->nodes().count(), 5);

    tool->init(control.get());
    use(tool.get());
    host.pressAt({-140, 100});
    EXPECT_EQ(graph->nodes().count(), 7);
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    // The cancel takes back the second paste only; the two nodes of the first have been settled
    // since their release.
    EXPECT_EQ(graph->nodes().count(), 5);
    host.release();
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(PasteTool, AnInitDuringTheDragCancelsItFirst) {
    host.pressAt(kFree);
    host.moveTo(QVPoint{130, 110});
    tool->init(control.get());
    // Checked before the release, as init itself must take the carried objects out of the graph.
    EXPECT_EQ(graph->nodes().count(), 3);
    host.release();
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

} // namespace
} // namespace qv
