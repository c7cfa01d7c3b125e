/*
 * Folds, hides and collapses parts of one small diagram, undoes it, and requires the manager to
 * look as it did before. Most tests take a ManagerPicture first and compare it with one taken at
 * the end, so lost, added or redirected edges show up without being listed one by one. In between,
 * expectConsistent() checks the structure while parts are put away.
 */
#include "GraphFixture.h"

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

/// Five nodes in a row, a to e, each joined to the next, and a loop at c; b and c also have an edge to a node inside an
/// expanded node, whose graph has two nodes joined by an edge.
class Diagram : public GraphFixture {
protected:
    // Gives main six nodes, the row and the holder. The expected degrees below follow from these
    // joins: b has a-b, b-c and the edge to inner[0], so its degree is 3 while everything shows.
    Diagram() {
        for (int i = 0; i < 5; ++i)
            row.push_back(addNode(main, {i * 100, 0}));
        for (int i = 0; i + 1 < 5; ++i)
            join(row[i], row[i + 1]);
        join(row[2], row[2]);
        holder = nest(main, {200, -400}, 2, &inner);
        join(inner[0], inner[1]);
        join(row[1], inner[0]);
        join(inner[1], row[2]);
    }

    QVDNodeDList listOf(std::initializer_list<QVDNode*> nodes) const { return QVDNodeDList(nodes); }

    // Index 0 is a and index 4 is e.
    std::vector<QVDNode*> row;
    std::vector<QVDNode*> inner;
    QVDNode* holder = nullptr;
};

using Fold = Diagram;

TEST_F(Fold, CrossingEdgesShowAtTheFolderAndComeBackOnUnfold) {
    const ManagerPicture before(*manager);
    // The reference keeps the folder alive after unfolding, so that isOwned() can still be asked.
    const Ref<QVDNode> folder = main.fold(listOf({row[1], row[2]}));
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->isFolder());
    // a-b and c-d cross into the folder, as do the edges from the nested graph.
    EXPECT_EQ(folder->degree(), 4);
    EXPECT_EQ(row[0]->outEdges().count(), 1);
    EXPECT_EQ((*row[0]->outEdges().begin())->targetNode(), folder);
    EXPECT_EQ(folder->foldGraph()->nodes().count(), 2);
    expectConsistent();

    QVDNodeDList nodes;
    QVDEdgeDList edges;
    ASSERT_TRUE(main.unfold(folder, &nodes, &edges));
    EXPECT_EQ(nodes.count(), 2);
    EXPECT_FALSE(folder->isOwned());
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

TEST_F(Fold, NestedFoldersUnfoldInAnyOrder) {
    const ManagerPicture before(*manager);
    // The second round starts from what the first one restored, so both compare with the same
    // picture.
    for (const bool outerFirst : {true, false}) {
        QVDNode* const first = main.fold(listOf({row[1], row[2]}));
        ASSERT_NE(first, nullptr);
        QVDNode* const second = main.fold(listOf({first, row[3], holder}));
        ASSERT_NE(second, nullptr);
        // Now third holds first and d, and second holds third and the holder.
        QVDNode* const third = second->foldGraph()->fold(listOf({first, row[3]}));
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(row[0]->degree(), 1);
        // From a, only the outermost folder can be seen, however deep b lies.
        EXPECT_EQ((*row[0]->outEdges().begin())->targetNode(), second);
        expectConsistent();

        if (outerFirst) {
            ASSERT_TRUE(main.unfold(second));
            // Unfolding second has put third into main, and unfolding third does the same for
            // first, so main is the right graph each time.
            ASSERT_TRUE(main.unfold(third));
            ASSERT_TRUE(main.unfold(first));
        } else {
            // From the inside out the folders still lie in other folders' graphs, so each is
            // unfolded by the graph that owns it.
            ASSERT_TRUE(first->ownerGraph()->unfold(first));
            ASSERT_TRUE(third->ownerGraph()->unfold(third));
            ASSERT_TRUE(main.unfold(second));
        }
        EXPECT_EQ(ManagerPicture(*manager), before) << (outerFirst ? "outer first" : "inner first");
        expectConsistent();
    }
}

TEST_F(Fold, WhatWasHiddenInAFolderStaysHiddenAfterUnfolding) {
    const QVDNodeDList hidden = listOf({row[2]});
    main.hide(&hidden, nullptr);
    // Taken after hiding c, so the comparison at the end demands that c is still hidden.
    const ManagerPicture before(*manager);
    QVDNode* const folder = main.fold(listOf({row[1], row[3]}));
    ASSERT_NE(folder, nullptr);
    // The folder was made from b and d, without c. Asking its graph to show and hide c must leave
    // no trace in the final picture.
    folder->foldGraph()->unhide(&hidden, nullptr);
    folder->foldGraph()->hide(&hidden, nullptr);
    ASSERT_TRUE(main.unfold(folder));
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

TEST_F(Fold, MakesNoFolderOfNothing) {
    EXPECT_EQ(main.fold({}), nullptr);
    const QVDNodeDList others = listOf({inner[0]});
    EXPECT_EQ(main.fold(others), nullptr) << "none of them is in this graph";
    // The five nodes of the row and the holder: a refused fold must not leave an empty folder
    // behind.
    EXPECT_EQ(main.nodes().count(), 6);
    // A plain node is no folder, so there is nothing to unfold.
    EXPECT_FALSE(main.unfold(row[0]));
    expectConsistent();
}

using Hide = Diagram;

TEST_F(Hide, EdgesHideWithTheirNodeAndReturnWhenBothEndsShow) {
    const ManagerPicture before(*manager);
    const QVDNodeDList middle = listOf({row[2]});
    main.hide(&middle, nullptr);
    EXPECT_FALSE(row[2]->isShown());
    EXPECT_EQ(row[1]->degree(), 2) << "a-b and b-inner remain";
    EXPECT_EQ(main.hideGraph()->nodes().count(), 1);

    QVDEdgeDList hiddenEdges;
    row[1]->hiddenEdges(hiddenEdges);
    EXPECT_EQ(hiddenEdges.count(), 1) << "b-c, once c is back";
    QVDNodeDList neighbours;
    // Both calls add to the same list. It ends up with c alone, because c follows b, and a, which
    // comes before b, is not hidden.
    row[1]->hiddenSuccessors(neighbours);
    row[1]->hiddenPredecessors(neighbours);
    EXPECT_EQ(neighbours.count(), 1);
    EXPECT_EQ(neighbours.first(), row[2]);
    expectConsistent();

    main.unhide(&middle, nullptr);
    // The hide graph goes away with its last content.
    EXPECT_EQ(main.hideGraph(), nullptr);
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

TEST_F(Hide, EdgeHiddenForItsOwnSakeStaysHiddenUntilAsked) {
    const ManagerPicture before(*manager);
    QVDEdge* const ab = *row[0]->outEdges().begin();
    const QVDEdgeDList edges{ab};
    const QVDNodeDList first = listOf({row[0]});
    main.hide(nullptr, &edges);
    // The edge a-b is already hidden by itself when its node hides. Showing a again must not bring
    // it back, unlike an edge that hid only because of its node.
    main.hide(&first, nullptr);
    main.unhide(&first, nullptr);
    EXPECT_TRUE(row[0]->isShown());
    EXPECT_FALSE(ab->isShown());
    QVDEdgeDList hiddenEdges;
    row[0]->hiddenEdges(hiddenEdges);
    EXPECT_EQ(hiddenEdges.first(), ab);
    // The hidden edge is reported at its other end too, although b was never hidden.
    EXPECT_TRUE(row[1]->hasHiddenEdges());

    main.unhide(nullptr, &edges);
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

TEST_F(Hide, HidingANodeWithAGraphAndUnhidingAllRestoresEverything) {
    const ManagerPicture before(*manager);
    const QVDNodeDList nodes = listOf({holder, row[4]});
    main.hide(&nodes, nullptr);
    EXPECT_EQ(row[1]->degree(), 2) << "the edge into the hidden graph hides too";
    expectConsistent();
    // One call brings back both nodes, the holder's graph and the edges that hid with them.
    main.unhideAll();
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

using Collapse = Diagram;

TEST_F(Collapse, ExpandingAgainGivesBackTheOriginalEdges) {
    const ManagerPicture before(*manager);
    QVDGraph* const child = holder->childGraph();
    ASSERT_TRUE(holder->collapse());
    // The edges to inner[0] and from inner[1] now end at the holder; the one between the two inner
    // nodes stays inside.
    EXPECT_EQ(holder->degree(), 2);
    EXPECT_EQ(holder->collapsedGraph(), child);
    expectConsistent();
    ASSERT_TRUE(holder->expand(child));
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

TEST_F(Collapse, FoldingAndHidingACollapsedNodeUndoInReverse) {
    const ManagerPicture before(*manager);
    QVDGraph* const child = holder->childGraph();
    holder->collapse();
    QVDNode* const folder = main.fold(listOf({holder, row[2]}));
    const QVDNodeDList hidden = listOf({folder});
    main.hide(&hidden, nullptr);
    expectConsistent();
    // Each step undoes the latest one still in force: show the folder, take the holder out of it,
    // then expand the holder, which is in main again by then.
    main.unhide(&hidden, nullptr);
    main.unfold(folder);
    holder->expand(child);
    EXPECT_EQ(ManagerPicture(*manager), before);
    expectConsistent();
}

} // namespace
} // namespace qv
