#include "model/objects/ModelFixture.h"
#include "toolkit/graph/QVPath.h"

namespace qv {
namespace {

using Bounds = ModelTest;

/// Counts what it hears of changes to its graph.
struct HookedGraphView : QVEGraphView {
    using QVEGraphView::QVEGraphView;
    void onGraphChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(Bounds, IncidentEdgesAndLabelsCountOnlyWhenAsked) {
    const QVDNodeDList nodes{right};
    const QVRect alone = QVEGraph::boundsOf({.nodes = const_cast<QVDNodeDList*>(&nodes)});
    EXPECT_EQ(alone, right->bounds());
    const QVRect withEdges = QVEGraph::boundsOf({.nodes = const_cast<QVDNodeDList*>(&nodes)}, {.withIncident = true});
    EXPECT_EQ(withEdges, right->bounds().united(edge->viewBounds()));
    const QVRect withLabels =
        QVEGraph::boundsOf({.nodes = const_cast<QVDNodeDList*>(&nodes)}, {.withIncident = true, .withLabels = true});
    EXPECT_EQ(withLabels, withEdges.united(edgeLabel->viewBounds()));

    EXPECT_EQ(QVEGraph::boundsOf({}), QVRect{});
}

TEST_F(Bounds, AMemberWithoutAViewAddsNothing) {
    graph->suppress(true);
    QVENode* bare = addNode({400, 400});
    QVENodeLabel* bareLabel = bare->newLabel(u"bare");
    graph->suppress(false);
    ASSERT_FALSE(bare->view());
    ASSERT_FALSE(bareLabel->view());

    QVDNodeDList nodes{bare, right};
    QVNodeLabelDList labels{bareLabel};
    EXPECT_EQ(QVEGraph::boundsOf({.nodes = &nodes, .nodeLabels = &labels}), right->bounds());
    EXPECT_EQ(bare->bounds(QVENodeParts::all()), QVRect{});
    // Without a view a node still has its box, and answers what it can.
    EXPECT_EQ(bare->bounds(), bare->box());
    EXPECT_FALSE(bare->connectorAt(bare->center(), nullptr));
    EXPECT_FALSE(bare->hasConnectorRules());
    bare->arrangeConnectors();
    bare->size({60, 60});
    EXPECT_TRUE(bare->expand(makeRef<QVEGraph>(factory.get())));
    EXPECT_TRUE(bare->collapse());
}

TEST_F(Bounds, SelectionBoundsReachIntoNestedGraphsOnRequest) {
    right->selected(true);
    inner->selected(true);
    EXPECT_EQ(graph->selectionBounds({}, QVDepth::ThisGraph), right->bounds());
    EXPECT_EQ(graph->selectionBounds({}, QVDepth::Nested), right->bounds().united(inner->bounds()));
    EXPECT_EQ(graph->selectedNodesBounds({}, QVDepth::Nested), right->bounds().united(inner->bounds()));
    EXPECT_EQ(graph->selectedLabelsBounds(QVDepth::Nested), QVRect{});

    QVRect area;
    graph->deselectAll(&area);
    EXPECT_EQ(area, right->bounds().united(inner->bounds()));
    EXPECT_FALSE(graph->hasSelectedObjects(QVDepth::Nested));
}

TEST_F(Bounds, APieceOfARouteReachesAsFarAsTheEdgesPenAndArrowhead) {
    QVEEdge* route = addEdge({{0, 0}, {100, 0}, {100, 100}});
    route->edgeView()->width(3);
    route->edgeView()->arrowHeadSize({6, 8});
    const Ref<QVPEdge> first = route->sourceEdge();
    const Ref<QVPEdge> last = route->targetEdge();
    ASSERT_TRUE(last->carriesArrowHead());
    ASSERT_FALSE(first->carriesArrowHead());

    // Half the pen, and half the pen and the arrowhead together; the world grows with the zoom, the local space not.
    zoomTo(0.5);
    EXPECT_EQ(first->bounds(QVSpace::Local), first->QVPEdge::bounds(QVSpace::Local).inflated(1));
    EXPECT_EQ(first->bounds(), first->QVPEdge::bounds().inflated(2));
    EXPECT_EQ(last->bounds(), last->QVPEdge::bounds().inflated(8));

    // A piece whose part of the route is gone has no edge, and only its own bounds.
    route->setBends({});
    ASSERT_FALSE(last->ownerEdge());
    EXPECT_EQ(last->bounds(), last->QVPEdge::bounds());
}

TEST_F(Bounds, UpdatingTheGraphRedrawsItsLabelsOnlyWhenTheyMove) {
    const NotificationLog log(*manager);
    const RedrawCounter redraws(*manager);
    graph->updateGraph();
    EXPECT_EQ(redraws.count, 0);
    EXPECT_EQ(log.codes.back(), QVENotifyCode::GraphUpdated);

    // The view of a graph that no node shows hears of it, also without labels.
    QVEGraph* other = manager->newGraph();
    const auto hooked = makeRef<HookedGraphView>(factory);
    other->view(hooked);
    other->updateGraph();
    EXPECT_EQ(hooked->changes, 1);

    graph->disableInvalidation(true);
    graphLabel->moveCenter({300, 300});
    graph->updateGraph();
    EXPECT_EQ(redraws.count, 0);
    EXPECT_EQ(log.codes.back(), QVENotifyCode::GraphUpdated);
}

} // namespace
} // namespace qv
