/*
 * Drives the tool that draws edges with simulated mouse and key input, and checks the resulting
 * edge, the selection and the notifications. A gesture starts with a press on a node or connector,
 * may collect bends on empty space, and ends on a target or is abandoned. After it the tests look
 * for remains: leftovers must be 0, the node count must be as before, and stalePixels must be
 * empty, which means that the window shows the graph as it is. The last test makes the building
 * tools by name through the factory.
 */
#include "model/extensions/QVEInternalExtFactory.h"
#include "res/CursorId.h"
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEPasteTool.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

using testing::ElementsAre;

class AddEdgeTool : public BuildingToolTest {
protected:
    // The body runs after the members below are initialised, so tool exists by now and far is in
    // the graph.
    AddEdgeTool() { use(tool.get()); }

    /// The edge that the tool made last; null when there is none.
    QVEEdge* newEdge() const {
        for (QVDEdge* each : graph->edges().as<QVDEdge>())
            if (each != edge)
                return editorPart(each);
        return nullptr;
    }

    QVENode* far = addNode({0, 110});
    Ref<QVEAddEdgeTool> tool = makeRef<QVEAddEdgeTool>(true, u"new edge", u"its tip");
};

TEST_F(AddEdgeTool, DragsAnEdgeFromNodeToNodeAndMakesItTheSelection) {
    manager->select(left, true);
    host.drag(right->center(), far->center());
    QVEEdge* const made = newEdge();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->sourceNode(), right);
    EXPECT_EQ(made->targetNode(), far);
    EXPECT_EQ(made->name(), u"new edge");
    EXPECT_EQ(made->toolTipText(), u"its tip");
    EXPECT_THAT(selection(), ElementsAre(made));
    // The announcement comes once and names the source node, because the target is not known when
    // the edge is started.
    EXPECT_EQ(log.objectsWith(Code::BeforeAddEdge), std::vector<const QVEObject*>{right});
    EXPECT_EQ(log.codes().back(), Code::ObjectAdded);
    EXPECT_EQ(nodeCount(), 5);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_TRUE(tool->isCurrent());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddEdgeTool, ShiftOrControlAtThePressKeepsTheSelection) {
    for (const UINT key : {VK_SHIFT, VK_CONTROL}) {
        manager->select(left, true);
        desktop.press(key);
        host.drag(right->center(), far->center());
        // The key goes up after the drag has ended, so it is down at the press.
        desktop.release(key);
        EXPECT_TRUE(left->isSelected());
        EXPECT_TRUE(newEdge()->isSelected());
        graph->removeEdge(newEdge());
    }
}

TEST_F(AddEdgeTool, ClicksOnTheWayFixBendsAndAClickOnANodeEnds) {
    host.click(right->center());
    // The edge being drawn is already a member of the graph and counts here beside the fixture's
    // own.
    EXPECT_EQ(edgeCount(), 2);
    // The pointer has to travel first, so that the edge follows it to the place of the click.
    host.moveTo(QVPoint{120, 100});
    host.click({120, 100});
    host.click({-120, 100});
    host.click(left->center());
    QVEEdge* const made = newEdge();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->targetNode(), left);
    EXPECT_THAT(std::vector(made->bends().begin(), made->bends().end()),
                ElementsAre(QVPoint{120, 100}, QVPoint{-120, 100}));
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(AddEdgeTool, WithoutBendsAReleaseOnEmptySpaceAbandonsTheEdge) {
    tool->createBends(false);
    host.drag(right->center(), kEmpty);
    EXPECT_EQ(edgeCount(), 1);
    EXPECT_EQ(nodeCount(), 5);
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddEdgeTool, ALoopNeedsABendUnlessBendsAreOff) {
    struct Case {
        bool createBends;
        bool bendFirst;
        bool makesLoop;
    };
    // Out and back without a bend makes no loop while bends are on. With a bend fixed on the way,
    // or with bends turned off, the same return to the node does.
    for (const Case each : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        tool->createBends(each.createBends);
        host.pressAt(far->center());
        host.moveTo(QVPoint{150, 110});
        if (each.bendFirst) {
            // With bends on, this release over empty space fixes a bend and the gesture goes on;
            // the click on the node then ends it.
            host.release();
            host.click(far->center());
        } else {
            host.moveTo(far->center());
            host.release();
        }
        QVEEdge* const made = newEdge();
        EXPECT_EQ(made != nullptr, each.makesLoop);
        if (made) {
            EXPECT_TRUE(made->isLoop());
            graph->removeEdge(made);
        }
        EXPECT_EQ(leftovers(), 0);
    }
}

TEST_F(AddEdgeTool, EndsAtTheConnectorUnderTheRelease) {
    QVEConnector* const target = far->newConnector({0, 500});
    host.drag(right->center(), target->center());
    ASSERT_TRUE(newEdge());
    EXPECT_EQ(newEdge()->connector(QVEdgeEnd::Target), target);
}

TEST_F(AddEdgeTool, StartsAtAConnectorAndLeavesItsNodeOnlyToAnotherTarget) {
    // The edge follows once the pointer is off the connector; the node's body counts as empty space until then.
    host.pressAt(connector->center());
    host.moveTo(left->center());
    // Over the body of left this release fixes the edge's one bend, where a release on a target
    // would have ended the edge.
    host.release();
    host.click(far->center());
    ASSERT_TRUE(newEdge());
    EXPECT_EQ(newEdge()->connector(QVEdgeEnd::Source), connector);
    EXPECT_EQ(newEdge()->bends().size(), 1U);
}

/// Offers the top side's second port wherever it is asked.
struct PortedNodeView : QVENodeView {
    using QVENodeView::QVENodeView;
    // The pair is the number of the port and the side that it lies on.
    QVEAttachment attachmentPoint(const QVPoint&) const override { return {2, static_cast<LONG>(QVPortStyle::Top)}; }
};

TEST_F(AddEdgeTool, TakesThePortsThatTheNodesOfferWhereTheLayoutUsesThem) {
    // The ports matter here because the hierarchical layout uses them.
    graph->layoutStyle(QVELayoutStyle::Hierarchical);
    displayLayers.showPorts(true);
    far->view(makeRef<PortedNodeView>(factory.get()).get());
    host.drag(right->center(), far->center());
    ASSERT_TRUE(newEdge());
    const QVHEdgeTailor& tailor = newEdge()->options<QVHEdgeTailor>();
    EXPECT_EQ(tailor.port(QVEdgeEnd::Target), (QVPort{QVPortStyle::Top, 2}));
    // The source node has its ordinary view, which offers no port, so this end keeps the default.
    EXPECT_EQ(tailor.port(QVEdgeEnd::Source), QVPort{});
}

TEST_F(AddEdgeTool, JoinsNodesOfNestedGraphs) {
    host.drag(inner->center(), far->center());
    // The edge runs from a node of the nested graph to one of the outer graph, so it is looked up
    // at its source node and not in a graph's list.
    ASSERT_EQ(inner->edges().size(), 1U);
    EXPECT_EQ(inner->edges().front()->targetNode(), far);
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(AddEdgeTool, ALoopInANestedGraphRepaintsTheFrameThatItWidensAsItSettles) {
    // The loop is drawn out of the way to the left, so the frame first grows where it lies once it is made. Shift
    // keeps the frame selected, and its handles show how far it has grown.
    tool->createBends(false);
    manager->select(holder, true);
    const QVRect frame = holder->box();
    desktop.press(VK_SHIFT);
    host.pressAt(inner->center());
    host.moveTo(inner->center() - QVPoint{40, 0});
    host.moveTo(inner->center());
    host.release();
    desktop.release(VK_SHIFT);
    ASSERT_TRUE(holder->isSelected());
    ASSERT_EQ(inner->edges().size(), 1U);
    // Makes sure that the frame did grow; otherwise the comparison of pixels below would prove
    // nothing.
    ASSERT_GT(holder->box().right, frame.right);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddEdgeTool, AVetoOfTheStartLeavesTheToolIdleAndTheGraphUnheld) {
    log.vetoes = {Code::BeforeAddEdge};
    host.drag(right->center(), far->center());
    EXPECT_EQ(edgeCount(), 1);
    EXPECT_EQ(nodeCount(), 5);
    // Clears the mark and announces a change by hand. The mark must return, which shows that the
    // vetoed gesture does not leave the graph holding back its changes.
    graph->needsSaving(false);
    right->aboutToChange();
    EXPECT_TRUE(graph->needsSaving());
    host.moveTo(kEmpty);
    EXPECT_FALSE(tools.isFeedbackDrawn());
}

TEST_F(AddEdgeTool, CancelKeysAbandonTheEdgeAndOtherKeysAreSwallowed) {
    host.pressAt(right->center());
    host.moveTo(kEmpty);
    // While an edge is being drawn the tool reports even a key without meaning as handled. After
    // the cancel, the second Escape is no longer taken.
    EXPECT_TRUE(host.typeKey('A'));
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    EXPECT_EQ(edgeCount(), 1);
    EXPECT_EQ(nodeCount(), 5);
    host.release();
    EXPECT_FALSE(host.typeKey(VK_ESCAPE));
    EXPECT_EQ(leftovers(), 0);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddEdgeTool, CancellingScrollsBackBeforeTheEdgeGoes) {
    host.pressAt(right->center());
    // A POINT is in window pixels, unlike the graph positions used elsewhere. This one makes the
    // timer tick scroll the view, which the next assertion confirms.
    host.moveTo(POINT{420, 150});
    tools.onTimer({display, HostTimer});
    ASSERT_NE(display->viewCenter(), (QVDTuple{0, 0}));
    host.press(VK_RBUTTON);
    EXPECT_EQ(display->viewCenter(), (QVDTuple{0, 0}));
    EXPECT_EQ(edgeCount(), 1);
    EXPECT_EQ(leftovers(), 1); // The left button is still down.
    host.release();
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddEdgeTool, AHostThatEndsTheGestureAsTheSelectionGoesHasWhatWasSelectedRepainted) {
    manager->select(holder, true);
    // Brings the window up to date with the selected frame, so that pixels found stale at the end
    // come from the gesture.
    display->invalidateAll();
    host.picture();
    log.vetoIf = [this](const SeenNotification& seen) {
        // Cancels from within the notification that an object is about to be deselected. The
        // handler returns false, so the deselection itself still goes ahead and its handles have
        // to be repainted.
        if (seen.code == Code::BeforeSelect && seen.value1 == 0)
            tools.cancel();
        return false;
    };
    host.drag(right->center(), far->center());
    EXPECT_EQ(edgeCount(), 1);
    EXPECT_FALSE(holder->isSelected());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(AddEdgeTool, AnInactiveManagerGetsItsDefaultToolBack) {
    tools.active(false);
    host.drag(right->center(), far->center());
    // The drag still makes its edge, but afterwards the default tool is current instead of this
    // one.
    EXPECT_TRUE(tools.defaultTool()->isCurrent());
    EXPECT_TRUE(newEdge());
}

TEST_F(AddEdgeTool, ShowsConnectorsWhileInstalledOnlyIfTheyWereHidden) {
    for (const bool shownBefore : {false, true}) {
        displayLayers.showConnectors(shownBefore);
        auto* const showing = new QVEAddEdgeTool(true, {}, {}, QVCOM::QVEdgeRoutingStyleEnum::Manual, true, true);
        tools.setCurrentTool(showing);
        EXPECT_TRUE(displayLayers.showConnectors());
        tools.setCurrentTool(makeRef<QVETool>().get());
        // Replacing the tool restores the earlier setting: hidden connectors are hidden again, and
        // those shown before stay visible.
        EXPECT_EQ(displayLayers.showConnectors(), shownBefore);
    }
}

TEST(BuildingTools, TheBuiltInFactoryMakesThemByEitherName) {
    QVEInternalExtFactory& factory = QVEInternalExtFactory::instance();
    // The name works with or without the E after QV, and letter case does not matter.
    for (const StringView name : {u"QVEAddEdgeTool", u"qvaddedgetool"}) {
        const Ref<QVEAddEdgeTool> made = refCast<QVEAddEdgeTool>(factory.createTool(name));
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->createBends());
        EXPECT_FALSE(made->alwaysShowConnectors() || made->alwaysShowPorts());
        EXPECT_EQ(made->cursorID(), AddEdgeCursor);
    }
    for (const StringView name : {u"QVEAddNodeTool", u"QVAddNodeTool"}) {
        const Ref<QVEAddNodeTool> made = refCast<QVEAddNodeTool>(factory.createTool(name));
        ASSERT_TRUE(made);
        EXPECT_FALSE(made->createDefaultConnectors());
        EXPECT_EQ(made->defaultNodeName(), u"");
        EXPECT_EQ(made->mouseDownCursorID(), AddNodeDownCursor);
    }
    for (const StringView name : {u"QVEPasteTool", u"QVPasteTool"}) {
        const Ref<QVEPasteTool> made = refCast<QVEPasteTool>(factory.createTool(name));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->cutCopyPasteControl(), nullptr);
        EXPECT_EQ(made->cursorID(), PasteCursor);
    }
}

} // namespace
} // namespace qv
