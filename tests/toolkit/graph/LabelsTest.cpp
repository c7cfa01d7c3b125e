/*
 * Checks where labels of nodes, edges and graphs lie, and that they follow what they belong to. A
 * label's centre is derived from its placement, its own size and the geometry of its owner, plus
 * an offset once it has been moved by hand. The tests therefore change the owner or the placement
 * and read the centre again, without any call to lay the label out. The last test looks from the
 * other side, at how a label counts in its graph's extent and queries.
 */
#include "support/Printers.h"
#include "toolkit/graph/DrawingFixture.h"

namespace qv {
namespace {

struct Placement {
    QVCOM::QVLabelRegionEnum region;
    QVCOM::QVLabelOrientationEnum orientation;
    QVCOM::QVLabelLocationEnum location;
    /// Of a label of 20 by 10 at a node of 40 by 40 at the origin, and at one of 80 by 40 at (100, 50).
    QVPoint center;
    QVPoint centerOnWideNode;
};

TEST(Labels, NodeLabelsLieWhereTheirPlacementSaysAndFollowTheNode) {
    using enum QVCOM::QVLabelRegionEnum;
    constexpr auto outside = QVCOM::QVLabelOrientationEnum::Outside;
    constexpr auto inside = QVCOM::QVLabelOrientationEnum::Inside;
    constexpr auto middle = QVCOM::QVLabelLocationEnum::Center;
    // Y grows upwards, and labels keep a gap of 3 from the node's border. Below and outside is
    // half the node, the gap and half the label: -(20 + 3 + 5) = -28. Inside, the gap and half the
    // label are taken off instead: 20 - 3 - 5 = 12 for Above. Start and End align the borders, so
    // Below at Start has x = -20 + 10 = -10, and Left at Start has y = 20 - 5 = 15. On the wide
    // node, Left gives 100 - 40 - 3 - 10 = 47.
    const Placement cases[] = {
        {Below, outside, middle, {0, -28}, {100, 22}},
        {Above, outside, middle, {0, 28}, {100, 78}},
        {Left, outside, middle, {-33, 0}, {47, 50}},
        {Right, outside, middle, {33, 0}, {153, 50}},
        {Above, inside, middle, {0, 12}, {100, 62}},
        {Right, inside, middle, {7, 0}, {127, 50}},
        {Center, inside, middle, {0, 0}, {100, 50}},
        {Below, outside, QVCOM::QVLabelLocationEnum::Start, {-10, -28}, {70, 22}},
        {Below, outside, QVCOM::QVLabelLocationEnum::End, {10, -28}, {130, 22}},
        {Left, outside, QVCOM::QVLabelLocationEnum::Start, {-33, 15}, {47, 65}},
    };
    for (const Placement& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.center));
        Drawing drawing;
        QVDNode* const node = drawing.node({}, {40, 40});
        QVNodeLabel* const label = node->newLabel(u"label");
        label->setSize({20, 10});
        label->region(test.region);
        label->orientation(test.orientation);
        label->location(test.location);
        EXPECT_EQ(label->center(), test.center);

        // A move takes the label along, and a resize keeps it on its side.
        node->center({100, 50});
        EXPECT_EQ(label->center(), (test.center + QVPoint{100, 50}));
        node->size({80, 40});
        EXPECT_EQ(label->region(), test.region);
        EXPECT_EQ(label->center(), test.centerOnWideNode);
    }
}

TEST(Labels, AnOffsetStaysThroughMovesUntilThePlacementChanges) {
    Drawing drawing;
    QVDNode* const node = drawing.node({}, {40, 40});
    QVNodeLabel* const label = node->newLabel(u"label");
    label->setSize({20, 10});
    EXPECT_FALSE(label->repositioned());
    label->moveCenter({50, 60});
    EXPECT_TRUE(label->repositioned());
    // The offset counts from where the placement alone would put the label, which is (0, -28): 50
    // - 0 and 60 + 28.
    EXPECT_EQ(label->absoluteOffset(), (QVPoint{50, 88}));
    node->center({-10, 0});
    EXPECT_EQ(label->center(), (QVPoint{40, 60}));

    // The per-mil offset is a share of the node's size.
    label->setPerMilOffset({500, 0});
    node->size({80, 40});
    // Both offsets add up. X is the node's -10, the absolute 50 and half of the new width, 40,
    // which makes 80; y is -28 + 88 = 60.
    EXPECT_EQ(label->center(), (QVPoint{80, 60}));

    label->region(QVCOM::QVLabelRegionEnum::Above);
    EXPECT_FALSE(label->repositioned());
    EXPECT_EQ(label->absoluteOffset(), (QVPoint{}));
    // A code outside the enumeration changes nothing.
    label->region(static_cast<QVCOM::QVLabelRegionEnum>(7));
    EXPECT_EQ(label->region(), QVCOM::QVLabelRegionEnum::Above);
}

TEST(Labels, EdgeLabelsKeepTheirShareOfTheRoute) {
    Drawing drawing;
    QVDNode* const a = drawing.node({}, {40, 40});
    QVDNode* const b = drawing.node({200, 0}, {40, 40});
    QVDEdge* const edge = drawing.edge(a, b);
    QVEdgeLabel* const label = edge->newLabel(u"label");
    label->setSize({20, 10});
    // Beside the middle of the route, clear of the line.
    EXPECT_EQ(label->anchorPoint(), (QVPoint{100, 0}));
    // The label is 10 high, so its centre lies 5 plus the gap of 3 above the horizontal line.
    EXPECT_EQ(label->center(), (QVPoint{100, 8}));

    // The route runs between the node borders, from x = 20 to x = 180. Source lies 15 percent
    // along it, 20 + 24 = 44, and Target 85 percent, 20 + 136 = 156.
    const std::pair<QVCOM::QVLabelAssociationEnum, LONG> associations[] = {
        {QVCOM::QVLabelAssociationEnum::Source, 44},
        {QVCOM::QVLabelAssociationEnum::Target, 156},
        {QVCOM::QVLabelAssociationEnum::Center, 100}};
    for (const auto& [association, x] : associations) {
        label->association(association);
        EXPECT_EQ(label->anchorPoint(), (QVPoint{x, 0}));
    }
    label->association(QVCOM::QVLabelAssociationEnum::DontCare);
    EXPECT_EQ(label->perMilDistance(), 500);

    // Along a bent route after its node has moved; an offset goes along.
    label->setAbsoluteOffset({0, 20});
    b->center({0, 200});
    EXPECT_EQ(label->anchorPoint(), (QVPoint{0, 100}));
    // Beside a vertical line it is the label's width that counts: 10 for its half plus the gap of
    // 3.
    EXPECT_EQ(label->center() - label->absoluteOffset(), (QVPoint{13, 100}));
    edge->setBends(std::array{QVPoint{100, 0}, QVPoint{100, 200}});
    // The share is measured along the whole bent route: 80 + 200 + 80 = 360, and half of it, 180,
    // ends 100 up the middle segment.
    EXPECT_EQ(label->anchorPoint(), (QVPoint{100, 100}));
    // The whole route is 1000, so a larger distance stops at its end.
    label->setPerMilDistance(2000);
    EXPECT_EQ(label->anchorPoint(), edge->targetPoint());
}

TEST(Labels, GraphLabelsFollowTheContentsOfTheirGraph) {
    Drawing drawing;
    QVDNode* const node = drawing.node({}, {40, 40});
    QVGraphLabel* const title = drawing.graph->newLabel(u"title");
    title->setSize({30, 10});
    EXPECT_EQ(title->center(), (QVPoint{0, 28}));
    node->center({100, 100});
    EXPECT_EQ(title->center(), (QVPoint{100, 128}));
    drawing.node({100, 300}, {40, 40});
    // The title is placed from the bounds of all nodes: the upper one ends at 320, and 3 + 5 more
    // gives 328. Half the title's height then takes the extent to 333.
    EXPECT_EQ(title->center(), (QVPoint{100, 328}));
    EXPECT_EQ(drawing.graph->extent().top, 333);
    EXPECT_EQ(drawing.fault(), "");
}

TEST(Labels, CountInTheExtentAndTheQueriesOfTheirGraph) {
    Drawing drawing;
    QVDNode* const node = drawing.node({}, {40, 40});
    QVNodeLabel* const label = node->newLabel(u"label");
    label->setSize({100, 10});
    EXPECT_EQ(drawing.graph->extent().left, -50);
    label->setSize({20, 10});
    // A label 20 wide no longer reaches past the node, so the extent falls back to the node's own
    // border.
    EXPECT_EQ(drawing.graph->extent().left, -20);
    label->setAbsoluteOffset({-200, 0});
    EXPECT_EQ(drawing.graph->extent().left, -210);
    // A small rectangle around the label's new centre, far from the node, so that only the label
    // itself can be hit.
    const QVRect there = QVRect::around({-200, -28}, {2, 2});
    EXPECT_EQ(drawing.graph->query(there).nodeLabels, (std::vector<QVNodeLabel*>{label}));
    node->removeLabel(label);
    EXPECT_EQ(drawing.graph->extent().left, -20);
    EXPECT_TRUE(drawing.graph->query(there).nodeLabels.empty());
}

} // namespace
} // namespace qv
