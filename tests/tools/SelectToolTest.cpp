/*
 * Tests how the select tool turns presses, moves and releases into selections, or hands the mouse
 * to another tool for dragging, transferring, marquees and edge navigation. The fixture makes it
 * the default tool and records the notifications, so tests can tell what a press does from what
 * waits for the release. Random runs then mix input, tool changes and removals, and check the
 * model after each step and the display whenever no gesture is under way. Some of those runs rest
 * on fixed seeds, so the order of the random draws matters.
 */
#include "commands/CommandFixture.h"
#include "display/DisplayFixture.h"
#include "support/RandomRuns.h"
#include "tools/QVEDragTool.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEMarqueeSelectTool.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVESelectTool.h"
#include "tools/QVETransferTool.h"
#include "views/QVEGraphView.h"

#include <random>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// The select tool as the display's default tool, with the notifications written down.
struct SelectTool : DisplayFixture {
    SelectTool() {
        // The default must be set first, because the switch goes to whatever tool is the default
        // at that moment.
        tools.setDefaultTool(select);
        tools.switchToDefaultTool();
    }

    /// Clicks with the keys held.
    void clickWith(std::initializer_list<UINT> keys, QVPoint point) {
        // The keys are held across both press and release, since some of them take effect only at
        // the release.
        for (const UINT key : keys)
            desktop.press(key);
        host.click(point);
        for (const UINT key : keys)
            desktop.release(key);
    }
    std::vector<const QVEObject*> selection() const {
        std::vector<const QVEObject*> selected;
        // Looks only at the fixture's own three objects, in the order left, right, edge; whatever
        // a test adds does not show up here.
        for (QVEGraphObject* member : {static_cast<QVEGraphObject*>(&left), static_cast<QVEGraphObject*>(&right),
                                       static_cast<QVEGraphObject*>(&edge)})
            if (member->isSelected())
                selected.push_back(member);
        return selected;
    }
    QVETool* currentTool() const { return tools.pCurrentTool(); }

    QVEToolManager& tools = host.tools();
    Ref<QVESelectTool> select = makeRef<QVESelectTool>();
    CommandRecorder recorder{*manager};
};

TEST_F(SelectTool, ClicksSelectAndTheKeysAddKeepOrDeselectAtTheRelease) {
    struct Case {
        std::initializer_list<UINT> keys;
        QVPoint point;
        std::vector<const QVEObject*> selected;
    };
    // The cases run in sequence and each starts from the selection the one before it left. Shift
    // adds and keeps what is already selected, while Control toggles: from left and right, a
    // Control click on right leaves left alone. The point {0, 25} lies on the edge.
    const Case cases[] = {
        {{}, left.center(), {&left}},
        {{VK_SHIFT}, right.center(), {&left, &right}},
        {{VK_SHIFT}, right.center(), {&left, &right}},
        {{}, right.center(), {&right}},
        {{VK_CONTROL}, left.center(), {&left, &right}},
        {{VK_CONTROL}, right.center(), {&left}},
        {{}, {0, 25}, {&edge}},
    };
    for (const Case& each : cases) {
        clickWith(each.keys, each.point);
        EXPECT_THAT(selection(), UnorderedElementsAreArray(each.selected));
    }
    EXPECT_TRUE(select->isCurrent());
    EXPECT_EQ(select->pressState(), QVEPressState::Idle);
}

TEST_F(SelectTool, APressOnASelectedObjectChangesNothingBeforeTheRelease) {
    clickWith({VK_SHIFT}, left.center());
    clickWith({VK_SHIFT}, right.center());
    recorder.clear();
    // Both nodes are selected here. The press must not yet reduce the selection, since it could
    // still become a drag of both; only the release without a move leaves the pressed node alone.
    host.pressAt(left.center());
    EXPECT_EQ(select->pressState(), QVEPressState::OnSelected);
    EXPECT_THAT(recorder.seen, IsEmpty());
    host.release();
    EXPECT_THAT(selection(), ElementsAre(&left));
}

TEST_F(SelectTool, APressThatMovesBeyondTheToleranceDragsTheSelection) {
    // Copied before the drag, because left.center() changes with it.
    const QVPoint start = left.center();
    host.pressAt(start);
    // A move of 4 is within the tolerance and keeps the select tool. Once the drag begins it
    // counts from the press, so the node ends up the full {30, -20} away.
    host.moveTo(QVPoint{start.x + 4, start.y});
    EXPECT_EQ(currentTool(), select.get());
    host.moveTo(QVPoint{start.x + 30, start.y - 20});
    EXPECT_NE(dynamic_cast<QVEDragTool*>(currentTool()), nullptr);
    host.release();
    EXPECT_EQ(left.center(), (QVPoint{start.x + 30, start.y - 20}));
    EXPECT_EQ(right.center(), (QVPoint{100, 50}));
    EXPECT_EQ(currentTool(), select.get());
    // Other notifications may come as well, so only the presence of these three is required.
    EXPECT_THAT(recorder.codes(), testing::IsSupersetOf({QVENotifyCode::BeginMove, QVENotifyCode::EndMove,
                                                         QVENotifyCode::GeometryChanged}));
}

TEST_F(SelectTool, ControlOrTheSwitchesChooseTheSubTool) {
    struct Case {
        bool disableDrag;
        bool disableTransfer;
        bool control;
        const char* expected;
    };
    // Control asks for a transfer and a plain move for a drag. When the wanted tool is disabled
    // the other one steps in, and with both disabled the select tool stays.
    const Case cases[] = {
        {false, false, false, "drag"}, {false, false, true, "transfer"}, {true, false, false, "transfer"},
        {false, true, true, "drag"},   {true, true, false, "select"},
    };
    for (const Case& each : cases) {
        select->disableDrag(each.disableDrag);
        select->disableTransfer(each.disableTransfer);
        // This plain click selects the node before Control goes down; with Control held it could
        // deselect the node instead.
        host.click(left.center());
        if (each.control)
            desktop.press(VK_CONTROL);
        host.pressAt(left.center());
        host.moveTo(QVPoint{left.center().x + 10, left.center().y});
        QVETool* const tool = currentTool();
        const char* const chosen = dynamic_cast<QVEDragTool*>(tool)       ? "drag"
                                   : dynamic_cast<QVETransferTool*>(tool) ? "transfer"
                                   : tool == select                       ? "select"
                                                                          : "other";
        EXPECT_STREQ(chosen, each.expected);
        // Escape comes before the release so that nothing is moved or copied, and the next case
        // finds the node at the same place.
        host.typeKey(VK_ESCAPE);
        host.release();
        desktop.release(VK_CONTROL);
        EXPECT_EQ(currentTool(), select.get());
    }
}

TEST_F(SelectTool, AltAtTheReleaseOfAClickOnAnUnselectedObjectStartsEdgeNavigation) {
    // An arbitrary value, set to see that the navigation tool takes over the cursor of the tool
    // that started it.
    select->cursorID(4711);
    clickWith({VK_MENU}, left.center());
    auto* const navigation = dynamic_cast<QVEEdgeNavigationTool*>(currentTool());
    ASSERT_TRUE(navigation);
    EXPECT_EQ(navigation->parentTool(), select.get());
    EXPECT_EQ(navigation->cursorID(), 4711);
    EXPECT_TRUE(navigation->returnWhenDone());
    EXPECT_THAT(selection(), ElementsAre(&left));

    // Ends the navigation but keeps the node selected, which is what makes the second click differ
    // from the first.
    tools.switchToDefaultTool();
    clickWith({VK_MENU}, left.center());
    EXPECT_EQ(currentTool(), select.get()) << "a selected object is only clicked";
}

TEST_F(SelectTool, APressOnEmptySpaceStartsABandOrWithoutItDeselects) {
    host.click(left.center());
    host.pressAt({0, -100});
    EXPECT_NE(dynamic_cast<QVEMarqueeSelectTool*>(currentTool()), nullptr);
    // Cancelling the band keeps the selection; the release that follows finds no band left to
    // finish.
    host.typeKey(VK_ESCAPE);
    EXPECT_EQ(currentTool(), select.get());
    EXPECT_THAT(selection(), ElementsAre(&left));
    host.release();

    // Without the band a press on empty space acts on the selection directly: Shift keeps it and a
    // plain click clears it.
    select->disableMarqueeSelection(true);
    clickWith({VK_SHIFT}, {0, -100});
    EXPECT_THAT(selection(), ElementsAre(&left));
    host.click({0, -100});
    EXPECT_THAT(selection(), IsEmpty());
    EXPECT_EQ(currentTool(), select.get());
}

TEST_F(SelectTool, AnObjectThatTheHostRemovesDuringThePressIsForgotten) {
    host.click(left.center());
    // The veto hook serves only as a place to act during the selection. It returns false, so
    // nothing is refused, and the left node goes while the click on the right one is still being
    // handled.
    recorder.vetoIf = [&](const SeenNotification& seen) {
        if (seen.code == QVENotifyCode::AfterSelect)
            graph.removeNode(&left);
        return false;
    };
    clickWith({VK_SHIFT}, right.center());
    recorder.vetoIf = nullptr;
    host.pressAt(right.center());
    EXPECT_EQ(select->pressedObject(), &right);
    graph.removeNode(&right);
    EXPECT_EQ(select->pressedObject(), nullptr);
    // Clears what the removal itself announced, so that only notifications from the release would
    // be seen.
    recorder.clear();
    host.release();
    EXPECT_THAT(recorder.seen, IsEmpty());
    EXPECT_EQ(currentTool(), select.get());
}

/// Hands out a tool that stays current for the press, as a handle does.
struct ViewWithHandle : QVENodeView {
    using QVENodeView::QVENodeView;
    // A view takes the press by returning true with the tool filled in; returning false leaves the
    // press to the select tool.
    bool onLButtonDown(const QVEMouseEvent&, Ref<QVETool>& tool) override {
        if (offersPress)
            tool = handed;
        return offersPress;
    }
    bool onRButtonDown(const QVEMouseEvent&, Ref<QVETool>& tool) override {
        tool = handed;
        return true;
    }
    bool onLButtonDblClk(const QVEMouseEvent&, Ref<QVETool>& tool) override {
        tool = handed;
        return true;
    }
    // Kept as a member so that a test can compare it with the current tool and put a fresh one in
    // place for each action.
    Ref<QVETool> handed = makeRef<QVETool>();
    bool offersPress = true;
};

TEST_F(SelectTool, AToolThatTheObjectHandsOutTakesThePress) {
    const Ref<ViewWithHandle> view = makeRef<ViewWithHandle>(manager->factory());
    left.view(view);
    host.click(right.center());
    host.pressAt(left.center());
    EXPECT_EQ(currentTool(), view->handed.get());
    // The press on the left node was taken before any selecting, so the earlier selection of the
    // right node stands.
    EXPECT_THAT(selection(), ElementsAre(&right));
    EXPECT_EQ(select->pressState(), QVEPressState::Idle);

    // So do a right press and a double click.
    view->offersPress = false;
    // With offersPress off, the left press within the double click hands out nothing, so the tool
    // can only come from the double click itself.
    for (const auto& act : std::initializer_list<std::function<void()>>{
             [&] { host.pressAt(left.center(), VK_RBUTTON); }, [&] { host.doubleClick(left.center()); }}) {
        // The handed tool stays current after an action, so each round puts the select tool back.
        // A new tool is made as well, or the check could pass on the one from the round before.
        tools.setCurrentTool(select);
        view->handed = makeRef<QVETool>();
        act();
        EXPECT_EQ(currentTool(), view->handed.get());
    }
}

TEST_F(SelectTool, WithoutAShownGraphTheToolsLeaveNothingBehind) {
    host.click(left.center());
    // The graph itself lives on and only the display lets go of it, so the left node can still be
    // asked for its place and visibility.
    display.graph(nullptr);
    const std::function<Ref<QVETool>()> makers[] = {
        [] { return makeRef<QVESelectTool>(); },        [] { return makeRef<QVEDragTool>(); },
        [] { return makeRef<QVETransferTool>(); },      [] { return makeRef<QVEDrawMarqueeTool>(); },
        [] { return makeRef<QVEMarqueeSelectTool>(); },
    };
    for (const auto& make : makers) {
        tools.setCurrentTool(make());
        host.drag(left.center(), {0, -50});
        host.press(VK_RBUTTON);
        host.release(VK_RBUTTON);
        host.doubleClick({0, 0});
    }
    EXPECT_TRUE(left.visible());
    EXPECT_FALSE(host.window.hasCapture());
}

/// A user and a host who do anything at all, in the diagram with a nested graph and an edge label.
struct SelectToolAtRandom : SelectTool {
    explicit SelectToolAtRandom(unsigned seed) : random(seed) {
        QVENode& holder = addNode({0, -100});
        QVEGraph& child = *holder.createAssociatedGraph(QVELayoutStyle::None);
        child.newNode({0, -100}, {10, 10});
        holder.expand(&child);
        // These are strong references, so a node taken out of its graph can still be asked for its
        // centre, its owner and its visibility. The node inside the nested graph is not listed.
        nodes = {&left, &right, &holder};
        edge.newLabel(u"label");
        // An edit that no command makes redraws nothing, so the host redraws after it, here and below.
        display.invalidateAll();
    }
    void TestBody() override {}

    void run(int steps) {
        // Every draw goes through here. Adding, dropping or reordering one, or changing the number
        // of cases below, gives each seed another sequence, and the fixed seeds further down would
        // no longer end as intended.
        const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
        // Half of the points lie on a node, or where it was.
        const auto somewhere = [&] {
            // Device coordinates from -40 to 439 and from -40 to 339, so some points have negative
            // coordinates. The point is drawn even when a node is chosen instead, which uses up
            // the same two draws either way.
            const POINT anywhere{below(480) - 40, below(380) - 40};
            return below(2) ? anywhere : display.transform().devicePoint(nodes[below(nodes.size())]->center());
        };
        const std::function<Ref<QVETool>()> makers[] = {
            [] { return makeRef<QVESelectTool>(); },      [] { return makeRef<QVEDragTool>(); },
            [] { return makeRef<QVETransferTool>(); },    [] { return makeRef<QVEDrawMarqueeTool>(); },
            [] { return makeRef<QVEMarqueeZoomTool>(); },
        };
        for (int step = 0; step < steps; ++step) {
            switch (below(14)) {
            // Falls through on purpose, so that a press often comes at a new place and not just
            // where the mouse last stood.
            case 0: host.moveTo(somewhere()); [[fallthrough]];
            case 1: host.press(); break;
            case 2: host.release(); break;
            // Three cases of the 14 move the mouse, so that presses often grow into drags.
            case 3:
            case 4:
            case 5: host.moveTo(somewhere()); break;
            case 6: host.typeKey(VK_ESCAPE); break;
            case 7: below(2) ? desktop.press(VK_SHIFT) : desktop.release(VK_SHIFT); break;
            case 8: below(2) ? desktop.press(VK_CONTROL) : desktop.release(VK_CONTROL); break;
            case 9: tools.onTimer({&display, HostTimer}); break;
            case 10: below(2) ? desktop.clearFocus() : host.window.setFocus(); break;
            case 11: tools.setCurrentTool(makers[below(std::size(makers))]()); break;
            case 12:
                graph.graphView()->showGrid(below(2));
                manager->invalidate();
                break;
            case 13:
                // One step in 112 on average takes a node away, so most of a run still has nodes
                // to work on.
                if (below(8) == 0 && !nodes.empty()) {
                    const Ref<QVENode> node = nodes[below(nodes.size())];
                    // The node is removed from the graph that owns it, which need not be the outer
                    // one. No owner means that it was taken out earlier.
                    if (QVDGraph* const owner = node->ownerGraph())
                        owner->removeNode(node);
                    display.invalidateAll();
                }
                break;
            }
            // A failed ASSERT returns from run(), so the seed stops at the first broken step and
            // skips the checks at the end.
            ASSERT_EQ(findInconsistency(*manager), "") << "step " << step;
            // Between gestures the window shows the graph as it is.
            ASSERT_FALSE(!tools.isFeedbackDrawn() && !tools.hasCapture() && host.stalePixels() != RECT{})
                << "the window shows what is gone at step " << step;
        }
        // The modifier keys go up first so that they cannot alter how the gesture ends, and the
        // focus returns before Escape because a step may have cleared it.
        desktop.release(VK_SHIFT);
        desktop.release(VK_CONTROL);
        host.window.setFocus();
        host.typeKey(VK_ESCAPE);
        host.release();
        EXPECT_FALSE(host.window.hasCapture());
        EXPECT_FALSE(desktop.confinement);
        // Covers nodes that were removed too, which the walk over the graph's members below cannot
        // reach.
        for (const Ref<QVENode>& node : nodes)
            EXPECT_TRUE(node->visible());
        graph.forEachMember([](const QVEGraphObject& member) { EXPECT_TRUE(member.visible()); });
        EXPECT_EQ(host.stalePixels(), RECT{});
    }

    std::mt19937 random;
    std::vector<Ref<QVENode>> nodes;
};

/// Whatever the user and the host do, the tools leave no object hidden and no capture behind, and the model whole.
TEST(SelectToolAtRandom, LeavesNothingBehind) {
    const RandomRuns runs = randomRuns({11U}, 3000);
    for (const unsigned seed : runs.seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A new fixture for each seed, so nothing carries over from one run to the next.
        SelectToolAtRandom(seed).run(runs.steps);
    }
}

/// Sequences whose last steps take a node away, which leaves nothing stale once the window is redrawn.
TEST(SelectToolAtRandom, LeavesNothingBehindANodeTakenAwayAtTheEnd) {
    // The number of steps belongs to the seeds: with more or fewer, the removal would no longer
    // fall at the end, where no later step can hide a missing redraw. The runs are therefore
    // spelled out here and do not go through randomRuns.
    constexpr int kSteps = 1000;
    for (const unsigned seed : {700090U, 700258U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SelectToolAtRandom(seed).run(kSteps);
    }
}

} // namespace
} // namespace qv
