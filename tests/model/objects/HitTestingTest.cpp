/*
 * Checks what lies under a point or in a rectangle. In the fixture the node holder shows the graph
 * child, which contains the node inner, so a deep search has to pass through holder to reach
 * inner. Searches that take a graph by reference also report the graph in which they ended, even
 * when they find nothing. Invisible objects are skipped unless the caller asks for them.
 */
#include "model/events/QVEInputEvents.h"
#include "model/objects/ModelFixture.h"
#include "toolkit/graph/QVPath.h"
#include "tools/QVETool.h"

namespace qv {
namespace {

using HitTesting = ModelTest;

/// A point inside the nested graph that none of its members covers.
QVPoint emptySpotOf(const QVEGraph& graph) {
    // The y axis points up, so bottom + 2 is just inside the lower edge. The members must keep
    // clear of this corner.
    const QVRect area = graph.viewBounds();
    return {area.left + 2, area.bottom + 2};
}

TEST_F(HitTesting, WalksIntoTheNestedGraphUnderThePoint) {
    const QVPoint onInner = inner->center();
    QVEGraph* found = nullptr;
    EXPECT_EQ(graph->nodeAt(onInner, found), inner);
    EXPECT_EQ(found, child);
    EXPECT_EQ(graph->nodeAt(onInner, QVDepth::ThisGraph), holder);
    EXPECT_EQ(graph->objectAt(onInner, QVDepth::Nested), inner);
    EXPECT_EQ(graph->graphAt(onInner), child);

    // An empty spot of the nested graph is no hit on its node, except for the plain query.
    const QVPoint empty = emptySpotOf(*child);
    // Makes sure that the spot does lie on holder; otherwise finding nothing below would prove
    // little.
    ASSERT_TRUE(holder->hitTest(empty, nullptr, false));
    EXPECT_EQ(graph->nodeAt(empty, found), nullptr);
    EXPECT_EQ(found, child);
    EXPECT_EQ(graph->nodeAt(empty, QVDepth::ThisGraph), holder);
    EXPECT_EQ(graph->objectAtDeep(empty, found), nullptr);
    EXPECT_EQ(found, child);

    const QVPoint outside{500, 500};
    EXPECT_EQ(graph->graphAt(outside), graph);
    EXPECT_EQ(graph->objectAtDeep(outside, found), nullptr);
    EXPECT_EQ(found, graph);
}

TEST_F(HitTesting, AShownConnectorOfAHolderIsAHitOnTheHolder) {
    QVEConnector* side = holder->newConnector({0, 500}, {10, 10});
    const QVPoint onSide = side->center();
    ASSERT_TRUE(side->hitTest(onSide, nullptr, false));
    // The point lies on the connector and on the nested graph at once, so the result shows which
    // of the two wins.
    ASSERT_TRUE(child->hitTest(onSide, nullptr, false));
    QVEGraph* found = nullptr;
    EXPECT_EQ(graph->nodeAt(onSide, found), holder);
    // The search did not enter child, so the outer graph is reported.
    EXPECT_EQ(found, graph);
}

TEST_F(HitTesting, AnInvisibleNestedGraphIsEnteredOnlyOnRequest) {
    child->visible(false);
    QVEGraph* found = nullptr;
    EXPECT_EQ(graph->nodeAt(inner->center(), found), holder);
    EXPECT_EQ(graph->nodeAt(inner->center(), found, {.includeInvisible = true}), inner);
    EXPECT_EQ(graph->graphAt(inner->center()), graph);
}

TEST_F(HitTesting, InvisibleMembersAreHitOnlyOnRequestAndOfferNoTool) {
    right->visible(false);
    EXPECT_FALSE(right->hitTest(right->center(), nullptr, false));
    EXPECT_TRUE(right->hitTest(right->center(), nullptr, true));
    Ref<QVETool> tool;
    // The handler must refuse the click itself and leave the tool empty.
    EXPECT_FALSE(right->onLButtonDown(QVEMouseEvent(nullptr, {}, 0, QVEMouseEventType::LButtonDown), tool));
    EXPECT_FALSE(tool);

    // A connector goes with its node.
    left->visible(false);
    EXPECT_FALSE(connector->hitTest(connector->center(), nullptr, false));
    EXPECT_TRUE(connector->hitTest(connector->center(), nullptr, true));
}

TEST_F(HitTesting, APieceOfACurvedRouteIsMetOnTheRoundedCornerToo) {
    QVEEdge* route = addEdge({{0, 0}, {100, 0}, {100, 100}});
    // Inside the corner: off both straight pieces, on the curve that rounds it off.
    const QVRect nearCorner{90, 9, 92, 7};
    // The rectangle spans x 90 to 92 and y 7 to 9. It is 7 above the first piece at y = 0 and 8
    // left of the second at x = 100, so the rounded corner alone can meet it.
    for (const bool curved : {false, true}) {
        route->isCurved(curved);
        EXPECT_EQ(route->sourceEdge()->intersectsRect(nearCorner), curved) << curved;
        EXPECT_EQ(route->targetEdge()->intersectsRect(nearCorner), curved) << curved;
        // Lies across the straight part and is met with or without the curve.
        EXPECT_TRUE(route->sourceEdge()->intersectsRect({40, 1, 60, -1}));
    }
    // The pen's width counts.
    EXPECT_FALSE(route->sourceEdge()->intersectsRect({40, 5, 60, 3}));
    // The rectangle begins 3 above the line, and a pen of 7 reaches 3.5 to either side.
    route->edgeView()->width(7);
    EXPECT_TRUE(route->sourceEdge()->intersectsRect({40, 5, 60, 3}));
}

TEST_F(HitTesting, AGraphWithoutAViewFindsNothing) {
    const Ref<QVEGraph> bare = makeRef<QVEGraph>(factory.get());
    QVENode* node = bare->newNode();
    QVEGraph* found = nullptr;
    EXPECT_FALSE(bare->nodeAt(node->center(), found));
    // The result is null, but the out parameter still names the graph that was searched.
    EXPECT_EQ(found, bare);
    EXPECT_EQ(bare->graphAt(node->center()), bare);
    EXPECT_FALSE(bare->objectAtDeep(node->center(), found));
    QVDList collected;
    // Even the node's own box collects nothing here.
    bare->collectObjectsInRect(node->box(), collected, nullptr, QVDepth::Nested);
    EXPECT_TRUE(collected.isEmpty());
}

} // namespace
} // namespace qv
