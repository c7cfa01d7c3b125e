/*
 * Drives the tools that take over from a parent tool when the button goes down on an edge: one
 * moves a segment or bend, the other carries an end to another node. A test presses, moves and
 * releases through the simulated host; the click tool hands the gesture to the sub tool and is
 * current again after it, unless Alt leads on to navigation. The checks then read the edge's bends
 * and ends, the recorded notifications, the selection and the painted window. Where Escape ends a
 * gesture, the button's release still follows, as it would from a real mouse.
 */
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEDragEdgeTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEReconnectEdgeTool.h"
#include "views/QVEEdgeView.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Copies the bends into a container of their own, which the gtest matchers can compare element by
// element.
std::vector<QVPoint> bendsOf(const QVDEdge& edge) {
    return {edge.bends().begin(), edge.bends().end()};
}

/// A line runs straight from (-80, 60) to (80, 60).
class EdgeSubTools : public BuildingToolTest {
protected:
    static constexpr QVPoint kMiddle{0, 60};
    // Three units in from the line's end at x = -80, near enough to count as a press on that end;
    // kNearTarget mirrors it.
    static constexpr QVPoint kNearSource{-77, 60};
    static constexpr QVPoint kNearTarget{77, 60};

    // The members below are initialised before this body runs, so the line and its nodes exist
    // when the click tool is installed.
    EdgeSubTools() {
        displayLayers.showConnectors(false);
        useClickTool();
    }

    /// Device pixels from the world point.
    POINT pixelsFrom(QVPoint point, LONG dx, LONG dy) const {
        // The offset is added after the transform, so dx and dy stay whole pixels at whatever zoom
        // the display has.
        const POINT device = display->transform().devicePoint(point);
        return {device.x + dx, device.y + dy};
    }

    // These three nodes join the four of the base fixture, hence the 7 that the tests expect from
    // nodeCount(). Their order counts: newEdge reads start and end, so both must be declared
    // before the line.
    QVENode* far = addNode({0, -45});
    QVENode* start = addNode({-100, 60});
    QVENode* end = addNode({100, 60});
    QVEEdge* line = graph->newEdge(start, end);
};

TEST_F(EdgeSubTools, TheEdgeViewHandsOutTheToolForThePressedPlace) {
    struct Case {
        bool disableReconnect;
        bool disableDrag;
        QVPoint point;
        const char* tool;
    };
    // Near an end, reconnecting comes first and dragging is the fallback once reconnecting is
    // disabled. In the middle only dragging is on offer, so disabling it there leaves no tool
    // although reconnecting is still allowed.
    const Case cases[] = {
        {false, false, kNearSource, "reconnect"}, {false, false, kNearTarget, "reconnect"},
        {true, false, kNearSource, "drag"},       {false, false, kMiddle, "drag"},
        {true, true, kNearSource, "none"},        {false, true, kMiddle, "none"},
    };
    for (const Case& each : cases) {
        line->edgeView()->disableReconnectEdge(each.disableReconnect);
        line->edgeView()->disableDragEdge(each.disableDrag);
        // A fresh reference for each row, so that a row expecting "none" cannot see the tool of
        // the row before.
        Ref<QVETool> tool;
        const bool offered = line->onLButtonDown(
            {display, display->transform().devicePoint(each.point), 0, QVEMouseEventType::LButtonDown}, tool);
        const char* const kind = refCast<QVEReconnectEdgeTool>(tool) ? "reconnect"
                                 : refCast<QVEDragEdgeTool>(tool)    ? "drag"
                                                                     : "none";
        EXPECT_STREQ(kind, each.tool);
        // The return value and the out parameter must agree: true comes with a tool, false with
        // none.
        EXPECT_EQ(offered, tool != nullptr);
    }
}

TEST_F(EdgeSubTools, AClickChangesTheSelectionAsTheKeysAsk) {
    struct Case {
        bool edgeSelected;
        UINT key;
        bool edgeAfter;
        bool leftAfter;
    };
    // No key makes the edge the only selection, Shift adds it and leaves it selected if it was,
    // and Control toggles it. The left node shows the difference: it loses its selection only in
    // the two rows without a key.
    const Case cases[] = {
        {false, 0, true, false},         {false, VK_SHIFT, true, true}, {false, VK_CONTROL, true, true},
        {true, VK_CONTROL, false, true}, {true, 0, true, false},        {true, VK_SHIFT, true, true},
    };
    for (const Case& each : cases) {
        // Both states are set anew, because a row without a key has deselected the left node.
        manager->select(left, true);
        manager->select(line, each.edgeSelected);
        if (each.key)
            desktop.press(each.key);
        host.click(kMiddle);
        desktop.release(each.key);
        EXPECT_EQ(line->isSelected(), each.edgeAfter);
        EXPECT_EQ(left->isSelected(), each.leftAfter);
        EXPECT_TRUE(clickTool->isCurrent());
        // The parent must hear of the release exactly once per click, though a sub tool was handed
        // the press. The counter is set back below since the click tool lives on through the rows.
        EXPECT_EQ(clickTool->releases, 1);
        clickTool->releases = 0;
    }
    // Six clicks on the segment have passed through the drag tool by now, and none may have
    // inserted a bend.
    EXPECT_TRUE(bendsOf(*line).empty());
}

TEST_F(EdgeSubTools, ADragStartsBeyondFourPixels) {
    host.pressAt(kMiddle);
    // Both moves are measured from the press: 4 pixels are still a click, and the fifth starts the
    // drag with a single begin notification.
    host.moveTo(pixelsFrom(kMiddle, 4, 0));
    EXPECT_TRUE(log.objectsWith(kBeginMove).empty());
    host.moveTo(pixelsFrom(kMiddle, 5, 0));
    EXPECT_EQ(log.objectsWith(kBeginMove).size(), 1U);
    host.typeKey(VK_ESCAPE);
    host.release();
}

TEST_F(EdgeSubTools, DraggingASegmentInsertsABendThatEndsAtTheRelease) {
    host.drag(kMiddle, {10, 100});
    EXPECT_THAT(bendsOf(*line), ElementsAre(QVPoint{10, 100}));
    const std::vector<SeenNotification>& seen = log.seen;
    // Guards the index size() - 2 below, which would wrap around on a shorter list.
    ASSERT_GE(seen.size(), 3U);
    EXPECT_EQ(seen[seen.size() - 2].code, kEndMove);
    EXPECT_EQ(seen.back().code, kChanged);
    // The offset covers the whole drag: from (0, 60) to (10, 100) is 10 across and 40 in y.
    EXPECT_EQ(seen.back().offset, (QVPoint{10, 40}));
    EXPECT_THAT(seen.back().edges, ElementsAre(line));
    EXPECT_EQ(leftovers(), 0);
    EXPECT_TRUE(clickTool->isCurrent());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(EdgeSubTools, DraggingABendMovesItWithoutAnother) {
    const QVPoint bend{0, 100};
    // The press lands exactly on this bend, so the drag must move it; a press elsewhere on the
    // segment would insert a second one.
    line->setBends(std::span(&bend, 1));
    host.drag(bend, {30, 130});
    EXPECT_THAT(bendsOf(*line), ElementsAre(QVPoint{30, 130}));
}

TEST_F(EdgeSubTools, DraggingAnOrthogonalSegmentMovesItAsAWhole) {
    line->routingStyle(QVCOM::QVEdgeRoutingStyleEnum::Orthogonal);
    const QVPoint bends[] = {{-20, 60}, {-20, 100}, {20, 100}, {20, 60}};
    line->setBends(bends);
    // The grabbed segment is horizontal, so only the 30 units in y count and the 5 in x are
    // dropped. Both of its bends go from y = 100 to 130, while the outer two stay at 60.
    host.drag({0, 100}, {5, 130});
    EXPECT_THAT(bendsOf(*line), ElementsAre(QVPoint{-20, 60}, QVPoint{-20, 130}, QVPoint{20, 130}, QVPoint{20, 60}));
}

TEST_F(EdgeSubTools, CancelsAndVetoesPutTheEdgeBack) {
    const QVPoint bend{-20, 100};
    line->setBends(std::span(&bend, 1));
    // On the straight line from the bend to the end node's centre (100, 60): 60 units across from
    // (-20, 100), the y has gone from 100 to 80.
    const QVPoint onSegment{40, 80};
    struct Case {
        Code veto;
        bool escape;
    };
    // The gesture fails in three places: by Escape on the way, by a veto at its end and by a veto
    // at its start. The bend must survive each, as the next round starts from it.
    for (const Case each : {Case{Code::None, true}, Case{kEndMove, false}, Case{kBeginMove, false}}) {
        log.vetoes = {each.veto};
        host.pressAt(onSegment);
        host.moveTo(QVPoint{60, 80});
        if (each.escape) {
            EXPECT_TRUE(host.typeKey(VK_ESCAPE));
        }
        // After Escape the gesture is already over, and this release must not change the edge
        // again.
        host.release();
        EXPECT_THAT(bendsOf(*line), ElementsAre(bend));
        EXPECT_EQ(leftovers(), 0);
        EXPECT_TRUE(clickTool->isCurrent());
        EXPECT_EQ(host.stalePixels(), RECT{});
    }
}

TEST_F(EdgeSubTools, AReleaseWithAltHeldNavigatesFromTheParentWithTheEndedToolsCursor) {
    struct Case {
        QVPoint from;
        QVPoint to;
        const char* gesture;
    };
    // The edge keeps its course until the last row.
    const Case cases[] = {
        {kNearTarget, kNearTarget, "click on an end"},
        {kMiddle, kMiddle, "click on a segment"},
        {kNearTarget, end->center(), "drag of an end back to its node"},
        {kMiddle, {10, 100}, "drag of a segment"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.gesture);
        // Installs the click tool again for each row, since the row before ended in a navigation
        // tool that was cancelled.
        useClickTool();
        host.pressAt(each.from);
        // The strong reference keeps the sub tool alive for this row, even after the tool manager
        // has moved on to the next tool.
        const Ref<QVETool> subTool = tools.pCurrentTool();
        ASSERT_NE(subTool.get(), clickTool.get());
        // A recognisable mark: finding it on the navigation tool below proves that the cursor came
        // from the tool that just ended.
        subTool->cursorID(4711);
        host.moveTo(display->transform().devicePoint(each.to));
        // Alt goes down only after the move, so it is its state at the release that leads to
        // navigation, not at the press.
        desktop.press(VK_MENU);
        host.release();
        desktop.release(VK_MENU);
        auto* const navigation = dynamic_cast<QVEEdgeNavigationTool*>(tools.pCurrentTool());
        ASSERT_TRUE(navigation);
        EXPECT_EQ(navigation->cursorID(), 4711);
        // The parent is the click tool and not the sub tool, which has ended and could not take
        // over again.
        EXPECT_EQ(navigation->parentTool(), clickTool.get());
        tools.cancel();
    }
    useClickTool();
    host.click(kMiddle);
    EXPECT_TRUE(clickTool->isCurrent()) << "without Alt the parent takes over again";
}

// Gives the line two labels, so that a test can select one of them and see that a reconnect
// carries over just that selection.
class ReconnectEdgeTool : public EdgeSubTools {
protected:
    QVEEdgeLabel* lineLabel = line->newLabel(u"first");
    QVEEdgeLabel* secondLabel = line->newLabel(u"second");
};

TEST_F(ReconnectEdgeTool, AClickOnAnEndOnlySelects) {
    host.click(kNearTarget);
    EXPECT_TRUE(line->isSelected());
    // No begin notification may go out before the end has really been dragged; a click leaves the
    // host uninformed.
    EXPECT_TRUE(log.objectsWith(Code::BeginReconnect).empty());
    EXPECT_TRUE(clickTool->isCurrent());
}

TEST_F(ReconnectEdgeTool, DraggingAnEndToANodeReconnectsItThere) {
    manager->select(line, true);
    manager->select(lineLabel, true);
    host.drag(kNearTarget, far->center());
    EXPECT_EQ(line->targetNode(), far);
    EXPECT_EQ(line->sourceNode(), start);
    // While the end is loose an extra node stands in for its target; 7 shows that it has gone
    // again.
    EXPECT_EQ(nodeCount(), 7);
    // Asks for the codes in whatever order and among others. It also makes sure that the loop
    // below finds an EndReconnect to check.
    EXPECT_THAT(log.codes(), testing::IsSupersetOf({Code::BeginReconnect, Code::EndReconnect, kChanged}));
    for (const SeenNotification& each : log.seen) {
        if (each.code == Code::EndReconnect) {
            EXPECT_THAT(each.nodes, ElementsAre(far));
            EXPECT_EQ(each.object, line);
        }
    }
    EXPECT_TRUE(line->isSelected());
    EXPECT_TRUE(lineLabel->isSelected());
    EXPECT_FALSE(secondLabel->isSelected());
    EXPECT_EQ(leftovers(), 0);
    EXPECT_TRUE(clickTool->isCurrent());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(ReconnectEdgeTool, ReconnectsIntoANestedGraph) {
    // The new target lies in the nested graph, so the line ends up crossing a graph border, which
    // the consistency check covers.
    host.drag(kNearTarget, inner->center());
    EXPECT_EQ(line->targetNode(), inner);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(findInconsistency(*manager), "");
}

TEST_F(ReconnectEdgeTool, ADropOnAConnectorAttachesTheEndToIt) {
    // The fixture hides the connectors; this test needs them shown as targets for the drop.
    displayLayers.showConnectors(true);
    QVEConnector* const target = far->newConnector({500, 1000});
    host.drag(kNearTarget, target->center());
    EXPECT_EQ(line->connector(QVEdgeEnd::Target), target);
    bool told = false;
    for (const SeenNotification& each : log.seen)
        told |= each.code == Code::EndReconnect;
    EXPECT_TRUE(told);
}

TEST_F(ReconnectEdgeTool, AReleaseOnEmptySpaceFixesABendAndAPressOnANodeEnds) {
    host.drag(kNearTarget, {150, 100});
    EXPECT_NE(line->targetNode(), end);
    EXPECT_EQ(nodeCount(), 8);
    host.pressAt(far->center());
    host.release();
    EXPECT_EQ(line->targetNode(), far);
    EXPECT_THAT(bendsOf(*line), testing::Contains(QVPoint{150, 100}));
    EXPECT_EQ(nodeCount(), 7);
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(ReconnectEdgeTool, CancelsAndVetoesPutTheEndBack) {
    struct Case {
        Code veto;
        bool escape;
    };
    for (const Case each :
         {Case{Code::None, true}, Case{Code::EndReconnect, false}, Case{Code::BeginReconnect, false}}) {
        log.vetoes = {each.veto};
        host.pressAt(kNearTarget);
        host.moveTo(QVPoint{150, 100});
        if (each.escape) {
            EXPECT_TRUE(host.typeKey(VK_ESCAPE));
        }
        // The pointer goes on to a node that would accept the end, so a gesture that survived the
        // Escape or the veto would show as a changed target.
        host.moveTo(far->center());
        host.release();
        EXPECT_EQ(line->targetNode(), end);
        EXPECT_TRUE(line->isSelected());
        EXPECT_EQ(nodeCount(), 7);
        EXPECT_EQ(leftovers(), 0);
        EXPECT_TRUE(clickTool->isCurrent());
        EXPECT_EQ(host.stalePixels(), RECT{});
    }
}

TEST_F(ReconnectEdgeTool, AnEndPutBackIsDrawnWhereItsNodeIsNow) {
    // The host moves the node that the end left while the end is loose, and the window is painted as the drag goes
    // on; the edge put back runs to the node's new place, away from where it ran before and from where the loose end
    // went.
    struct Case {
        const char* name;
        Code veto;
        bool escape;
        QVENode* drop;
    };
    // Makes the nested graph refuse edges from outside, so that the drop on the inner node fails
    // in the third row without a veto.
    child->disableIntergraphEdgeConnection(true);
    for (const Case each :
         {Case{"Escape", Code::None, true, far}, Case{"a vetoed drop", Code::EndReconnect, false, far},
          Case{"a drop on a node that refuses the end", Code::None, false, inner}}) {
        // Each round leaves this node at (-160, -40), so it is put back and painted before the
        // next press near the line's old end.
        end->center({100, 60});
        host.picture();
        log.vetoes = {each.veto};
        host.pressAt(kNearTarget);
        host.moveTo(QVPoint{150, 100});
        end->center({-160, -40});
        display->invalidateAll();
        host.moveTo(QVPoint{140, 110});
        if (each.escape) {
            EXPECT_TRUE(host.typeKey(VK_ESCAPE)) << each.name;
        }
        host.moveTo(each.drop->center());
        host.release();
        EXPECT_EQ(line->targetNode(), end) << each.name;
        EXPECT_EQ(leftovers(), 0) << each.name;
        EXPECT_EQ(host.stalePixels(), RECT{}) << each.name;
    }
}

TEST_F(ReconnectEdgeTool, LosingTheFocusWhileScrollingFromANestedGraphRepaintsWhatItCovered) {
    // The nested graph paints its background, which hides the grid around it, over its bounds; these take in the
    // loose end of its edge while it is dragged.
    graph->graphView()->showGrid(true);
    graph->graphView()->gridSize(10);
    QVENode* const nested = child->newNode({40, -140}, {10, 10});
    QVEEdge* const inside = child->newEdge(inner, nested);
    clickTool->offered = makeRef<QVEReconnectEdgeTool>(inside, QVEdgeEnd::Target, false, false, false);
    const QVPoint away{-200, 50};
    // The difference of two device points, so the current scroll cancels out and only the scale is
    // left.
    const double pixelsPerHundred =
        display->transform().devicePoint({100, 0}).x - display->transform().devicePoint({0, 0}).x;
    const QVDTuple start = display->viewCenter();
    // Scrolls until the point lies 5 pixels left of the window. At 100 pixels per hundred units, a
    // point at pixel 10 needs the centre 15 units further right and lands at -5.
    display->centerOn(start.x + (pixelsFrom(away, 0, 0).x + 5) * 100 / pixelsPerHundred, start.y);
    host.window.updateWindow();
    // Taken after the centring, since this is the view that the cancelled drag must bring back.
    const QVDTuple center = display->viewCenter();
    host.moveTo(POINT{200, 150});
    host.press();
    host.moveTo(pixelsFrom(away, 0, 0));
    // The host repaints the window while the end is loose, and the view scrolls.
    display->invalidateAll();
    // With the pointer outside the window, the timer scrolls the view; the assertion below makes
    // sure it did, or the check for the restored centre would prove nothing.
    tools.onTimer({display, HostTimer});
    ASSERT_NE(display->viewCenter(), center);
    desktop.clearFocus();
    EXPECT_EQ(display->viewCenter(), center);
    EXPECT_EQ(inside->targetNode(), nested);
    EXPECT_EQ(host.stalePixels(), RECT{});
    host.release();
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(ReconnectEdgeTool, AnEndThatCannotBeTakenShowsTheEdgeAgain) {
    // Must come before the nested graph starts to refuse such edges. After that the edge still
    // exists, but its target end can no longer be made loose.
    QVEEdge* const crossing = graph->newEdge(left, inner);
    ASSERT_TRUE(crossing);
    child->disableIntergraphEdgeConnection(true);
    clickTool->offered = makeRef<QVEReconnectEdgeTool>(crossing, QVEdgeEnd::Target, true, false, false);
    host.pressAt(kEmpty);
    host.moveTo(QVPoint{30, 100});
    EXPECT_TRUE(crossing->visible());
    // The tool gives up on the move itself, so the parent is current even before the button is
    // released.
    EXPECT_TRUE(clickTool->isCurrent());
    host.release();
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(ReconnectEdgeTool, WithoutAnEdgeAReleaseOnlyReturns) {
    // A tool made without an edge still takes over from the parent, and has to hand back at the
    // release without touching the line beneath it.
    clickTool->offered = makeRef<QVEReconnectEdgeTool>();
    host.pressAt(kNearTarget);
    host.moveTo(QVPoint{150, 100});
    EXPECT_FALSE(clickTool->isCurrent());
    host.release();
    EXPECT_TRUE(clickTool->isCurrent());
    EXPECT_EQ(line->targetNode(), end);
}

} // namespace
} // namespace qv
