/*
 * Tests the tool that scrolls the view along edges from node to node. A left click on an edge, or
 * on a node with a single edge, starts a scroll to the destination; a right click on a node picks
 * one of its edges, blinks it and scrolls to a point on it. Timers carry out both, and the tests
 * advance a simulated clock to look at the tool between two ticks. The current node, the picked
 * edge and the edge last travelled are remembered and affect later clicks.
 */
#include "display/DisplayFixture.h"
#include "display/tooltips/QVEToolTipCtrl.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "tools/QVEEdgeNavigationTool.h"

#include <cmath>

namespace qv {
namespace {

/// The left node has three edges: to the right node, up from a node above it, and down to a node below it.
struct EdgeNavigation : DisplayFixture {
    // The names matter to the tests that read the tooltip, which is built from the destination's
    // name.
    EdgeNavigation() {
        left.name(u"Left");
        right.name(u"Right");
        above.name(u"Above");
        below.name(u"Below");
        tools.setCurrentTool(tool);
    }

    /// A point on the edge, a tenth of its length from one end.
    static QVPoint nearEnd(const QVEEdge& onEdge, bool source) {
        // The differences are divided as whole numbers: ends at (0, 0) and (100, 50) would give
        // (10, 5). The point has to be clearly nearer one end, because some navigation modes
        // choose the destination by that.
        const QVPoint a = source ? onEdge.sourcePoint() : onEdge.targetPoint();
        const QVPoint b = source ? onEdge.targetPoint() : onEdge.sourcePoint();
        return {a.x + (b.x - a.x) / 10, a.y + (b.y - a.y) / 10};
    }
    /// Lets every timer run until the navigation is over.
    void finish() { desktop.advance(2000); }
    // A scroll moves the world beneath a pointer that stays still in the window, so arrival shows
    // in the pointer's world position. One unit of difference is allowed for rounding to pixels.
    bool isUnderPointer(QVPoint point) const {
        const QVPoint shown = display.worldCursorPosition();
        return std::abs(shown.x - point.x) <= 1 && std::abs(shown.y - point.y) <= 1;
    }

    QVENode& above = addNode({-100, 150});
    QVENode& below = addNode({-100, -150});
    QVEEdge& up = *graph.newEdge(&above, &left);
    QVEEdge& down = *graph.newEdge(&left, &below);
    QVEToolManager& tools = host.tools();
    Ref<QVEEdgeNavigationTool> tool = makeRef<QVEEdgeNavigationTool>();
};

// Mode 1 leads to the end farther from the click and mode 0 to the nearer one, so each is tried
// from both ends. Modes 2 and 3 are tried once each, with the target and the source as
// destinations.
TEST_F(EdgeNavigation, AClickOnAnEdgeScrollsItsDestinationUnderThePointerByMode) {
    const struct {
        LONG mode;
        bool nearSource;
        QVENode* destination;
    } cases[] = {
        {1, true, &right},  {1, false, &left},  {0, true, &left},
        {0, false, &right}, {2, false, &right}, {3, true, &left},
    };
    for (const auto& [mode, nearSource, destination] : cases) {
        tool->edgeNavigationMode(mode);
        host.click(nearEnd(edge, nearSource));
        EXPECT_TRUE(tool->isScrolling());
        // Tooltips are switched off for the time of the scroll and must be on again once it is
        // over.
        EXPECT_FALSE(preferences.showToolTips());
        finish();
        EXPECT_TRUE(isUnderPointer(destination->center())) << mode << " " << nearSource;
        EXPECT_FALSE(host.window.hasTimer(ScrollTimer));
        EXPECT_TRUE(preferences.showToolTips());
    }
    // A mode outside those above gives no destination, so the click starts no scroll.
    tool->edgeNavigationMode(7);
    host.click(nearEnd(edge, true));
    EXPECT_FALSE(tool->isScrolling());
}

TEST_F(EdgeNavigation, EachSegmentTakesTwoToSevenSteps) {
    // The values fit two steps plus one for every whole 50 units, up to seven: 149 gives 2 + 2 =
    // 4, 249 gives 2 + 4 = 6, and from 250 on it stays at 7.
    const std::pair<LONG, LONG> cases[] = {{0, 2}, {49, 2}, {50, 3}, {149, 4}, {249, 6}, {250, 7}, {5000, 7}};
    for (const auto& [distance, steps] : cases)
        EXPECT_EQ(QVEEdgeNavigationTool::stepsForDistance(distance), steps) << distance;

    const QVPoint click = nearEnd(edge, true);
    host.click(click);
    const std::size_t points = tool->scrollPlan().size();
    const double length = std::hypot(right.center().x - click.x, right.center().y - click.y);
    EXPECT_EQ(points, std::size_t(QVEEdgeNavigationTool::stepsForDistance(LONG(length)) + 1));
    // The plan includes the starting point, so it has one point more than there are steps, and a
    // step takes 20 ms. With 5 steps and 6 points, the scroll would still run after 80 ms and be
    // over after 100.
    desktop.advance(20 * LONG(points - 2));
    EXPECT_TRUE(tool->isScrolling());
    desktop.advance(20);
    EXPECT_FALSE(tool->isScrolling());
}

TEST_F(EdgeNavigation, AnglesRunClockwiseFromStraightUp) {
    // Angles are in tenths of a degree, with y growing upwards. Straight up is 3600 and not 0,
    // which puts such an edge last in the clockwise order.
    const std::pair<QVPoint, double> cases[] = {{{0, 10}, 3600},  {{10, 0}, 900},  {{0, -10}, 1800},
                                                {{-10, 0}, 2700}, {{10, 10}, 450}, {{-10, 10}, 3150}};
    for (const auto& [to, angle] : cases)
        EXPECT_EQ(QVEEdgeNavigationEdgeListSort::angle({0, 0}, to), angle) << to.x << "," << to.y;
}

TEST_F(EdgeNavigation, RightClicksPickTheEdgesClockwiseAndBlinkThenTellTheDestination) {
    // Seen from the left node, the right one lies at about 760, the one below at 1800 and the one
    // above at 3600. The fourth click starts the round again.
    const QVEEdge* const expected[] = {&edge, &down, &up, &edge};
    for (const QVEEdge* picked : expected) {
        host.click(left.center(), VK_RBUTTON);
        EXPECT_EQ(tool->pickedEdge(), picked);
        EXPECT_TRUE(host.window.hasTimer(BlinkEdgeTimer));
        // Looks in the middle of the blink, while the edge is hidden; once the blink is over, the
        // edge has to be visible again.
        desktop.advance(100);
        EXPECT_FALSE(picked->visible());
        finish();
        EXPECT_TRUE(picked->visible());
        EXPECT_FALSE(host.window.hasTimer(BlinkEdgeTimer));
        EXPECT_TRUE(isUnderPointer(tool->pickedPoint()));
    }
    EXPECT_EQ(display.toolTipCtrl().text(), u"To: Right");
    EXPECT_TRUE(display.toolTipCtrl().isActive());

    // The pointer now rests on the picked point of the edge, so a left click without moving it
    // follows that edge to its far end.
    host.click(display.worldCursorPosition());
    finish();
    EXPECT_TRUE(isUnderPointer(right.center()));
}

TEST_F(EdgeNavigation, ANodeWithOneEdgeIsLeftByItAndTheArrivalEdgeComesLast) {
    host.click(right.center());
    finish();
    EXPECT_TRUE(isUnderPointer(left.center()));
    EXPECT_EQ(tool->lastNavigatedEdge(), &edge);
    host.click(left.center(), VK_RBUTTON);
    // Without a history the first pick here would be the edge to the right node. The tool has just
    // arrived by it, so it moves to the end of the order and the next one clockwise comes first.
    EXPECT_EQ(tool->pickedEdge(), &down);
    finish();

    // A new tool has no arrival edge and no pick. The left click still makes the node current, but
    // with three edges there is no single way to go.
    tools.setCurrentTool(tool = makeRef<QVEEdgeNavigationTool>());
    const QVDTuple center = display.viewCenter();
    host.click(left.center());
    finish();
    EXPECT_EQ(display.viewCenter(), center) << "a node of several edges needs a pick";
    EXPECT_EQ(tool->currentNode(), &left);
}

TEST_F(EdgeNavigation, EscapeStopsAScrollWhereItBeganAndTheBlinkGoesOn) {
    const QVDTuple start = display.viewCenter();
    host.click(left.center(), VK_RBUTTON);
    // Long enough for one tick, so the escape meets a scroll that has already begun.
    desktop.advance(20);
    EXPECT_TRUE(host.typeKey(VK_ESCAPE));
    EXPECT_FALSE(tool->isScrolling());
    EXPECT_EQ(display.viewCenter(), start);
    EXPECT_TRUE(preferences.showToolTips());
    EXPECT_TRUE(tool->edgeBlinking());
    EXPECT_TRUE(tool->scrollCancelled());

    host.moveTo(left.center());
    // There was no press before this release. Had it counted as a click, the pick would have gone
    // on to the edge that leads down.
    host.release(VK_RBUTTON);
    EXPECT_EQ(tool->pickedEdge(), &edge) << "a release after a cancel picks nothing";
}

TEST_F(EdgeNavigation, LosingTheFocusDuringABlinkShowsTheEdgeAndStopsTheTimer) {
    host.click(left.center(), VK_RBUTTON);
    desktop.advance(300);
    // The focus must go while the edge is hidden: the timer stops then, and no later tick could
    // show the edge again.
    ASSERT_FALSE(edge.visible());
    desktop.clearFocus();
    EXPECT_TRUE(edge.visible());
    EXPECT_FALSE(host.window.hasTimer(BlinkEdgeTimer));
    EXPECT_FALSE(host.window.hasTimer(ScrollTimer));
}

TEST_F(EdgeNavigation, ObjectsThatTheHostRemovesAreForgotten) {
    host.click(left.center(), VK_RBUTTON);
    desktop.advance(100);
    // The edge goes in the middle of its blink, with timer ticks still to come that must not touch
    // it.
    graph.removeEdge(&edge);
    finish();
    EXPECT_FALSE(tool->pickedEdge());
    EXPECT_FALSE(host.window.hasTimer(BlinkEdgeTimer));

    graph.removeNode(&left);
    EXPECT_FALSE(tool->currentNode());
    host.click(above.center());
    host.click(above.center(), VK_RBUTTON);
    finish();
    EXPECT_FALSE(tool->isScrolling());
}

TEST_F(EdgeNavigation, HoveringAnEdgeNamesWhereAClickLeads) {
    // The tool is in its default mode, FartherEnd, so a point near the source names the node at
    // the target.
    host.moveTo(nearEnd(edge, true));
    EXPECT_EQ(display.toolTipCtrl().text(), u"To: Right");
    EXPECT_TRUE(display.toolTipCtrl().isActive());
    host.moveTo(QVPoint{150, -120});
    EXPECT_FALSE(display.toolTipCtrl().isActive());
}

TEST_F(EdgeNavigation, StartedForAnAltClickItNavigatesOnceAndReturns) {
    const auto parent = makeRef<QVETool>();
    parent->cursorID(3010);
    tools.setCurrentTool(parent);
    // The started tool shows its parent's cursor, 3010, until a button is pressed, and keeps its
    // own 3017 for that. It serves a single click and then makes the parent current again.
    QVEEdgeNavigationTool::startFor(*parent, {&display, {}, 0, QVEMouseEventType::LButtonUp});
    auto* const started = dynamic_cast<QVEEdgeNavigationTool*>(tools.pCurrentTool());
    ASSERT_TRUE(started);
    EXPECT_EQ(started->cursorID(), 3010);
    EXPECT_EQ(started->mouseDownCursorID(), 3017);
    host.click(nearEnd(edge, true));
    finish();
    EXPECT_TRUE(isUnderPointer(right.center()));
    EXPECT_EQ(tools.pCurrentTool(), parent);

    QVEEdgeNavigationTool::startFor(*parent, {&display, {}, 0, QVEMouseEventType::LButtonUp});
    host.click(QVPoint{150, -120});
    EXPECT_EQ(tools.pCurrentTool(), parent) << "a click that leads nowhere returns too";
}

TEST_F(EdgeNavigation, TheFactoryMakesItByBothNames) {
    // Two spellings are accepted, and the third name is the first in lower case, so the lookup
    // also ignores case.
    for (const StringView name : {u"QVEEdgeNavigationTool", u"QVEdgeNavigationTool", u"qveedgenavigationtool"}) {
        const Ref<QVETool> made = QVEInternalExtFactory::instance().createTool(name);
        const auto* const navigation = dynamic_cast<const QVEEdgeNavigationTool*>(made.get());
        ASSERT_TRUE(navigation) << toUtf8(name);
        EXPECT_EQ(navigation->edgeNavigationMode(), LONG(QVCOM::QVEdgeNavigationModeEnum::FartherEnd));
        EXPECT_EQ(navigation->cursorID(), 3017);
    }
}

} // namespace
} // namespace qv
