/*
 * Tests the control that drags nodes, labels, bends and segments. A drag changes just the
 * appearance, by an offset that a box in world coordinates includes and one in local coordinates
 * does not; the end writes the move to the model, and a cancel drops it. Much of the file takes
 * objects to the limits of `LONG`, where a move must stop early rather than overflow, and lets
 * `findInconsistency` check the nesting afterwards.
 */
#include "model/objects/ModelFixture.h"
#include "toolkit/controls/Lists.h"
#include "toolkit/controls/QVMoveControl.h"
#include "toolkit/graph/QVConsistencyCheck.h"

#include <limits>

namespace qv {
namespace {

class MoveControlTest : public ModelTest {
protected:
    // Declared before the control, which is built with a pointer to this list.
    QVDNodeDList nodes{left};
    QVMoveControl control{manager.get(), &nodes};
};

TEST_F(MoveControlTest, ADragShowsTheObjectsAtTheOffsetAndChangesNoModel) {
    // The local box is the model's, so it must stay the same during the drag, while the plain
    // `box()` follows it.
    const QVRect box = left->box(QVSpace::Local);
    ASSERT_TRUE(control.onStart({0, 0}));
    ASSERT_TRUE(control.onDrag({0, 50}));

    EXPECT_EQ(left->box(QVSpace::Local), box);
    EXPECT_EQ(left->box(), box.translated({0, 50}));
    EXPECT_EQ(control.offset(), (QVPoint{0, 50}));
    paint();
    EXPECT_EQ(colorAt(left->center()), kNodeGray);
    // A spot inside the old place of the node, 15 units from its centre, has been painted over.
    EXPECT_NE(colorAt(left->center(QVSpace::Local) - (QVPoint{0, 15})), kNodeGray);

    EXPECT_TRUE(control.onCancel());
    EXPECT_EQ(left->box(), box);
}

TEST_F(MoveControlTest, EndsWithOrWithoutADragAndCancelsNothingAfterwards) {
    const QVPoint center = left->center();
    ASSERT_TRUE(control.onStart({5, 5}));
    // No drag came before, so the end itself must work out the move: from (5, 5) to (35, -5) is
    // (30, -10).
    ASSERT_TRUE(control.onEnd({35, -5}));
    EXPECT_EQ(left->center(), center + (QVPoint{30, -10}));

    EXPECT_FALSE(control.onCancel());
    EXPECT_FALSE(control.onEnd({100, 100}));
    EXPECT_EQ(left->center(), center + (QVPoint{30, -10}));
}

TEST_F(MoveControlTest, ACancelLeavesEverythingWhereItWas) {
    const QVPoint center = left->center();
    const QVRect labelBox = nodeLabel->textRect();
    ASSERT_TRUE(control.onStart({}));
    // `dragBy` takes steps, which add up from the start: 40 - 10 = 30 across and 40 + 0 = 40 down.
    control.dragBy({40, 40});
    control.dragBy({-10, 0});
    EXPECT_EQ(control.currentPoint(), (QVPoint{30, 40}));
    EXPECT_TRUE(control.onCancel());
    EXPECT_FALSE(control.onCancel());
    EXPECT_EQ(left->center(), center);
    EXPECT_EQ(nodeLabel->textRect(), labelBox);
    // The cancel ended the gesture, so a drag needs a new start.
    EXPECT_FALSE(control.onDrag({1, 1}));
}

/// Far out, the node that shows a nested graph, with what it holds, stops where its box reaches the end of the
/// coordinates, and keeps its shape.
TEST_F(MoveControlTest, ObjectsStopAtTheEndOfTheCoordinates) {
    constexpr LONG most = std::numeric_limits<LONG>::max();
    QVDNodeDList carried{holder};
    QVMoveControl far{manager.get(), &carried};
    const QVRect box = holder->box();
    const QVRect inside = inner->box();
    ASSERT_TRUE(far.onStart({0, 0}));
    // The box begins some way from the origin and has a width, so the whole distance cannot be
    // carried out. The right side lands on the limit exactly, without wrapping round.
    ASSERT_TRUE(far.onEnd({most, -most}));
    EXPECT_EQ(holder->box().right, most);
    EXPECT_EQ(holder->box().width(), box.width());
    EXPECT_EQ(holder->box().height(), box.height());
    // Moved back by the distance that the outer node went, the nested one is where it began, so
    // both stopped together.
    EXPECT_EQ(inner->box().translated(box.center() - holder->box().center()), inside);
    EXPECT_EQ(findInconsistency(*manager), "");
}

/// A node whose graph's origin lies far from its box stops before that origin passes the end of the coordinates, and
/// still fits its graph.
TEST_F(MoveControlTest, ANodeStopsWhereTheOriginOfItsGraphReachesTheEnd) {
    constexpr LONG most = std::numeric_limits<LONG>::max();
    constexpr LONG far = 1 << 30;
    // The nested node goes 2^30 back inside its graph, then the outer node goes 2^30 forward. That
    // leaves the contents near their old place and the origin of their graph far off, about half
    // of the range away.
    inner->center(inner->center(QVSpace::Local) - QVPoint{far, far}, QVSpace::Local);
    QVDNode::moveTogether(QVDNodeDList{holder}, {far, far});
    const QVPoint between = inner->center() - holder->center();
    QVDNodeDList carried{holder};
    QVMoveControl control{manager.get(), &carried};
    ASSERT_TRUE(control.onStart({0, 0}));
    ASSERT_TRUE(control.onEnd({most, most}));
    // Had the two been stopped separately, this distance would have changed.
    EXPECT_EQ(inner->center() - holder->center(), between);
    EXPECT_EQ(findInconsistency(*manager), "");
}

/// A node carried inside a nested graph stops where the node around that graph reaches the end of the coordinates,
/// whatever the shape of that node, and through two levels of nesting.
TEST_F(MoveControlTest, ANestedNodeStopsWhereTheNodeAroundItsGraphReachesTheEnd) {
    constexpr LONG least = std::numeric_limits<LONG>::min();
    constexpr LONG most = std::numeric_limits<LONG>::max();
    QVEGraph* innermost = inner->createAssociatedGraph(QVELayoutStyle::None);
    // Two levels down, so that a drag of this node must respect both `inner` and `holder` around
    // it.
    QVENode* deep = innermost->newNode({0, -120}, {10, 10});
    inner->expand(innermost);
    struct Case {
        Ref<QVShape> shape;
        QVENode* carried;
        QVPoint to;
    };
    // The corners cover both signs on each axis, and both shapes are tried with a node one level
    // and one two levels down.
    const Case cases[] = {
        {QVShape::rectangle(), inner, {most, least}},
        {QVShape::ellipse(), inner, {least, most}},
        {QVShape::ellipse(), deep, {most, most}},
        {QVShape::rectangle(), deep, {least, least}},
    };
    for (const Case& each : cases) {
        holder->shape(each.shape.get());
        inner->shape(each.shape.get());
        QVDNodeDList carried{each.carried};
        QVMoveControl control{manager.get(), &carried};
        ASSERT_TRUE(control.onStart(each.carried->center()));
        ASSERT_TRUE(control.onDrag(each.to));
        ASSERT_TRUE(control.onEnd(each.to));
        EXPECT_EQ(findInconsistency(*manager), "");
        // Guards against an empty pass: a control that refused to move at all would be consistent
        // too.
        EXPECT_NE(control.offset(), QVPoint{});
        // The same control starts again after its end, and now carries the node back from the
        // limit.
        ASSERT_TRUE(control.onStart(each.carried->center()));
        ASSERT_TRUE(control.onEnd(QVPoint{}));
        EXPECT_EQ(findInconsistency(*manager), "");
    }
}

/// A graph two levels inside the dragged node has its origin far from its contents, so that the origin reaches the end
/// of the coordinates of a graph around it first: the drag stops there, and shows what it drops.
TEST_F(MoveControlTest, ADragStopsWhereTheOriginOfAGraphDeepInsideReachesTheEnd) {
    QVEGraph* innermost = inner->createAssociatedGraph(QVELayoutStyle::None);
    QVENode* deep = innermost->newNode({0, -120}, {10, 10});
    inner->expand(innermost);
    // The two shifts of 2000000000 cancel out in world coordinates, so the boxes stay near each
    // other while the origin of the innermost graph lies far to the right.
    deep->center(deep->center(QVSpace::Local) - QVPoint{2000000000, 0}, QVSpace::Local);
    inner->center(inner->center(QVSpace::Local) + QVPoint{2000000000, 0}, QVSpace::Local);
    ASSERT_EQ(findInconsistency(*manager), "");
    // The second pass starts where the first one left the node and adds a small move on the other
    // axis.
    for (const QVPoint far : {QVPoint{2000000000, 0}, QVPoint{2000000000, -7}}) {
        QVDNodeDList carried{holder};
        QVMoveControl drag{manager.get(), &carried};
        const QVPoint start = holder->center();
        ASSERT_TRUE(drag.onStart(start));
        ASSERT_TRUE(drag.onDrag(start + far));
        EXPECT_TRUE(inner->box().contains(deep->box()));
        // Kept from the drag, to be compared with the box after the end: what was shown must be
        // what is dropped.
        const QVRect shown = deep->box();
        ASSERT_TRUE(drag.onEnd(start + far));
        // Shows that the limit was really met and the drag cut short.
        EXPECT_LT(drag.offset().x, far.x);
        EXPECT_EQ(deep->box(), shown);
        EXPECT_TRUE(inner->box().contains(deep->box()));
        EXPECT_EQ(findInconsistency(*manager), "");
    }
}

TEST_F(MoveControlTest, SplitsTheEdgesIntoCarriedAndStretched) {
    // Both ends of the loop are on the dragged node, so it is carried whole. The fixture's edge
    // has just one end there and is stretched, and the edge between two other nodes is left alone.
    const QVEEdge* loop = graph->newEdge(left, left);
    const QVEEdge* between = graph->newEdge(holder, right);
    ASSERT_TRUE(control.onStart({}));
    EXPECT_THAT(members(control.objects().edges), testing::ElementsAre(loop));
    EXPECT_THAT(members(control.stretchedEdges()), testing::ElementsAre(edge));
    EXPECT_FALSE(control.stretchedEdges().contains(between));
    // A start under way is not started again.
    EXPECT_FALSE(control.onStart({}));
}

TEST_F(MoveControlTest, CarriesLabelsWithoutTheirOwners) {
    const QVEdgeLabelDList edgeLabels{edgeLabel};
    const QVNodeLabelDList nodeLabels{nodeLabel};
    // Without nodes, the labels are all there is to carry, and their owners must stay.
    QVMoveControl labels(manager.get(), nullptr, &edgeLabels, &nodeLabels);
    const QVPoint edgeLabelAt = edgeLabel->center();
    const QVPoint nodeLabelAt = nodeLabel->center();
    const QVPoint nodeAt = left->center();
    ASSERT_TRUE(labels.onStart({}));
    ASSERT_TRUE(labels.onEnd({-15, 25}));
    EXPECT_EQ(edgeLabel->center(), edgeLabelAt + (QVPoint{-15, 25}));
    EXPECT_EQ(nodeLabel->center(), nodeLabelAt + (QVPoint{-15, 25}));
    EXPECT_EQ(left->center(), nodeAt);

    // A label that goes along with its node moves once.
    const QVDNodeDList both{left};
    QVMoveControl withOwner(manager.get(), &both, nullptr, &nodeLabels);
    ASSERT_TRUE(withOwner.onStart({}));
    ASSERT_TRUE(withOwner.onEnd({10, 0}));
    // From the offset of (-15, 25) before, one move by (10, 0) gives (-5, 25). A label moved both
    // by itself and with its node would be at (5, 25).
    EXPECT_EQ(nodeLabel->center(), nodeLabelAt + (QVPoint{-5, 25}));
}

TEST_F(MoveControlTest, CarriesABendOrASegmentOfARoute) {
    // A straight segment gets a bend in its middle.
    QVPEdge* const piece = edge->sourceEdge();
    // Worked out before the drag, since the new bend is expected at this point plus the offset.
    const QVPoint middle{(piece->sourcePoint().x + piece->targetPoint().x) / 2,
                         (piece->sourcePoint().y + piece->targetPoint().y) / 2};
    QVMoveControl segment(piece);
    ASSERT_TRUE(segment.onStart({}));
    EXPECT_THAT(members(segment.objects().edges), testing::ElementsAre(edge));
    segment.onDrag({0, 30});
    // The bend is made at the end, so a cancelled drag would have none to take away.
    EXPECT_EQ(edge->numberOfBends(), 0) << "only the appearance follows";
    ASSERT_TRUE(segment.onEnd({0, 30}));
    ASSERT_EQ(edge->numberOfBends(), 1);
    EXPECT_EQ(edge->bends()[0], middle + (QVPoint{0, 30}));

    // Now the bend itself is carried, and its place in the model changes at the end: (0, 30) and
    // (10, 10) add up to (10, 40) from the middle.
    QVMoveControl bend(edge->bend(0));
    ASSERT_TRUE(bend.onStart({}));
    bend.onDrag({10, 10});
    EXPECT_EQ(edge->bends()[0], middle + (QVPoint{0, 30}));
    ASSERT_TRUE(bend.onEnd({10, 10}));
    EXPECT_EQ(edge->bends()[0], middle + (QVPoint{10, 40}));
}

TEST_F(MoveControlTest, RefusesToStartWithNothingToCarry) {
    QVMoveControl empty(manager.get(), nullptr);
    EXPECT_FALSE(empty.onStart({}));
    const Ref<QVENode> gone = left;
    // The list of `control` still names the node, but it belongs to no graph any more, which
    // leaves nothing to carry.
    graph->removeNode(left);
    EXPECT_FALSE(control.onStart({}));
}

} // namespace
} // namespace qv
