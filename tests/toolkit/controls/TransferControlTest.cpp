/*
 * Carries nodes and labels with a QVTransferControl, drops them on a graph, a node, a connector or
 * nothing, and checks their owner, their place and the reported results. The fixture's transfer()
 * uses a new control for each gesture, but the objects keep what earlier calls did to them, so the
 * steps within a test build on each other.
 */
#include "model/objects/ModelFixture.h"
#include "toolkit/controls/Lists.h"
#include "toolkit/controls/QVTransferControl.h"

namespace qv {
namespace {

class TransferControlTest : public ModelTest {
protected:
    /// Carries the objects by an offset into a target, and answers the results.
    QVObjectLists transfer(const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels,
                           const QVNodeLabelDList* nodeLabels, QVGraphObject* target, QVPoint offset = {}) {
        // A null list means that no objects of that kind are carried.
        QVTransferControl control(manager.get(), nodes, edgeLabels, nodeLabels, nullptr, 1);
        EXPECT_TRUE(control.onStart({}));
        // The results are filled by the end, not by the start.
        EXPECT_TRUE(control.results().isEmpty());
        control.onDrag(offset);
        EXPECT_TRUE(control.onEnd(offset, target));
        // A second end is refused, yet the results of the first can still be read afterwards.
        EXPECT_FALSE(control.onEnd(offset, target));
        return control.results();
    }
};

TEST_F(TransferControlTest, NodesChangeGraphAndTheirEdgesBecomeIntergraphAndBack) {
    const QVDNodeDList nodes{left};
    const QVPoint center = left->center();
    const QVObjectLists into = transfer(&nodes, nullptr, nullptr, child, {5, 5});
    EXPECT_EQ(left->ownerGraph(), child);
    EXPECT_EQ(left->center(), center + (QVPoint{5, 5}));
    EXPECT_TRUE(edge->isIntergraph());
    EXPECT_THAT(members(into.nodes), testing::ElementsAre(left));
    // The labels and the connector go along.
    EXPECT_EQ(nodeLabel->ownerNode(), left);
    EXPECT_EQ(edge->sourceConnector(), connector);

    // With the default offset of zero the node changes graph without moving. Both ends of the edge
    // are then in one graph again, so it stops being intergraph.
    transfer(&nodes, nullptr, nullptr, graph);
    EXPECT_EQ(left->ownerGraph(), graph);
    EXPECT_FALSE(edge->isIntergraph());
}

TEST_F(TransferControlTest, NeverIntoTheNodesOwnGraphs) {
    const QVDNodeDList nodes{holder};
    const QVPoint center = holder->center();
    // The helper expects the end to succeed here too: a target inside the carried node is passed
    // over, while the offset still applies.
    transfer(&nodes, nullptr, nullptr, child, {10, 0});
    EXPECT_EQ(holder->ownerGraph(), graph);
    EXPECT_EQ(holder->center(), center + (QVPoint{10, 0})) << "it only moves";

    // Builds a graph one level further down, to show that the check looks past the holder's direct
    // child.
    QVENode* deeper = editorPart(inner);
    QVEGraph* grandchild = deeper->createAssociatedGraph(QVELayoutStyle::None);
    deeper->expand(grandchild);
    transfer(&nodes, nullptr, nullptr, grandchild);
    EXPECT_EQ(holder->ownerGraph(), graph);
}

TEST_F(TransferControlTest, LabelsChangeOwnerAndKindAndKeepTheirPlace) {
    const QVNodeLabelDList nodeLabels{nodeLabel};
    const QVPoint at = nodeLabel->center();
    transfer(nullptr, nullptr, &nodeLabels, right);
    EXPECT_EQ(nodeLabel->ownerNode(), right);
    EXPECT_EQ(nodeLabel->center(), at);

    const QVEdgeLabelDList edgeLabels{edgeLabel};
    // An edge label cannot belong to a node, so a node label with the same text takes its place.
    // The old label is left without an owner, and the results list the new one under nodeLabels.
    const QVObjectLists moved = transfer(nullptr, &edgeLabels, nullptr, right, {0, 10});
    EXPECT_FALSE(edgeLabel->isOwned());
    ASSERT_EQ(moved.nodeLabels.count(), 1);
    EXPECT_EQ(moved.nodeLabels.first()->ownerNode(), right);
    EXPECT_EQ(moved.nodeLabels.first()->name(), u"edge label");
    EXPECT_TRUE(moved.edgeLabels.isEmpty());

    // A connector stands for its node, and nothing at all leaves the label where it was dropped.
    const QVNodeLabelDList again{moved.nodeLabels.first()};
    transfer(nullptr, nullptr, &again, connector);
    EXPECT_EQ(moved.nodeLabels.first()->ownerNode(), left);
    // Without a target the label keeps the owner from the step before, which is left.
    transfer(nullptr, nullptr, &again, nullptr, {3, 0});
    EXPECT_EQ(moved.nodeLabels.first()->ownerNode(), left);
}

TEST_F(TransferControlTest, ACancelTransfersNothing) {
    const QVDNodeDList nodes{left};
    QVTransferControl control(manager.get(), &nodes);
    EXPECT_FALSE(control.onCancel());
    ASSERT_TRUE(control.onStart({}));
    control.onDrag({20, 20});
    EXPECT_TRUE(control.onCancel());
    // After a cancel the end is refused even with a valid target, so left stays in its graph and
    // the results stay empty.
    EXPECT_FALSE(control.onEnd({20, 20}, child));
    EXPECT_EQ(left->ownerGraph(), graph);
    EXPECT_TRUE(control.results().isEmpty());
}

} // namespace
} // namespace qv
