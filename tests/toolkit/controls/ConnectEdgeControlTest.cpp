/*
 * Drives the control that draws a new edge or reconnects an end of an existing one. While a
 * gesture runs, the free end hangs on a temporary node, which counts as a node of the graph. The
 * tests follow the order of start, drags, and then an end or a cancel, and compare the node and
 * edge counts with those from before to show that nothing temporary stays behind.
 */
#include "model/objects/ModelFixture.h"
#include "toolkit/controls/QVConnectEdgeControl.h"

namespace qv {
namespace {

class ConnectEdgeControlTest : public ModelTest {
protected:
    LONG nodeCount() const { return graph->nodes().count(); }
    LONG edgeCount() const { return graph->edges().count(); }

    QVConnectEdgeControl control;
    // Taken when the fixture is built, before a test starts a gesture, so that the temporary node
    // is not in them.
    const LONG nodesBefore = nodeCount();
    const LONG edgesBefore = edgeCount();
};

TEST_F(ConnectEdgeControlTest, ANewEdgeHangsOnATemporaryNodeUntilTheEnd) {
    ASSERT_TRUE(control.onStart(right, right->center()));
    EXPECT_FALSE(control.onStart(left, {})) << "one at a time";
    // Held by a reference, because the node is asked below whether it is still owned after the
    // control has removed it.
    const Ref<QVDNode> loose = control.looseNode();
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->ownerGraph(), graph);
    EXPECT_EQ(nodeCount(), nodesBefore + 1);
    control.onDrag({100, 60}, true);
    control.onDrag({0, 60}, false);
    EXPECT_EQ(loose->center(), (QVPoint{0, 60}));

    ASSERT_TRUE(control.onEnd({0, 0}, holder));
    EXPECT_FALSE(control.isStarted());
    EXPECT_FALSE(loose->isOwned());
    EXPECT_EQ(nodeCount(), nodesBefore);
    ASSERT_EQ(edgeCount(), edgesBefore + 1);
    EXPECT_EQ(control.edge()->sourceNode(), right);
    EXPECT_EQ(control.edge()->targetNode(), holder);
    // The drag with `true` left a bend and the one with `false` just moved the end, so two drags
    // make one bend.
    EXPECT_EQ(control.edge()->bends().size(), 1u);
}

TEST_F(ConnectEdgeControlTest, ACancelOrAnEndOnNothingTakesTheNewEdgeAway) {
    for (const bool byCancel : {true, false}) {
        ASSERT_TRUE(control.onStart(connector));
        EXPECT_EQ(control.edge()->sourceConnector(), connector);
        control.onDrag({30, 80}, true);
        // Both ways must undo the same things, but they answer differently: a cancel that had
        // something to cancel gives true, an end on nothing gives false.
        EXPECT_EQ(byCancel ? control.onCancel() : control.onEnd({30, 80}, nullptr), byCancel);
        EXPECT_EQ(control.edge(), nullptr);
        EXPECT_EQ(control.looseNode(), nullptr);
        EXPECT_EQ(nodeCount(), nodesBefore);
        EXPECT_EQ(edgeCount(), edgesBefore);
    }
    EXPECT_FALSE(control.onCancel());
}

TEST_F(ConnectEdgeControlTest, ReconnectsAnEndOrGivesItBackWithItsRoute) {
    const std::vector<QVPoint> route{{0, 50}};
    edge->setBends(route);
    ASSERT_TRUE(control.onStart(edge, QVEdgeEnd::Source));
    EXPECT_EQ(edge->sourceNode(), control.looseNode());
    control.onDrag({-20, 80}, true);
    control.onDrag({-40, 90}, true);
    // One bend from the route and one for each of the two drags with `true`.
    EXPECT_EQ(edge->bends().size(), 3u);
    ASSERT_TRUE(control.onCancel());
    EXPECT_EQ(edge->sourceNode(), left);
    EXPECT_EQ(edge->sourceConnector(), connector);
    // The bends added by the drags are gone too, not just the temporary node.
    EXPECT_THAT(std::vector(edge->bends().begin(), edge->bends().end()), testing::ElementsAreArray(route));
    EXPECT_EQ(nodeCount(), nodesBefore);

    ASSERT_TRUE(control.onStart(edge, QVEdgeEnd::Target));
    ASSERT_TRUE(control.onEnd({0, -120}, holder));
    EXPECT_EQ(edge->sourceNode(), left);
    EXPECT_EQ(edge->targetNode(), holder);
    EXPECT_EQ(nodeCount(), nodesBefore);
    EXPECT_EQ(edgeCount(), edgesBefore);
}

TEST_F(ConnectEdgeControlTest, AnEndOnTheTemporaryNodeCancels) {
    ASSERT_TRUE(control.onStart(edge, QVEdgeEnd::Target));
    // The temporary node is no valid target, though it is a node of the graph; the edge goes back
    // to its former end.
    EXPECT_FALSE(control.onEnd({}, control.looseNode()));
    EXPECT_EQ(edge->targetNode(), right);
    EXPECT_EQ(nodeCount(), nodesBefore);
}

TEST_F(ConnectEdgeControlTest, TheDestructorCancels) {
    {
        // Its scope ends with the gesture still under way, so the counts below show what the
        // destructor took back.
        QVConnectEdgeControl abandoned;
        ASSERT_TRUE(abandoned.onStart(left, {}));
    }
    EXPECT_EQ(nodeCount(), nodesBefore);
    EXPECT_EQ(edgeCount(), edgesBefore);
    EXPECT_FALSE(control.onStart(static_cast<QVDNode*>(nullptr), {}));
    EXPECT_FALSE(control.onStart(static_cast<QVDEdge*>(nullptr), QVEdgeEnd::Source));
    EXPECT_FALSE(control.onStart(static_cast<QVConnector*>(nullptr)));
}

} // namespace
} // namespace qv
