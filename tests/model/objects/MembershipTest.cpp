/*
 * Checks what happens when nodes, labels and graphs join or leave a graph: which views they get,
 * what is announced and what is left afterwards. A listener on the manager looks at a node while
 * its removal is being announced, and weak references show whether graphs are really freed. The
 * last test covers how nesting is judged across several levels.
 */
#include "model/objects/ModelFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

using Membership = ModelTest;

/// A node made outside any graph, with a label and a connector; none of the three has a view.
Ref<QVENode> bareNode(QVEFactory& factory) {
    Ref<QVENode> node(editorPart(factory.newNode().get()));
    node->newLabel(u"bare");
    node->newConnector({0, 1000});
    return node;
}

QVEObjectView* labelViewOf(const QVENode& node) {
    // Takes the first label without a check, so the node must have at least one.
    return (*node.labels().as<QVENodeLabel>().begin())->view();
}

QVEObjectView* connectorViewOf(const QVENode& node) {
    return (*node.connectors().as<QVEConnector>().begin())->view();
}

bool hasViews(const QVENode& node) {
    return node.view() && labelViewOf(node) && connectorViewOf(node);
}

TEST_F(Membership, AMemberGetsDefaultViewsWithItsPartsOnlyInTheNormalState) {
    const Ref<QVENode> normal = bareNode(*factory);
    const Ref<QVENode> deferred = bareNode(*factory);
    ASSERT_FALSE(normal->view());
    ASSERT_FALSE(labelViewOf(*normal));

    graph->insertNode(normal);
    EXPECT_TRUE(hasViews(*normal));

    // From here to postChange the graph is not in its normal state, so the insertion must not
    // create views.
    graph->preChange();
    graph->insertNode(deferred);
    EXPECT_FALSE(deferred->view());
    graph->postChange();

    // The parts of a node that comes with a view of its own are left as they are.
    const Ref<QVENode> viewed = bareNode(*factory);
    // With a view of its own the node needs no default one, and its label and connector are then
    // passed over too.
    viewed->view(factory->defaultNodeView()->clone(factory, nullptr));
    graph->insertNode(viewed);
    EXPECT_FALSE(labelViewOf(*viewed));
    EXPECT_FALSE(connectorViewOf(*viewed));
}

/// Notes, when a removal is announced, whether the node is still in its graph and in the selection.
struct RemovalWitness : NotificationLog {
    RemovalWitness(QVEGraphManager& manager, QVENode& node) : NotificationLog(manager), node(&node) {}

    void receive(QVECommandEvent* event) override {
        NotificationLog::receive(event);
        // Gives null for an event with another kind of command, which is logged above but not
        // judged.
        const auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command());
        if (notification && notification->code() == QVENotifyCode::BeforeRemove)
            seen.push_back(node->ownerGraph() && node->isSelected());
    }

    // A counted reference, so the node can still be asked for its owner after the graph has let go
    // of it.
    Ref<QVENode> node;
    // Gets one entry per BeforeRemove; true means that the node was still in a graph and still
    // selected.
    std::vector<bool> seen;
};

TEST_F(Membership, ARemovalIsToldOnceWhileTheMemberIsStillThereAndThenLeavesNoSelection) {
    for (QVEGraphObject* object : std::initializer_list<QVEGraphObject*>{left, nodeLabel, connector, edge, graphLabel})
        object->selected(true);
    RemovalWitness witness(*manager, *left);

    graph->removeNode(left);
    // One notice covers the node together with its label, connector and edge; there is none for
    // each part.
    EXPECT_THAT(witness.codesOtherThan(QVENotifyCode::GraphUpdated), ElementsAre(QVENotifyCode::BeforeRemove));
    EXPECT_THAT(witness.seen, ElementsAre(true));
    EXPECT_FALSE(witness.node->ownerGraph());
    EXPECT_TRUE(graph->selectedNodes().isEmpty());
    EXPECT_TRUE(graph->selectedNodeLabels().isEmpty());
    EXPECT_TRUE(graph->selectedConnectors().isEmpty());

    // Starts the log afresh, so the next check sees the label's removal alone.
    witness.codes.clear();
    graph->removeGraphLabel(graphLabel);
    EXPECT_THAT(witness.codesOtherThan(QVENotifyCode::GraphUpdated), ElementsAre(QVENotifyCode::BeforeRemove));
    // The edge was selected too, so this also shows that it left the selection along with its
    // node.
    EXPECT_FALSE(graph->hasSelectedObjects(QVDepth::ThisGraph));
}

TEST_F(Membership, AGraphWithoutAManagerRemovesQuietly) {
    const Ref<QVEGraph> loose(editorPart(factory->newGraph().get()));
    // The reference keeps the node alive after its removal, for the checks below.
    const Ref<QVENode> node = loose->newNode();
    node->selected(true);
    loose->removeNode(node);
    EXPECT_FALSE(node->ownerGraph());
    EXPECT_FALSE(node->isSelected());
}

TEST_F(Membership, ClearingDisposesOfEveryGraphThatGoesWithAMemberOnce) {
    QVENode* deeper = child->newNode({0, -120}, {10, 10});
    // Weak references, so that the test itself does not keep these graphs alive.
    const WeakRef<QVEGraph> shown = child;
    const WeakRef<QVEGraph> linked = deeper->createAssociatedGraph(QVELayoutStyle::None);
    const WeakRef<QVEGraph> ofLabel = nodeLabel->createAssociatedGraph(QVELayoutStyle::None);
    ASSERT_TRUE(linked && ofLabel);
    // The four are graph, child, and the two graphs linked to deeper and to nodeLabel.
    ASSERT_EQ(manager->graphs().count(), 4);

    // One of the graphs is reached indirectly: holder leads to child, and deeper inside child
    // leads to linked.
    graph->clear();
    EXPECT_TRUE(graph->isEmpty());
    EXPECT_FALSE(shown);
    EXPECT_FALSE(linked);
    EXPECT_FALSE(ofLabel);
    EXPECT_EQ(manager->graphs().count(), 1);
}

TEST_F(Membership, AGraphIsNestedInEveryGraphAroundItButNotInItself) {
    QVENode* deeper = child->newNode({0, -120}, {10, 10});
    QVEGraph* innermost = deeper->createAssociatedGraph(QVELayoutStyle::None);
    ASSERT_TRUE(deeper->expand(innermost));

    EXPECT_TRUE(child->isNestedIn(graph));
    EXPECT_TRUE(innermost->isNestedIn(child));
    // Nesting carries over levels: innermost lies in child, and child lies in graph.
    EXPECT_TRUE(innermost->isNestedIn(graph));
    EXPECT_FALSE(graph->isNestedIn(graph));
    EXPECT_FALSE(graph->isNestedIn(child));
    EXPECT_FALSE(child->isNestedIn(nullptr));
}

} // namespace
} // namespace qv
