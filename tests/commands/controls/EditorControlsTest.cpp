/*
 * Drives the move, transfer and resize controls by hand, through onStart, onDrag and then onEnd or
 * onCancel, and checks which objects drop out of the regular drawing meanwhile. A start that
 * succeeds switches off the visibility flags of what the control carries, and drawFeedback paints
 * a moved object at its dragged place. Ending, cancelling or, for a move, destroying the control
 * switches the flags on again. The fixtures build on one another: the base one adds labels and an
 * edge to the shared model, the resize one a square node with a label and an edge.
 */
#include "commands/controls/QVEMoveControl.h"
#include "commands/controls/QVEResizeControl.h"
#include "commands/controls/QVETransferControl.h"
#include "model/objects/ModelFixture.h"
#include "support/ScriptedDesktop.h"

namespace qv {
namespace {

class EditorControlsTest : public ModelTest {
protected:
    // Gives left a second label and a second edge, one that arrives from right, so that a control
    // which stops at the first label or overlooks incoming edges fails the counts of 2.
    EditorControlsTest() {
        secondLabel = left->newLabel(u"second");
        stretched = graph->newEdge(right, left);
        stretchedLabel = stretched->newLabel(u"stretched");
    }

    /// Whether each object has its own visibility flag set.
    template <class... Objects>
    static std::vector<bool> visibility(const Objects*... objects) {
        return {objects->visible()...};
    }

    ScriptedDesktop desktop;
    QVENodeLabel* secondLabel;
    QVEEdge* stretched;
    QVEEdgeLabel* stretchedLabel;
    QVDNodeDList nodes{left};
};

TEST_F(EditorControlsTest, AMoveHidesTheNodeItsLabelsItsEdgesAndTheirLabelsUntilItEnds) {
    enum class Ending { End, Cancel, Destroy };
    for (const Ending ending : {Ending::End, Ending::Cancel, Ending::Destroy}) {
        {
            // The control lives in this inner block so that it is gone before the flags are read
            // again. With Ending::Destroy neither onEnd nor onCancel runs, and the destructor
            // alone has to show the seven objects.
            QVEMoveControl control(manager.get(), &nodes);
            ASSERT_TRUE(control.onStart({}));
            EXPECT_EQ(control.edges().count(), 2);
            EXPECT_EQ(control.nodeLabels().count(), 2);
            EXPECT_EQ(control.edgeLabels().count(), 2);
            EXPECT_THAT(visibility(left, nodeLabel, secondLabel, edge, stretched, edgeLabel, stretchedLabel),
                        testing::Each(false));
            EXPECT_THAT(visibility(right, graphLabel, holder), testing::Each(true));
            if (ending == Ending::End) {
                EXPECT_TRUE(control.onEnd({10, 0}));
            } else if (ending == Ending::Cancel) {
                EXPECT_TRUE(control.onCancel());
            }
        }
        EXPECT_THAT(visibility(left, nodeLabel, secondLabel, edge, stretched, edgeLabel, stretchedLabel),
                    testing::Each(true))
            << static_cast<int>(ending);
    }
}

TEST_F(EditorControlsTest, AMoveOfAPieceOfARouteHidesItsEdgeAlone) {
    QVEMoveControl control(edge->sourceEdge());
    ASSERT_TRUE(control.onStart({}));
    EXPECT_THAT(visibility(edge, edgeLabel), testing::Each(false));
    EXPECT_THAT(visibility(left, right, nodeLabel, stretched), testing::Each(true));
    control.onCancel();
    EXPECT_TRUE(edge->visible());
}

TEST_F(EditorControlsTest, ARefusedStartHidesNothing) {
    QVEMoveControl control(manager.get(), &nodes);
    ASSERT_TRUE(control.onStart({}));
    EXPECT_FALSE(control.onStart({})) << "a second start";
    control.onCancel();

    // The list still names the node after removeNode, and gone.first() is read up to the last
    // line, so the node has to outlive its removal from the graph. It gives the move nothing to
    // carry, hence the refused start.
    const QVDNodeDList gone{addNode({300, 300})};
    graph->removeNode(gone.first());
    QVEMoveControl nothing(manager.get(), &gone);
    EXPECT_FALSE(nothing.onStart({}));
    EXPECT_TRUE(nothing.carried().isEmpty());
    EXPECT_TRUE(editorPart(gone.first())->visible());
}

TEST_F(EditorControlsTest, TheFeedbackDrawsWhatTheRegularDrawingLeavesOut) {
    QVEMoveControl control(manager.get(), &nodes);
    ASSERT_TRUE(control.onStart({}));
    control.onDrag({0, 50});
    // During the drag center() includes the offset and center(QVSpace::Local) leaves it out.
    // Neither point may show the node's grey after paint(), because the regular drawing skips the
    // node at its old and its new place alike.
    const QVPoint from = left->center(QVSpace::Local);
    const QVPoint to = left->center();
    paint();
    EXPECT_NE(colorAt(from), kNodeGray);
    EXPECT_NE(colorAt(to), kNodeGray);

    // Draws into the bitmap that paint() has just filled, without wiping it, so the grey at the
    // new place can come from drawFeedback alone. If drawInvisible() stayed on afterwards, later
    // drawing with the same info could show hidden objects.
    RasterDC dc(canvas.bitmap);
    QVEDrawInfo info(nullptr, dc, transform, layers, dc.bounds(), QVEDrawTarget::Screen);
    QVRect area;
    control.drawFeedback(info, area);
    EXPECT_EQ(colorAt(to), kNodeGray);
    EXPECT_NE(colorAt(from), kNodeGray);
    EXPECT_TRUE(area.contains(left->box()));
    EXPECT_FALSE(info.drawInvisible());
}

TEST_F(EditorControlsTest, ATransferHidesWhatItCarriesAndACancelShowsItWithNoResults) {
    QVETransferControl control(manager.get(), &nodes, nullptr, nullptr, nullptr, 1);
    // A cancel before any start answers false. After a real cancel the same control can be started
    // again, and results() is empty until onEnd has moved something: left itself then, as the last
    // line compares pointers.
    EXPECT_FALSE(control.onCancel());
    ASSERT_TRUE(control.onStart({}));
    EXPECT_THAT(visibility(left, nodeLabel, edge, edgeLabel), testing::Each(false));
    control.onDrag({5, 5});
    EXPECT_TRUE(control.onCancel());
    EXPECT_THAT(visibility(left, nodeLabel, edge, edgeLabel), testing::Each(true));
    EXPECT_TRUE(control.results().isEmpty());

    ASSERT_TRUE(control.onStart({}));
    ASSERT_TRUE(control.onEnd({}, child));
    EXPECT_EQ(left->ownerGraph(), child);
    EXPECT_THAT(visibility(left, nodeLabel, edge, edgeLabel), testing::Each(true));
    EXPECT_EQ(control.results().nodes.first(), left);
}

/// Lets a node be at most 50 wide, and writes down what it hears.
class CappedView : public QVENodeView {
public:
    using QVENodeView::QVENodeView;
    QVTuple adjustSize(QVTuple requested) const override {
        return {std::min<LONG>(requested.width, 50), requested.height};
    }
    void sizeChanged(QVESizeChange reason) override { changes.push_back(reason); }

    std::vector<QVESizeChange> changes;
};

class EditorResizeTest : public EditorControlsTest {
protected:
    static constexpr QVRect kSquare{-20, 220, 20, 180};
    QVENode* square = addNode({0, 200});
    QVENodeLabel* squareLabel = square->newLabel(u"square");
    QVEEdge* squareEdge = graph->newEdge(square, right);
};

TEST_F(EditorResizeTest, TheCursorFollowsTheHandleAsItActs) {
    const struct {
        QVEResizeHandle handle;
        QVPoint to;
        SystemCursor cursor;
        QVRect result;
    } cases[] = {
        {QVEResizeHandle::Right, {40, 200}, SystemCursor::TrackWE, {-20, 220, 40, 180}},
        // Left of the left side the right handle acts as the left one.
        {QVEResizeHandle::Right, {-50, 200}, SystemCursor::TrackWE, {-50, 220, -20, 180}},
        // Past the opposite corner, the top left handle acts as the bottom right one.
        {QVEResizeHandle::TopLeft, {40, 170}, SystemCursor::TrackNWSE, {20, 180, 40, 170}},
        {QVEResizeHandle::TopRight, {-40, 200}, SystemCursor::TrackNWSE, {-40, 200, -20, 180}},
        {QVEResizeHandle::BottomLeft, {-30, 170}, SystemCursor::TrackNESW, {-30, 220, 20, 170}},
        {QVEResizeHandle::Bottom, {0, 250}, SystemCursor::TrackNS, {-20, 250, 20, 220}},
    };
    // The side or corner opposite the grabbed one stays fixed, and dragging past it swaps their
    // roles. For TopRight the fixed corner is {-20, 180}; a drag to {-40, 200} crosses the left
    // side but not the bottom, so the box spans -40 to -20 and 180 to 200, and the cursor is that
    // of a top left handle. setBox has to come first in each round because the previous onEnd left
    // the square resized.
    for (const auto& [handle, to, cursor, result] : cases) {
        square->setBox(kSquare);
        QVEResizeControl control(square);
        ASSERT_TRUE(control.onStart(handlePosition(kSquare, handle), handle, false));
        ASSERT_TRUE(control.onDrag(to));
        EXPECT_EQ(desktop.cursor().id, static_cast<int>(cursor)) << static_cast<int>(handle);
        EXPECT_EQ(control.currentRect(), result) << static_cast<int>(handle);
        ASSERT_TRUE(control.onEnd(to));
        EXPECT_EQ(square->box(), result) << static_cast<int>(handle);
    }
}

TEST_F(EditorResizeTest, TheNodesViewHasItsSayAndHearsOfEachStep) {
    const Ref<CappedView> view = makeRef<CappedView>(factory.get());
    square->view(view.get());
    QVEResizeControl control(square);
    ASSERT_TRUE(control.onStart({20, 200}, QVEResizeHandle::Right, false));
    ASSERT_TRUE(control.onDrag({100, 200}));
    // The pointer asks for a width of 100 + 20 = 120, adjustSize allows 50, and with the left side
    // fixed at -20 the right side stops at 30.
    EXPECT_EQ(control.currentRect(), (QVRect{-20, 220, 30, 180})) << "the pointer is held back";
    ASSERT_TRUE(control.onEnd({100, 200}));
    EXPECT_EQ(square->box(), (QVRect{-20, 220, 30, 180}));
    EXPECT_EQ(std::count(view->changes.begin(), view->changes.end(), QVESizeChange::ByResizeControl), 2);

    view->changes.clear();
    QVEResizeControl cancelled(square);
    EXPECT_FALSE(cancelled.onCancel());
    EXPECT_TRUE(view->changes.empty());
    ASSERT_TRUE(cancelled.onStart({30, 200}, QVEResizeHandle::Right, false));
    cancelled.onDrag({0, 200});
    ASSERT_TRUE(cancelled.onCancel());
    EXPECT_EQ(square->box(), (QVRect{-20, 220, 30, 180}));
    EXPECT_EQ(view->changes.back(), QVESizeChange::ByResizeControl);
}

TEST_F(EditorResizeTest, ANodeResizeHidesTheNodeItsEdgesAndItsLabelsAndShowsThemAllAfterwards) {
    // The label is hidden before the first start, yet expected visible after the end: the control
    // shows all it carried and does not bring back earlier flags.
    squareLabel->visible(false);
    for (const bool byEnd : {true, false}) {
        QVEResizeControl control(square);
        ASSERT_TRUE(control.onStart({20, 200}, QVEResizeHandle::Right, false));
        EXPECT_TRUE(square->suppressHidden());
        EXPECT_FALSE(square->isHidden());
        EXPECT_THAT(visibility(square, squareLabel, squareEdge), testing::Each(false));
        EXPECT_TRUE(control.carried().edgeLabels.isEmpty()) << "the labels of the edges stay in the drawing";
        EXPECT_THAT(visibility(left, right, edge), testing::Each(true));
        control.onDrag({30, 200});
        EXPECT_TRUE(byEnd ? control.onEnd({30, 200}) : control.onCancel());
        EXPECT_FALSE(square->suppressHidden());
        EXPECT_THAT(visibility(square, squareLabel, squareEdge), testing::Each(true));
    }
}

TEST_F(EditorResizeTest, AStartThatIsRefusedMarksButHidesNothing) {
    square->visible(false);
    QVEResizeControl control(square);
    // The refused start still sets suppressHidden, and the cancel clears it although it answers
    // false. Since carried() is empty, the cancel shows nothing, and the square that was invisible
    // beforehand stays so.
    EXPECT_FALSE(control.onStart({}, QVEResizeHandle::Center, false));
    EXPECT_TRUE(square->suppressHidden());
    EXPECT_TRUE(control.carried().isEmpty());
    EXPECT_FALSE(control.onCancel());
    EXPECT_FALSE(square->suppressHidden());
    EXPECT_FALSE(square->visible()) << "nothing was hidden, so nothing is shown";
    EXPECT_TRUE(square->isHidden());
}

TEST_F(EditorResizeTest, ALabelResizeHidesTheLabelAloneAndKeepsThePointer) {
    const Ref<CappedView> view = makeRef<CappedView>(factory.get());
    square->view(view.get());
    placed(squareLabel, {100, 100, 160, 80});
    QVEResizeControl control(squareLabel);
    ASSERT_TRUE(control.onStart({160, 100}, QVEResizeHandle::TopRight, false));
    EXPECT_TRUE(squareLabel->suppressHidden());
    EXPECT_FALSE(squareLabel->isHidden()) << "so it draws no leader line meanwhile";
    EXPECT_FALSE(square->suppressHidden());
    EXPECT_THAT(visibility(square, squareEdge), testing::Each(true));
    EXPECT_FALSE(squareLabel->visible());
    // The right side goes from 160 to 260 and the top from 100 to 110, which makes the label 160
    // wide. The node's CappedView would allow 50, so the result also shows that this view has no
    // say over a label.
    ASSERT_TRUE(control.onDrag({260, 110}));
    ASSERT_TRUE(control.onEnd({260, 110}));
    EXPECT_EQ(squareLabel->textRect(), (QVRect{100, 110, 260, 80}));
    EXPECT_TRUE(squareLabel->visible());
    EXPECT_TRUE(view->changes.empty());
}

} // namespace
} // namespace qv

namespace qv {
namespace {

TEST_F(EditorControlsTest, ANestedGraphTravelsWithItsNode) {
    const QVDNodeDList holders{holder};
    const QVPoint from = inner->center();
    zoomTo(1, {100, -40});
    paint();
    ASSERT_EQ(colorAt(from), kNodeGray);

    QVEMoveControl control(manager.get(), &holders);
    ASSERT_TRUE(control.onStart({}));
    control.onDrag({0, 60});
    // Without this wipe the grey of the first paint would still stand at the inner node's old
    // place. The assertion on that first paint makes sure the node was in view, so that its
    // absence now means something.
    canvas.clear();
    paint();
    EXPECT_NE(colorAt(from), kNodeGray);

    RasterDC dc(canvas.bitmap);
    QVEDrawInfo info(nullptr, dc, transform, layers, dc.bounds(), QVEDrawTarget::Screen);
    QVRect area;
    control.drawFeedback(info, area);
    EXPECT_EQ(colorAt(from + (QVPoint{0, 60})), kNodeGray);
}

} // namespace
} // namespace qv
