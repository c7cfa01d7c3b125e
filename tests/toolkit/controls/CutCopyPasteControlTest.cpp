/*
 * Exercises the clipboard control on the fixture's graph. A copy or a cut fills the contents,
 * `accepts` tells which targets suit them, and a paste makes new objects from them and reports
 * these in lists. The contents must not depend on the source, so the tests change or clear the
 * graph between filling and pasting. Duplicating is a static call that leaves the clipboard out.
 */
#include "model/objects/ModelFixture.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"

namespace qv {
namespace {

class CutCopyPasteControlTest : public ModelTest {
protected:
    // The bend gives the pasted edge something to compare. The nested node is not listed, as it
    // comes along inside `holder`.
    CutCopyPasteControlTest() {
        const std::vector<QVPoint> bends{{0, 40}};
        edge->setBends(bends);
        diagram.nodes = {left, right, holder};
    }

    /// Pastes with the centre at a point, and answers what was pasted.
    QVObjectLists paste(QVGraphObject* target, QVPoint point = {}) const {
        QVObjectLists pasted;
        EXPECT_TRUE(control->paste(target, point, false, pasted));
        return pasted;
    }

    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    QVObjectLists diagram;
};

TEST_F(CutCopyPasteControlTest, KeepsADeepCopyThatOutlivesItsSourceAndPastesAgainAndAgain) {
    // An edge into the nested graph, whose ends both go along with the listed nodes.
    QVEEdge* intergraph = graph->newEdge(right, inner);
    const Ref<QVEEdge> original = edge;
    control->cut(manager.get(), diagram);
    EXPECT_TRUE(graph->nodes().isEmpty());
    EXPECT_FALSE(original->isOwned());
    // Nothing of the source remains in the graph, so the pastes below can draw on the control's
    // own copy alone.
    graph->clear();

    for (const QVPoint at : {QVPoint{500, 500}, QVPoint{-300, 0}}) {
        const QVObjectLists pasted = paste(graph, at);
        ASSERT_EQ(pasted.nodes.count(), 3);
        // The box around all that was pasted is centred on the point, not each single object.
        EXPECT_EQ(pasted.box().center(), at);
        EXPECT_EQ(pasted.edges.count(), 2) << "the edge between the nodes and the one into the nested graph";
        EXPECT_TRUE(pasted.edgeLabels.isEmpty() && pasted.nodeLabels.isEmpty()) << "labels come with their owners";

        const QVENode* leftCopy = editorPart(pasted.nodes.first());
        const QVENode* holderCopy = editorPart(pasted.nodes.last());
        EXPECT_EQ(leftCopy->ownerGraph(), graph);
        ASSERT_TRUE(leftCopy->view() && holderCopy->view());
        // A paste must build a view of its own; one shared with the source would tie two nodes to
        // the same appearance.
        EXPECT_NE(leftCopy->view(), left->view());
        ASSERT_EQ(leftCopy->labels().count(), 1);
        EXPECT_EQ(leftCopy->labels().first()->name(), u"node label");
        ASSERT_EQ(leftCopy->connectors().count(), 1);

        ASSERT_TRUE(holderCopy->childGraph());
        ASSERT_EQ(holderCopy->childGraph()->nodes().count(), 1);
        EXPECT_NE(holderCopy->childGraph()->nodes().first(), inner);

        const QVDEdge* edgeCopy = leftCopy->edges().front();
        // The copied edge must hang on the copied connector. A connector of the source here would
        // join the copy to an object outside the graph.
        EXPECT_EQ(edgeCopy->sourceConnector(), leftCopy->connectors().first());
        EXPECT_EQ(edgeCopy->bends().size(), 1u);
        ASSERT_EQ(edgeCopy->labels().count(), 1);
        EXPECT_NE(editorPart(edgeCopy->labels().first())->view(), nullptr);
        EXPECT_NE(pasted.edges.last(), intergraph);
        EXPECT_NE(pasted.edges.first(), original);
        EXPECT_TRUE(pasted.edges.last()->isIntergraph());
    }
    // Two pastes of three nodes each, in a graph that was cleared before. Nodes in nested graphs
    // are not counted here.
    EXPECT_EQ(graph->nodes().count(), 6);
}

// The kind of a pasted label follows the target, not the source: a node label becomes an edge
// label on an edge and a graph label on a graph, and keeps its name.
TEST_F(CutCopyPasteControlTest, LabelsPasteOntoGraphsNodesAndEdgesAsTheirKind) {
    QVObjectLists labels;
    labels.add(*nodeLabel);
    control->copy(manager.get(), labels);
    EXPECT_EQ(nodeLabel->ownerNode(), left) << "a copy leaves the source alone";

    const QVObjectLists onEdge = paste(edge, {10, 20});
    ASSERT_EQ(onEdge.edgeLabels.count(), 1);
    EXPECT_EQ(onEdge.edgeLabels.first()->ownerEdge(), edge);
    EXPECT_EQ(onEdge.edgeLabels.first()->name(), u"node label");
    EXPECT_EQ(onEdge.edgeLabels.first()->center(), (QVPoint{10, 20}));
    EXPECT_EQ(paste(right).nodeLabels.first()->ownerNode(), right);
    EXPECT_EQ(paste(graph).graphLabels.first()->ownerGraph(), graph);
    EXPECT_EQ(right->labels().count(), 1);
}

TEST_F(CutCopyPasteControlTest, AcceptsWhatTheContentsCanGoInto) {
    QVENode* plain = addNode({300, 0});
    const auto answers = [&] {
        std::vector<bool> accepted;
        // The expected answers below follow this order.
        for (const QVGraphObject* target : std::initializer_list<const QVGraphObject*>{
                 graph, child, holder, plain, edge, nodeLabel, connector, nullptr})
            accepted.push_back(control->accepts(target));
        return accepted;
    };
    EXPECT_THAT(answers(), testing::Each(false)) << "nothing to paste";

    control->copy(manager.get(), diagram);
    // Nodes go into a graph, or into a node that shows one, such as `holder`. The plain node has
    // no graph to take them.
    EXPECT_THAT(answers(), testing::ElementsAre(true, true, true, false, false, false, false, false));

    QVObjectLists labels;
    labels.add(*edgeLabel);
    control->copy(manager.get(), labels);
    // Labels have more places to go: the plain node and the edge now take them as well, but a
    // label, a connector and null still do not.
    EXPECT_THAT(answers(), testing::ElementsAre(true, true, true, true, true, false, false, false));

    QVObjectLists none;
    // Cutting empty lists still drops the labels copied before.
    control->cut(manager.get(), none);
    EXPECT_FALSE(control->hasContents()) << "a copy or a cut replaces the contents, even with nothing";
    QVObjectLists pasted;
    EXPECT_FALSE(control->paste(graph, {}, false, pasted));
}

TEST_F(CutCopyPasteControlTest, PastesAtTheTopLeftCornerOrTheCentre) {
    diagram.nodes = {left};
    control->copy(manager.get(), diagram);
    QVObjectLists pasted;
    // With `true` the point is the top left corner of the pasted box; the `paste` helper passes
    // `false` for its centre.
    ASSERT_TRUE(control->paste(graph, {200, 100}, true, pasted));
    const QVRect box = pasted.nodes.first()->box();
    EXPECT_EQ((QVPoint{box.left, box.top}), (QVPoint{200, 100}));
}

TEST_F(CutCopyPasteControlTest, ACutOfLooseObjectsRemovesThemAndSkipsWhatIsGone) {
    QVObjectLists loose;
    loose.edges = {edge};
    loose.add(*graphLabel);
    // Added twice on purpose: the label must be cut and kept once.
    loose.add(*graphLabel);
    control->cut(manager.get(), loose);
    EXPECT_FALSE(edge->isOwned());
    EXPECT_FALSE(graphLabel->isOwned());
    EXPECT_EQ(left->ownerGraph(), graph) << "the ends stay";

    // A lone edge is not kept without its ends; the label is, once.
    const QVObjectLists pasted = paste(graph, {});
    EXPECT_TRUE(pasted.edges.isEmpty());
    EXPECT_EQ(pasted.graphLabels.count(), 1);

    // The same lists again, but their objects have left the graph by now, so there is nothing to
    // keep and the contents end up empty.
    control->cut(manager.get(), loose);
    EXPECT_FALSE(control->hasContents()) << "the second cut found both gone";
}

TEST_F(CutCopyPasteControlTest, DuplicatesBesideTheOriginals) {
    QVObjectLists objects;
    objects.nodes = {left};
    objects.edges = {edge};
    objects.add(*graphLabel);
    QVObjectLists copies;
    // No manager and no control are needed, and the copies go beside their originals, moved by the
    // offset.
    QVCutCopyPasteControl::duplicate(objects, copies, {20, -20});
    ASSERT_EQ(copies.nodes.count(), 1);
    EXPECT_EQ(copies.nodes.first()->center(), left->center() + (QVPoint{20, -20}));
    ASSERT_EQ(copies.edges.count(), 1);
    // An end whose node was copied moves to the copy, while the other stays on the original, so
    // the new edge joins the copied `left` with the old `right`.
    EXPECT_EQ(copies.edges.first()->sourceNode(), copies.nodes.first());
    EXPECT_EQ(copies.edges.first()->targetNode(), right) << "the end that was not copied stays";
    ASSERT_EQ(copies.graphLabels.count(), 1);
    EXPECT_EQ(copies.graphLabels.first()->ownerGraph(), graph);
    EXPECT_EQ(copies.nodes.first()->labels().count(), 1);
}

} // namespace
} // namespace qv
