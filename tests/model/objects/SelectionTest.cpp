/*
 * Selects and deselects members of the sample diagram and checks which of the graph's lists they
 * end up in. There is a list for each kind of member, and each graph keeps its own, so nested
 * graphs and edges between graphs get tests of their own. Further tests take members away, hide
 * them or end their graph, after which no list may still name them. Members that are to be asked
 * afterwards are held by strong references first.
 */
#include "model/objects/ModelFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Selection = ModelTest;

// Copies any of the list types into plain pointers, so that one matcher can compare both identity
// and order.
template <class List>
std::vector<QVGraphObject*> members(const List& list) {
    return {list.begin(), list.end()};
}

TEST_F(Selection, EachKindGoesToItsOwnListBetweenTwoNotifications) {
    const NotificationLog log(*manager);
    // Nine calls with right named twice make eight real selections. Each sends a Before and an
    // After notification, which gives the 16 codes expected below.
    for (QVEGraphObject* object : std::initializer_list<QVEGraphObject*>{left, right, edge, nodeLabel, edgeLabel,
                                                                         graphLabel, connector, right, inner})
        manager->select(object, true);

    EXPECT_THAT(members(graph->selectedNodes()), ElementsAre(left, right));
    EXPECT_THAT(members(*graph->selectedEdges()), ElementsAre(edge));
    EXPECT_THAT(members(graph->selectedNodeLabels()), ElementsAre(nodeLabel));
    EXPECT_THAT(members(*graph->selectedEdgeLabels()), ElementsAre(edgeLabel));
    EXPECT_THAT(members(graph->selectedGraphLabels()), ElementsAre(graphLabel));
    EXPECT_THAT(members(graph->selectedConnectors()), ElementsAre(connector));
    // The same manager call puts inner in the list of the nested graph, the one that owns it.
    EXPECT_THAT(members(child->selectedNodes()), ElementsAre(inner));
    // Selecting what is selected already sends nothing.
    ASSERT_EQ(log.codes.size(), 16U);
    EXPECT_EQ(log.codes[0], QVENotifyCode::BeforeSelect);
    EXPECT_EQ(log.codes[1], QVENotifyCode::AfterSelect);

    graph->deselectAll();
    // Deselecting in the outer graph reaches the nested one too.
    EXPECT_FALSE(graph->hasSelectedObjects(QVDepth::Nested));
    EXPECT_FALSE(inner->isSelected());
}

TEST_F(Selection, AVetoKeepsTheSelectionAsItWas) {
    NotificationLog log(*manager);
    // The log cancels this notification as it arrives. The selection stops there, so no
    // AfterSelect follows.
    log.veto = QVENotifyCode::BeforeSelect;
    manager->select(left, true);
    EXPECT_FALSE(left->isSelected());
    EXPECT_THAT(log.codes, ElementsAre(QVENotifyCode::BeforeSelect));
}

TEST_F(Selection, NestedGraphsCountOnlyWhenAsked) {
    inner->selected(true);
    EXPECT_FALSE(graph->hasSelectedNodes(QVDepth::ThisGraph));
    EXPECT_TRUE(graph->hasSelectedNodes(QVDepth::Nested));

    QVEMemberLists found;
    // Planted to show that collecting clears the lists first: right is not selected and is gone
    // after the next call.
    found.nodes.add(right);
    graph->collectSelectedObjects(found);
    EXPECT_THAT(members(found.nodes), IsEmpty());
    graph->collectSelectedObjectsDeep(found);
    EXPECT_THAT(members(found.nodes), ElementsAre(inner));
}

TEST_F(Selection, SelectAllStaysInTheGraphAndSkipsHiddenConnectors) {
    QVEConnector* hidden = right->newConnector({0, 500});
    hidden->isShown(false);
    graph->selectAll();
    EXPECT_TRUE(connector->isSelected());
    EXPECT_FALSE(hidden->isSelected());
    EXPECT_FALSE(inner->isSelected());
    // The holder itself is selected, but the node inside its nested graph is not.
    EXPECT_THAT(members(graph->selectedNodes()), ElementsAre(left, right, holder));
}

TEST_F(Selection, AnIntergraphEdgeIsSelectedInTheGraphAroundBothEnds) {
    QVEEdge* crossing = graph->newEdge(inner, right);
    ASSERT_TRUE(crossing->isIntergraph());
    EXPECT_EQ(crossing->logicalOwnerGraph(), graph);
    edge->selected(true);
    // While no edge between graphs is selected, both questions have the same answer.
    EXPECT_EQ(graph->selectedEdges(true), graph->selectedEdges(false));

    crossing->selected(true);
    // The crossing edge comes before edge although it was selected later.
    EXPECT_THAT(members(*graph->selectedEdges(true)), ElementsAre(crossing, edge));
    EXPECT_THAT(members(*graph->selectedEdges(false)), ElementsAre(edge));
    EXPECT_THAT(members(*child->selectedEdges(true)), IsEmpty());
    // The bounds take in the crossing edge even though the first argument is false.
    EXPECT_TRUE(graph->selectedEdgesBounds(false, QVDepth::ThisGraph).contains(crossing->viewBounds()));

    graph->deselectAll();
    EXPECT_FALSE(crossing->isSelected());
}

/// Whatever takes a member out of its graph, or ends the graph, leaves no cell behind.
TEST_F(Selection, WhatLeavesIsInNoList) {
    // Removing the node takes its edge, labels and connector along. Without these references the
    // loop below would ask destroyed objects.
    const Ref<QVObject> held[] = {left, edge, nodeLabel, edgeLabel, connector};
    for (QVEGraphObject* object : std::initializer_list<QVEGraphObject*>{left, edge, nodeLabel, edgeLabel, connector})
        object->selected(true);
    graph->preChange(); // the deferred state
    graph->removeNode(left);
    graph->postChange();
    for (QVEGraphObject* object : std::initializer_list<QVEGraphObject*>{left, edge, nodeLabel, edgeLabel, connector})
        EXPECT_FALSE(object->isSelected());
    EXPECT_FALSE(graph->hasSelectedObjects(QVDepth::ThisGraph));

    const Ref<QVENodeLabel> label = right->newLabel(u"gone");
    label->selected(true);
    right->removeLabel(label);
    EXPECT_FALSE(label->isSelected());
    EXPECT_TRUE(graph->selectedNodeLabels().isEmpty());
}

TEST_F(Selection, AConnectorThatIsNoLongerShownCanStillBeDeselected) {
    connector->selected(true);
    connector->isShown(false);
    // Hiding does not deselect by itself being asked for, so deselecting has to work on a hidden
    // connector, while selecting it again does nothing.
    connector->selected(false);
    EXPECT_FALSE(connector->isSelected());
    EXPECT_TRUE(graph->selectedConnectors().isEmpty());
    connector->selected(true);
    EXPECT_FALSE(connector->isSelected());
}

TEST_F(Selection, CopyingAGraphDeselectsEveryKindFirst) {
    // The source is nested inside the target. Holding both keeps child alive while the copy
    // replaces the members of graph.
    const Ref<QVEGraph> held[] = {graph, child};
    for (QVEGraphObject* object : std::initializer_list<QVEGraphObject*>{right, edgeLabel, connector, graphLabel})
        object->selected(true);
    const Ref<QVENode> kept = right;
    graph->copyFrom(*child, QVCopy::WithMembers);
    EXPECT_FALSE(graph->hasSelectedObjects(QVDepth::ThisGraph));
    EXPECT_FALSE(kept->isSelected());
}

TEST_F(Selection, MembersThatOutliveTheirGraphAreNotSelected) {
    const Ref<QVENode> node = right;
    const Ref<QVEConnector> held = connector;
    node->selected(true);
    connector->selected(true);
    manager.reset();
    graph = nullptr;
    EXPECT_FALSE(node->isSelected());
    EXPECT_FALSE(held->isSelected());
    // With no graph left there is no list to join, so the call has no effect.
    node->selected(true);
    EXPECT_FALSE(node->isSelected());
}

} // namespace
} // namespace qv
