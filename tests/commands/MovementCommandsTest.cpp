/*
 * Runs the move, move-selected, snap and resize commands and checks where the objects end up,
 * which questions were sent and what was redrawn. Given a display, moves and resizes ask before
 * they begin and before they end, and a veto at either leaves the object as it was; given none,
 * the single move and the resize send nothing. Snapping sends no questions at all. The cases reuse
 * the fixture's objects and log, so the loops reset position, size and log between rounds.
 */
#include "commands/CommandFixture.h"
#include "commands/QVEMoveCmd.h"
#include "commands/QVEMoveSelectedCmd.h"
#include "commands/QVEResizeCmd.h"
#include "commands/QVESnapToGridCmd.h"
#include "display/QVE2DRangeModel.h"
#include "model/data/QVEData.h"

namespace qv {
namespace {

using MovementTest = DisplayedCommandTest;

void showGrid(QVEGraph* graph, LONG size) {
    graph->graphView()->showGrid(true);
    graph->graphView()->gridSize(size);
}

// A veto of kBeginMove stops the move before anything is redrawn. A veto of kEndMove comes after
// the move was made: the node is put back, and kChanged and one redraw still follow.
TEST_F(MovementTest, MoveAsksTwiceAndAVetoAtEitherPutsEverythingBack) {
    const struct {
        std::set<QVENotifyCode> vetoes;
        Codes codes;
        bool moves;
        bool redraws;
    } cases[] = {
        {{}, {kBeginMove, kEndMove, kChanged}, true, true},
        {{kBeginMove}, {kBeginMove}, false, false},
        {{kEndMove}, {kBeginMove, kEndMove, kChanged}, false, true},
    };
    for (const auto& [vetoes, codes, moves, redraws] : cases) {
        log.clear();
        log.vetoes = vetoes;
        this->log.redraws.clear();
        const QVRect before = right->box();
        run(*makeRef<QVEMoveCmd>(right, QVPoint{30, -10}, true, display));
        EXPECT_EQ(log.codes(), codes);
        EXPECT_EQ(right->box(), moves ? before.translated({30, -10}) : before);
        EXPECT_EQ(this->log.redraws.size(), redraws ? 1u : 0u);
        for (const SeenNotification& seen : log.seen) {
            EXPECT_EQ(seen.offset, (QVPoint{30, -10}));
            EXPECT_EQ(seen.nodes, std::vector<const QVObject*>{right});
        }
        if (redraws) {
            EXPECT_TRUE(redrawnArea().contains(right->box()));
            EXPECT_TRUE(redrawnArea().contains(before));
        }
        right->center({60, 0});
    }
}

// With the flag false the point is the new centre, with true it is an offset from the old one.
// After the run startPoint() answers the centre the label has moved to.
TEST_F(MovementTest, MoveToAPointPutsTheCentreThereAndWithoutADisplaySaysNothing) {
    run(*makeRef<QVEMoveCmd>(left, QVPoint{-200, 100}, false, nullptr));
    EXPECT_EQ(left->center(), (QVPoint{-200, 100}));
    // The edge and the labels come along.
    EXPECT_TRUE(drawnArea(*left).contains(nodeLabel->textRect()));
    EXPECT_TRUE(log.seen.empty());

    const QVPoint labelAt = edgeLabel->center();
    const auto command = makeRef<QVEMoveCmd>(static_cast<QVLabel*>(edgeLabel), QVPoint{5, 5}, true, nullptr);
    run(*command);
    EXPECT_EQ(edgeLabel->center(), (labelAt + QVPoint{5, 5}));
    EXPECT_EQ(command->startPoint(), edgeLabel->center());
}

TEST_F(MovementTest, MoveOfNothingDoesNothing) {
    const QVDNodeDList none;
    for (const Ref<QVEMoveCmd>& command :
         {makeRef<QVEMoveCmd>(), makeRef<QVEMoveCmd>(static_cast<QVENode*>(nullptr), QVPoint{1, 1}, true, display),
          makeRef<QVEMoveCmd>(&none, nullptr, nullptr, nullptr, QVPoint{1, 1}, true, display)})
        run(*command);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(log.redraws.empty());
}

TEST_F(MovementTest, MoveSelectedCountsGridStepsAfterSnapping) {
    showGrid(graph, 10);
    left->center({-57, 3});
    left->selected(true);
    const auto command = makeRef<QVEMoveSelectedCmd>(graph, QVPoint{1, 0}, display, false);
    run(*command);
    EXPECT_EQ(log.codes(), (Codes{kBeginMove, kEndMove, kChanged}));
    // One step on a grid of 10 is reported as 10; the snap is not part of the offset. The left
    // side snaps to -80 first and the step then takes it to -70.
    EXPECT_EQ(log.seen.front().offset, (QVPoint{10, 0}));
    EXPECT_EQ(left->box().left, -70);
    EXPECT_EQ(left->box().top, 20);
    // Another run takes another step of the same size.
    run(*command);
    EXPECT_EQ(left->box().left, -60);
}

TEST_F(MovementTest, MoveSelectedStepsOneUnitWithoutAUsableGrid) {
    // A size of zero or less counts as no grid: there is no snap and a step is one unit, so (-57,
    // 3) moves by (2, -1) to (-55, 2).
    for (const LONG size : {0, -10}) {
        showGrid(graph, size);
        left->center({-57, 3});
        left->selected(true);
        run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{2, -1}, display, false));
        EXPECT_EQ(left->center(), (QVPoint{-55, 2}));
    }
}

TEST_F(MovementTest, MoveSelectedRefusesNestedGridsOfDifferentSizes) {
    showGrid(graph, 10);
    showGrid(child, 5);
    left->selected(true);
    inner->selected(true);
    const QVPoint at = left->center();
    // With nested graphs included, the selection spans grids of 10 and 5, for which one step has
    // no common length. The command gives up before it asks or redraws.
    run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{1, 0}, display, true));
    EXPECT_EQ(left->center(), at);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_TRUE(log.redraws.empty());
    // Without the nested selection it moves.
    run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{1, 0}, display, false));
    EXPECT_EQ(left->center(), (at + QVPoint{10, 0}));
}

TEST_F(MovementTest, MoveSelectedMovesTheRoutesOfSelectedEdgesOneByOne) {
    QVEEdge* const other = graph->newEdge(right, left);
    other->setBends(std::vector<QVPoint>{{0, 60}});
    edge->selected(true);
    other->selected(true);
    // The first edge's move is vetoed.
    log.vetoIf = [this](const SeenNotification& seen) {
        return seen.code == kEndMove && seen.edges == std::vector<const QVObject*>{edge};
    };
    const QVPoint nodeAt = left->center();
    run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{0, 5}, display, false));
    EXPECT_EQ(log.codes(), (Codes{kBeginMove, kEndMove, kEndMove, kChanged}));
    EXPECT_EQ(log.seen.front().edges, (std::vector<const QVObject*>{edge, other}));
    EXPECT_EQ(edge->numberOfBends(), 0);
    EXPECT_EQ(other->bends().front(), (QVPoint{0, 65}));
    EXPECT_EQ(left->center(), nodeAt);
}

TEST_F(MovementTest, MoveSelectedScrollsWhenTheObjectsLeaveThePage) {
    right->selected(true);
    const double pageMin = display->rangeModel().xRangeModel().pageMin();
    run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{10, 0}, display, false));
    EXPECT_EQ(display->rangeModel().xRangeModel().pageMin(), pageMin);
    // The first move stays within the page and does not scroll. This one leaves it, and the page
    // follows by the 150 of this move, not by the 160 of both.
    run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{150, 0}, display, false));
    EXPECT_EQ(display->rangeModel().xRangeModel().pageMin(), pageMin + 150);
}

using UndisplayedMoveTest = CommandTest;

// The two questions are asked without a display as well, but kChanged is left out.
TEST_F(UndisplayedMoveTest, MoveSelectedSendsNoFinalWord) {
    right->selected(true);
    run(*makeRef<QVEMoveSelectedCmd>(graph, QVPoint{10, 0}, nullptr, false));
    EXPECT_EQ(log.codes(), (Codes{kBeginMove, kEndMove}));
}

TEST_F(MovementTest, SnapMovesTheTopLeftCornerToTheNearestLine) {
    // Each coordinate snaps by itself, and a tie goes towards zero: 15 becomes 10 and -15 becomes
    // -10, while -16 becomes -20. On a grid of 5, 7 goes to 5 and 8 to 10.
    const struct {
        LONG grid;
        QVPoint corner;
        QVPoint snapped;
    } cases[] = {
        {10, {13, 27}, {10, 30}},
        {10, {15, 15}, {10, 10}},
        {10, {-15, -15}, {-10, -10}},
        {10, {-16, -4}, {-20, 0}},
        {5, {7, 8}, {5, 10}},
        {10, {20, 30}, {20, 30}},
        // No usable grid: nothing moves.
        {0, {13, 27}, {13, 27}},
        {-10, {13, 27}, {13, 27}},
    };
    for (const auto& [grid, corner, snapped] : cases) {
        showGrid(graph, grid);
        // y grows upwards, so the centre of a 20 by 20 box lies 10 right of its top left corner
        // and 10 below it: corner (13, 27) gives centre (23, 17). It is set again after the size,
        // in case the resize shifts the corner.
        right->center(corner + QVPoint{10, -10});
        right->size({20, 20});
        right->center(corner + QVPoint{10, -10});
        QVDList objects;
        objects.add(right);
        log.redraws.clear();
        run(*makeRef<QVESnapToGridCmd>(&objects));
        EXPECT_EQ((QVPoint{right->box().left, right->box().top}), snapped) << corner.x << ", " << corner.y;
        // Also what is on the grid already is redrawn; without a grid nothing is.
        EXPECT_EQ(log.redraws.size(), grid > 0 ? 1u : 0u);
    }
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(MovementTest, SnapLeavesWhatShowsNoGridAndTheDeepFormUsesEachGraphsGrid) {
    QVDList objects;
    objects.add(&graphLabel->drawingLabel());
    objects.add(edge);
    const QVPoint labelAt = graphLabel->center();
    run(*makeRef<QVESnapToGridCmd>(&objects));
    EXPECT_EQ(graphLabel->center(), labelAt);
    EXPECT_TRUE(log.redraws.empty());

    showGrid(child, 7);
    inner->center({3, -103});
    run(*makeRef<QVESnapToGridCmd>(graph, true));
    // A remainder of zero holds for negative multiples too, so the test works below the origin as
    // well.
    EXPECT_EQ(inner->box().left % 7, 0);
    EXPECT_EQ(inner->box().top % 7, 0);
    EXPECT_EQ(graphLabel->center(), labelAt);
}

class ResizeTest : public MovementTest {
protected:
    // Gives right the box {0, 20, 40, -20}, in the order left, top, right, bottom.
    ResizeTest() {
        right->center({20, 0});
        right->size({40, 40});
    }
};

// The handle names the sides that move. For Left at width 100 the right side stays at 40, so the
// left goes to 40 - 100 = -60. Center holds the centre (20, 0) and grows both ways, to -30 and 70.
TEST_F(ResizeTest, TheOppositeSidesStayWhereTheyAre) {
    const struct {
        QVEResizeHandle handle;
        QVTuple size;
        QVRect box;
    } cases[] = {
        {QVEResizeHandle::Right, {100, 40}, {0, 20, 100, -20}},
        {QVEResizeHandle::Left, {100, 40}, {-60, 20, 40, -20}},
        {QVEResizeHandle::TopLeft, {60, 60}, {-20, 40, 40, -20}},
        {QVEResizeHandle::Bottom, {40, 10}, {0, 20, 40, 10}},
        {QVEResizeHandle::Center, {100, 60}, {-30, 30, 70, -30}},
    };
    for (const auto& [handle, size, box] : cases) {
        right->size({40, 40});
        right->center({20, 0});
        run(*makeRef<QVEResizeCmd>(right, size, handle, false, nullptr));
        EXPECT_EQ(right->box(), box) << static_cast<int>(handle);
    }
    EXPECT_TRUE(log.seen.empty());
}

// Unlike a move, a resize vetoed at its end sends no kChanged, and one vetoed at its beginning
// still redraws once.
TEST_F(ResizeTest, WithADisplayItAsksTwiceAndAVetoKeepsTheSize) {
    const struct {
        std::set<QVENotifyCode> vetoes;
        Codes codes;
        bool resizes;
    } cases[] = {
        {{}, {kBeginResize, kEndResize, kChanged}, true},
        {{kBeginResize}, {kBeginResize}, false},
        {{kEndResize}, {kBeginResize, kEndResize}, false},
    };
    for (const auto& [vetoes, codes, resizes] : cases) {
        right->size({40, 40});
        log.clear();
        log.vetoes = vetoes;
        log.redraws.clear();
        run(*makeRef<QVEResizeCmd>(right, QVTuple{80, 80}, QVEResizeHandle::BottomRight, false, display));
        EXPECT_EQ(log.codes(), codes);
        EXPECT_EQ(log.objectsWith(kBeginResize), std::vector<const QVEObject*>{right});
        EXPECT_EQ(right->size(), (resizes ? QVTuple{80, 80} : QVTuple{40, 40}));
        ASSERT_EQ(log.redraws.size(), 1u);
        if (vetoes.contains(kBeginResize)) {
            EXPECT_EQ(redrawnArea(), (QVRect{-25, 25, 25, -25}));
        }
    }
}

TEST_F(ResizeTest, ALabelGrowsFromItsTopLeftCorner) {
    const QVRect before = nodeLabel->textRect();
    run(*makeRef<QVEResizeCmd>(static_cast<QVELabel*>(nodeLabel), QVTuple{90, 30}, QVEResizeHandle::Center, false,
                               nullptr));
    // The Center handle would move all sides of a node; a label keeps its left and top whatever
    // the handle says here.
    EXPECT_EQ(nodeLabel->textRect().left, before.left);
    EXPECT_EQ(nodeLabel->textRect().top, before.top);
    EXPECT_EQ(nodeLabel->drawingLabel().size(), (QVTuple{90, 30}));
}

TEST_F(ResizeTest, TheViewsResizeAndRenameThroughCommands) {
    // The node is 40 wide about x = 20, so a width of 100 about the same centre reaches from -30
    // to 70.
    right->nodeView()->readProperty(QVEData(u"width", LONG{100}));
    // About its centre: the resize, and the move back.
    EXPECT_EQ(right->box(), (QVRect{-30, 20, 70, -20}));
    EXPECT_EQ(log.redraws.size(), 2u);

    log.redraws.clear();
    right->nodeView()->commitInPlaceEdit(u"renamed", true);
    EXPECT_EQ(right->name(), u"renamed");
    EXPECT_EQ(log.redraws.size(), 1u);
    // The second argument decides whether the text is taken over; with false the name stays.
    right->nodeView()->commitInPlaceEdit(u"dropped", false);
    EXPECT_EQ(right->name(), u"renamed");
}

} // namespace
} // namespace qv
