/*
 * Copies chosen nodes with QVGraphCopier, clones a whole manager, and checks how change phases and
 * suppression combine in a graph's state word. The copier first copies nodes and then the edges
 * between them, and copyOf() leads from an original to its copy. The copies are checked for
 * structure, and the originals for being left as they were.
 */
#include "GraphFixture.h"

#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {
namespace {

using Copy = GraphFixture;

TEST_F(Copy, NodesTakeTheirGraphsAlongButNoEdgeToWhatStaysBehind) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 3, &inner);
    join(inner[0], inner[1]);
    join(inner[1], inner[2]);
    // The next steps bury inner[2] three levels down: hidden, within a folder, within a collapsed
    // node. The copy has to follow all of these.
    QVDNode* const folder = holder->childGraph()->fold(QVDNodeDList{inner[1], inner[2]});
    ASSERT_NE(folder, nullptr);
    const QVDNodeDList hidden{inner[2]};
    folder->foldGraph()->hide(&hidden, nullptr);
    holder->collapse();
    QVDNode* const partner = addNode(main, {400, 0});
    QVDNode* const left = addNode(main, {-400, 0});
    // The holder is collapsed by now, so this edge shows at the holder while its actual target is
    // inner[0].
    join(partner, inner[0]);
    join(left, partner);
    partner->userField(7);
    partner->newLabel(u"partner");

    QVGraphCopier copier;
    // inner[0] is listed beside its holder on purpose: it must not get a second copy of its own,
    // so three entries give two copies.
    const QVDNodeDList copies = copier.copyNodes(QVDNodeDList{holder, partner, inner[0]}, main, {0, 1000});
    const QVDEdgeDList edges = copier.copyInnerEdges();
    ASSERT_EQ(copies.count(), 2) << "a node inside another copied one goes with that one";
    QVDNode* const holderCopy = copier.copyOf(holder);
    QVDNode* const partnerCopy = copier.copyOf(partner);
    EXPECT_EQ(partnerCopy->userField(), 7);
    EXPECT_EQ(partnerCopy->labels().count(), 1);
    EXPECT_EQ(partnerCopy->center(), (partner->center() + QVPoint{0, 1000}));

    QVDGraph* const graphCopy = holderCopy->collapsedGraph();
    ASSERT_NE(graphCopy, nullptr);
    EXPECT_EQ(graphCopy, copier.copyOf(holder->collapsedGraph()));
    EXPECT_EQ(graphCopy->nodes().count(), 2) << "the first node and the folder";
    QVDNode* const folderCopy = copier.copyOf(folder);
    ASSERT_NE(folderCopy, nullptr);
    EXPECT_TRUE(folderCopy->isFolder());
    // One of the two folded nodes was hidden, which leaves one in the fold graph and one in its
    // hide graph.
    EXPECT_EQ(folderCopy->foldGraph()->nodes().count(), 1);
    EXPECT_EQ(folderCopy->foldGraph()->hideGraph()->nodes().count(), 1);
    EXPECT_EQ(copier.copyOf(inner[1])->ownerGraph(), folderCopy->foldGraph());

    EXPECT_EQ(edges.count(), 1) << "only the edge into the collapsed graph shows; the one to the left does not copy";
    EXPECT_EQ(edges.first()->targetNode(), holderCopy);
    EXPECT_EQ(edges.first()->actualNode(QVEdgeEnd::Target), copier.copyOf(inner[0]));
    // The original left node still has just its edge to partner; copying partner must not attach
    // another one to it.
    EXPECT_TRUE(left->edges().size() == 1);
    expectConsistent();
}

TEST_F(Copy, ManagerCloneIsDeepAndIndependent) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 2, &inner);
    QVDNode* const outside = addNode(main, {500, 0});
    join(outside, inner[1]);
    holder->childGraph()->newLabel(u"caption");

    const Ref<QVDGraphManager> copy = manager->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(findInconsistency(*copy), "");
    // The main graph and the holder's graph. The edge from outside into the nested graph is found
    // in the main display graph, which is not counted here.
    ASSERT_EQ(copy->graphs().count(), 2);
    QVDGraph* const copiedMain = copy->currentGraph();
    ASSERT_NE(copiedMain, nullptr);
    EXPECT_NE(copiedMain, &main);
    EXPECT_EQ(copiedMain->nodes().count(), 2);
    ASSERT_NE(copy->mainDisplayGraph(), nullptr);
    EXPECT_EQ(copy->mainDisplayGraph()->edges().count(), 1);
    EXPECT_EQ(copy->mainDisplayGraph()->edges().first()->coordinateGraph(), copiedMain);

    // Emptying the copy shows that the two managers share no nodes or edges: the original keeps
    // its two nodes and its edge.
    copiedMain->clear();
    EXPECT_EQ(main.nodes().count(), 2);
    EXPECT_EQ(manager->mainDisplayGraph()->edges().count(), 1);
    expectConsistent();
    EXPECT_EQ(findInconsistency(*copy), "");
}

using GraphStates = GraphFixture;

TEST_F(GraphStates, PhasesNestAndSuppressionTakesPrecedence) {
    // Masks the state word down to the two bits under test, so that other bits cannot disturb the
    // comparisons.
    const auto bits = [this] {
        return main.stateWord() &
               (static_cast<std::uint32_t>(QVStateBit::Deferred) | static_cast<std::uint32_t>(QVStateBit::Suppressed));
    };
    EXPECT_EQ(main.state(), QVGraphState::Normal);
    main.preChange();
    main.preChange();
    EXPECT_EQ(main.state(), QVGraphState::Deferred);
    EXPECT_EQ(bits(), 1U << 18);
    // Suppression hides the deferred bit but keeps the depth of 2 from the calls above. Once it is
    // lifted, the first postChange() leaves a depth of 1, still deferred, and the second brings
    // the graph back to normal.
    main.suppress(true);
    EXPECT_EQ(bits(), 1U << 20) << "suppressed: bit 20 alone";
    main.suppress(false);
    main.postChange();
    EXPECT_EQ(main.state(), QVGraphState::Deferred);
    main.postChange();
    // One call more than there were preChange() calls: it must have no effect rather than take the
    // depth below zero.
    main.postChange();
    EXPECT_EQ(bits(), 0U);
}

} // namespace
} // namespace qv
