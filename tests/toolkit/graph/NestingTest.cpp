/*
 * Checks graphs nested inside nodes: how they move with their holders, what edges do when their
 * ends lie in different graphs, and what a removal takes along. A node shows a child graph whose
 * origin lies somewhere in the coordinates of the graph around it, so world positions are sums
 * over the levels, and many tests push such a sum to the limits of LONG. Edits there must stop
 * short, come as near as they can, or be refused as a whole. Nearly every test ends by asking the
 * consistency check about the entire manager.
 */
#include "GraphFixture.h"
#include "support/Printers.h"
#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <gmock/gmock.h>

#include <limits>

namespace qv {
namespace {

using Nesting = GraphFixture;

// The nesting runs main, outer, child, middle, innermost, and deeper[0] lies at the bottom of it.
TEST_F(Nesting, RefusesAGraphThatWouldHoldItsOwnNode) {
    std::vector<QVDNode*> inner;
    QVDNode* const outer = nest(main, {}, 1, &inner);
    QVDGraph* const child = outer->childGraph();
    std::vector<QVDNode*> deeper;
    QVDNode* const middle = nest(*child, {300, 0}, 1, &deeper);
    QVDGraph* const innermost = middle->childGraph();

    // Either of these would close a ring, as main and child both enclose deeper[0] already.
    EXPECT_FALSE(deeper[0]->expand(&main));
    EXPECT_FALSE(deeper[0]->expand(child));
    EXPECT_FALSE(inner[0]->expand(innermost)) << "another node shows it";
    EXPECT_FALSE(outer->expand(manager->mainDisplayGraph())) << "an auxiliary graph";
    // Asking for the graph that the node already shows succeeds and changes nothing; the checks
    // below also prove that the refusals left the nesting alone.
    EXPECT_TRUE(outer->expand(child));
    EXPECT_EQ(innermost->nestedWithinGraph(), child);
    EXPECT_EQ(child->nestedWithinGraph(), &main);
    EXPECT_TRUE(main.encloses(deeper[0]));
    expectConsistent();
}

TEST_F(Nesting, ExpandedNodeEnclosesItsGraphAndCarriesIt) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 3, &inner);
    // The frame is fitted around the child graph when it is expanded, so the box holds the bounds
    // without any further call.
    EXPECT_TRUE(holder->box().contains(holder->childGraph()->bounds()));

    const QVPoint before = inner[2]->center();
    // Only the holder is moved here. The child graph's origin goes with it, so a node inside
    // changes its world centre by the same amount while its local place stays.
    holder->center(holder->center() + QVPoint{500, -200});
    EXPECT_EQ(inner[2]->center(), (before + QVPoint{500, -200}));

    inner[2]->center(inner[2]->center() + QVPoint{800, 0});
    EXPECT_TRUE(holder->box().contains(inner[2]->box())) << "the node grows with its graph";
    expectConsistent();
}

TEST_F(Nesting, ANodeWhoseFrameTheEndOfTheCoordinatesCutsShortFitsItsGraphWhereverItMoves) {
    // The frame of a node would reach past the end of the coordinates, and stops there. A move takes the graph along
    // but not that end, until the frame comes within the coordinates again.
    constexpr LONG most = std::numeric_limits<LONG>::max();
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 1, &inner);
    QVDNode::moveTogether(QVDNodeDList{holder}, {1000, 0});
    // How far the frame reaches past the node inside on the right while nothing cuts it. It must
    // be more than 4 because the first two moves take the inner border back by 3 in all, to most -
    // 4, and the frame must still be cut there.
    const LONG beyond = holder->box().right - inner[0]->box().right;
    ASSERT_GT(beyond, 4);
    // This puts the inner node's right border at most - 1, so the frame would end at most - 1 +
    // beyond and is cut at most.
    inner[0]->center(inner[0]->center() + QVPoint{most - 1 - inner[0]->box().right, 0});
    ASSERT_EQ(holder->box().right, most);
    // The moves add up, as the holder is not put back between them. After the first three the
    // inner border is at most - 3. The fourth frees the frame, the fifth leaves the frame ending
    // at most - 3, and the sixth brings the inner border to most - 6.
    const QVPoint moves[] = {{-1, 0}, {-2, 300}, {1, 0}, {-100000, 0}, {100000 - beyond, 0}, {beyond - 3, 0}};
    for (const QVPoint offset : moves) {
        const QVPoint before = inner[0]->center();
        QVDNode::moveTogether(QVDNodeDList{holder}, offset);
        EXPECT_EQ(inner[0]->center(), before + offset);
        // The sum is taken in 64 bits because it can pass the largest LONG before the minimum cuts
        // it.
        EXPECT_EQ(holder->box().right, std::min<std::int64_t>(std::int64_t{inner[0]->box().right} + beyond, most))
            << offset.x;
        expectConsistent();
    }
}

TEST_F(Nesting, AHolderStopsWithWhatItHoldsWhereItsGraphsOriginReachesTheEndOfTheCoordinates) {
    // The graph's origin lies far from its contents, so that the origin reaches the end of the coordinates first.
    constexpr LONG most = std::numeric_limits<LONG>::max();
    constexpr LONG least = std::numeric_limits<LONG>::min();
    // The graph's origin is put at about `away`, so only the rest up to the limit is left:
    // 2147483647 - 2000000000 = 147483647 of the 1000000000 asked for. Each axis stops by itself,
    // as the third case shows, where x goes the full 300 while y is cut.
    const struct {
        QVPoint away, asked, moved;
    } cases[] = {
        {{2000000000, 0}, {1000000000, 0}, {most - 2000000000, 0}},
        {{-2000000000, 0}, {-1000000000, 0}, {least + 2000000000, 0}},
        {{0, 2000000000}, {300, 1000000000}, {300, most - 2000000000}},
        {{0, -2000000000}, {0, -1000000000}, {0, least + 2000000000}},
        // Short of the end, the move is whole.
        {{2000000000, 0}, {100000000, -5}, {100000000, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.away));
        std::vector<QVDNode*> inner;
        QVDNode* const holder = nest(main, {0, 0}, 1, &inner);
        // The node goes back by `away` inside its graph and the holder then forward by the same
        // amount. The contents end up where they were, but the origin is now far out.
        inner[0]->center(inner[0]->center() - c.away);
        holder->center(holder->center() + c.away);
        ASSERT_EQ(findInconsistency(*manager), "");
        const QVPoint node = inner[0]->center();
        const QVPoint frame = holder->center();
        holder->center(holder->center() + c.asked);
        // Node and frame must move by the same cut amount; if only one of them stopped, the
        // contents would slide inside the holder.
        EXPECT_EQ(inner[0]->center(), node + c.moved);
        EXPECT_EQ(holder->center(), frame + c.moved);
        expectConsistent();
        // The next case builds its holder at the same place and needs an empty graph.
        main.clear();
    }
}

TEST_F(Nesting, AHolderStopsWhereTheOriginOfAGraphDeeperInsideReachesTheEndOfTheWorld) {
    // Each graph's origin lies within its holder's coordinates, but their sum, the deeper graph's origin in the world,
    // reaches the end first.
    QVDNode* const outer = nest(main, {0, 0}, 0);
    std::vector<QVDNode*> inner;
    QVDNode* const middle = nest(*outer->childGraph(), {0, 0}, 1, &inner);
    QVDNode* const deepest = inner[0];
    // The same two steps as for a single holder, in local coordinates: the contents stay near the
    // world's origin while the deepest graph's origin goes to about 2000000000.
    deepest->center(deepest->center(QVSpace::Local) - QVPoint{2000000000, 0}, QVSpace::Local);
    middle->center(middle->center(QVSpace::Local) + QVPoint{2000000000, 0}, QVSpace::Local);
    ASSERT_EQ(findInconsistency(*manager), "");
    const QVPoint node = deepest->center();
    const QVPoint frame = middle->center();
    ASSERT_LT(std::abs(node.x - frame.x), 100);

    // A full move would put the deepest origin at about 4000000000 in the world, although outer
    // and its own graph would fit at 2000000000. The limit thus has to come from the graphs
    // further down.
    outer->center(outer->center() + QVPoint{2000000000, 0});
    // The exact distance is left open; what counts is that the deepest node and its holder move by
    // the same amount, and that they do move.
    EXPECT_EQ(deepest->center() - node, middle->center() - frame);
    EXPECT_GT(deepest->center().x, node.x);
    EXPECT_TRUE(middle->box().contains(deepest->box()));
    expectConsistent();
}

TEST_F(Nesting, ANodeGoesIntoAnotherGraphOnlyWhereItsCoordinatesCanHoldIt) {
    // The target graph's coordinates start far to the left of the world's, so they end short of the world's end.
    constexpr LONG most = std::numeric_limits<LONG>::max();
    std::vector<QVDNode*> inner;
    QVDNode* const target = nest(main, {0, 0}, 1, &inner);
    inner[0]->center(inner[0]->center() + QVPoint{1000000000, 0});
    target->center(target->center() - QVPoint{1000000000, 0});
    QVDGraph& into = *target->childGraph();
    // The target graph's origin is at -1000000000 in the world, so a local x is the world x plus
    // 1000000000.
    ASSERT_EQ(inner[0]->box(QVSpace::Local).center().x - inner[0]->center().x, 1000000000);

    QVDNode* const near = addNode(main, {0, -300});
    // In the target graph this node would need an x of about 2147483547 + 1000000000, which no
    // LONG holds.
    QVDNode* const far = addNode(main, {most - 100, -300});
    // A holder near the target whose own graph's origin lies far out.
    std::vector<QVDNode*> held;
    QVDNode* const holder = nest(main, {0, -600}, 1, &held);
    // The holder itself ends up near x = 0 and would fit, but its graph's origin, at 2000000000,
    // would become 3000000000 in the target.
    held[0]->center(held[0]->center() - QVPoint{2000000000, 0});
    holder->center(holder->center() + QVPoint{2000000000, 0});
    // A holder whose frame the end of the world's coordinates cuts short.
    std::vector<QVDNode*> cut;
    QVDNode* const cutShort = nest(main, {0, -900}, 1, &cut);
    cut[0]->center({most - 10, cut[0]->center().y});
    ASSERT_EQ(cutShort->box().right, most);
    ASSERT_EQ(findInconsistency(*manager), "");

    // World boxes of the four nodes and of what two of them hold, to be compared before and after:
    // a transfer changes the owner and the local place, but not where a node shows.
    const auto worldBoxes = [&] {
        std::vector<QVRect> boxes;
        for (const QVDNode* node : {near, far, holder, held[0], cutShort, cut[0]})
            boxes.push_back(node->box());
        return boxes;
    };
    const std::vector<QVRect> before = worldBoxes();
    // The result lists only the nodes that went over. A node that does not fit stays with its old
    // owner and does not keep the others from going.
    const QVDNodeDList moved = into.transferNodes(QVDNodeDList{near, far, holder, cutShort});
    EXPECT_EQ(std::vector<QVDNode*>(moved.begin(), moved.end()), std::vector<QVDNode*>{near});
    EXPECT_EQ(near->owner(), &into);
    for (const QVDNode* stays : {far, holder, cutShort})
        EXPECT_EQ(stays->owner(), &main);
    EXPECT_EQ(worldBoxes(), before);
    expectConsistent();
}

TEST_F(Nesting, AGraphDeepInsideANodeGoesIntoAnotherGraphOnlyWhereItsOriginFitsEveryGraphAround) {
    // The deepest graph's origin lies 2e9 from that of the graph around it; the target's coordinates start 1e9 to the
    // left of the world's, so that the deepest origin would pass their end there, though it fits the world.
    QVDNode* const outer = nest(main, {0, 0}, 0);
    QVDNode* const middle = nest(*outer->childGraph(), {0, 0}, 0);
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(*middle->childGraph(), {0, 0}, 1, &inner);
    inner[0]->center(inner[0]->center(QVSpace::Local) - QVPoint{2000000000, 0}, QVSpace::Local);
    holder->center(holder->center(QVSpace::Local) + QVPoint{2000000000, 0}, QVSpace::Local);
    std::vector<QVDNode*> side;
    QVDNode* const target = nest(main, {-1000000000, -300}, 1, &side);
    // An edge from the target's side to the deepest node, to see that its end still meets that
    // node after the refusal and after the transfer.
    QVDEdge* const edge = join(side[0], inner[0]);
    ASSERT_EQ(findInconsistency(*manager), "");
    const QVRect before = inner[0]->box();

    // Middle alone would fit, its own graph's origin being about 1000000000 in the target; two
    // levels down it would be 1000000000 + 2000000000.
    EXPECT_TRUE(target->childGraph()->transferNodes(QVDNodeDList{middle}).isEmpty());
    EXPECT_EQ(middle->owner(), outer->childGraph());
    EXPECT_EQ(inner[0]->box(), before);
    EXPECT_TRUE(inner[0]->box().inflated(1).contains(edge->targetPoint()));
    // Nearer, it goes.
    holder->center(holder->center(QVSpace::Local) - QVPoint{1500000000, 0}, QVSpace::Local);
    inner[0]->center(inner[0]->center(QVSpace::Local) + QVPoint{1500000000, 0}, QVSpace::Local);
    const QVRect nearer = inner[0]->box();
    EXPECT_EQ(target->childGraph()->transferNodes(QVDNodeDList{middle}).count(), 1);
    EXPECT_EQ(inner[0]->box(), nearer);
    EXPECT_TRUE(inner[0]->box().inflated(1).contains(edge->targetPoint()));
    expectConsistent();
}

TEST_F(Nesting, AHolderOutOfItsGraphAndACopyOfOneKeepWhatTheyHoldWhole) {
    // The graph's origin lies 2e9 from its contents, so that it has little room left before the end.
    const auto farHolder = [this](std::vector<QVDNode*>& inner) {
        QVDNode* const holder = nest(main, {0, 0}, 1, &inner);
        inner[0]->center(inner[0]->center(QVSpace::Local) - QVPoint{2000000000, 0}, QVSpace::Local);
        holder->center(holder->center(QVSpace::Local) + QVPoint{2000000000, 0}, QVSpace::Local);
        return holder;
    };
    std::vector<QVDNode*> inner;
    // The Ref holds the node while no graph owns it.
    const Ref<QVDNode> removed = farHolder(inner);
    main.removeNode(removed.get());
    // Outside any graph a full move would take the origin to 3000000000. The node must still
    // enclose its contents once it is back in main.
    removed->center(removed->center() + QVPoint{1000000000, 0});
    ASSERT_EQ(main.insertNode(removed.get()), removed.get());
    EXPECT_TRUE(removed->box().contains(inner[0]->box()));
    expectConsistent();

    std::vector<QVDNode*> copied;
    QVDNode* const original = farHolder(copied);
    // A copy obeys the same limit as a move: 2000000000 + 1000000000 is refused and gives an empty
    // list, while 2100000000 in the next line still fits.
    EXPECT_TRUE(QVGraphCopier().copyNodes(QVDNodeDList{original}, main, {1000000000, 0}).isEmpty());
    const QVDNodeDList copies = QVGraphCopier().copyNodes(QVDNodeDList{original}, main, {100000000, 0});
    ASSERT_EQ(copies.count(), 1);
    const QVDNode* const copy = copies.first();
    EXPECT_EQ(copy->center(), (original->center() + QVPoint{100000000, 0}));
    EXPECT_TRUE(copy->box().contains(copy->childGraph()->nodes().first()->box()));
    expectConsistent();
}

TEST_F(Nesting, AGraphExpandedFarFromItsNodeComesAsNearAsTheCoordinatesAroundAllow) {
    // The node lies 1e9 to the left in the world; the graph's one node lies 2e9 to the right of the graph's origin.
    std::vector<QVDNode*> inner;
    QVDNode* const side = nest(main, {0, 0}, 1, &inner);
    side->center(side->center() - QVPoint{1000000000, 0});
    QVDGraph* const far = manager->newGraph();
    QVDNode* const content = addNode(*far, {2000000000, 0});
    // For the content to lie right at the node, the graph's origin would have to be at about
    // -3000000000 in the world, below the least LONG. The frames grow to bridge the gap instead.
    ASSERT_TRUE(inner[0]->expand(far));
    EXPECT_TRUE(inner[0]->box().contains(content->box()));
    EXPECT_TRUE(side->box().contains(inner[0]->box()));
    expectConsistent();

    // A folder far out shows a graph centred on it: its fold graph, which stays where it is, sets no limit.
    QVDNode* const folded = addNode(main, {0, 300});
    QVDNode* const folder = main.fold(QVDNodeDList{folded});
    ASSERT_TRUE(folder);
    folder->center({2000000000, 300});
    const QVPoint place = folder->center();
    QVDGraph* const near = manager->newGraph();
    addNode(*near, {0, 0});
    ASSERT_TRUE(folder->expand(near));
    // The folder may shift a little as its frame is fitted, but not be pulled back towards the
    // middle.
    EXPECT_LT(std::abs(folder->center().x - place.x), 100);
    expectConsistent();

    // A holder out of any graph, whose graph's origin lies far out, goes only into a graph whose coordinates hold it.
    std::vector<QVDNode*> held;
    const Ref<QVDNode> loose = nest(main, {0, -300}, 1, &held);
    held[0]->center(held[0]->center(QVSpace::Local) - QVPoint{2000000000, 0}, QVSpace::Local);
    loose->center(loose->center(QVSpace::Local) + QVPoint{2000000000, 0}, QVSpace::Local);
    main.removeNode(loose.get());
    std::vector<QVDNode*> targetInner;
    QVDNode* const target = nest(main, {0, -600}, 1, &targetInner);
    targetInner[0]->center(targetInner[0]->center(QVSpace::Local) - QVPoint{1000000000, 0}, QVSpace::Local);
    target->center(target->center(QVSpace::Local) + QVPoint{1000000000, 0}, QVSpace::Local);
    // The loose node's place is read in the coordinates of the graph it enters. The target graph's
    // origin is at 1000000000 in the world, so the loose node's graph would start at 3000000000
    // there. Main starts at the world's origin and can take the same node.
    EXPECT_EQ(target->childGraph()->insertNode(loose.get()), nullptr);
    EXPECT_EQ(main.insertNode(loose.get()), loose.get());
    expectConsistent();
}

TEST_F(Nesting, WhatComesInFromElsewhereFindsAPlaceWhereItsGraphsKeepWithinTheCoordinatesOrStaysOut) {
    // A holder whose graph's origin lies `far` from its one node, so that the graph goes only so far in that direction.
    const auto farHolder = [this](QVDGraph& graph, QVPoint center, LONG far) {
        std::vector<QVDNode*> inner;
        QVDNode* const holder = nest(graph, center, 1, &inner);
        inner[0]->center(inner[0]->center(QVSpace::Local) - QVPoint{far, 0}, QVSpace::Local);
        holder->center(holder->center(QVSpace::Local) + QVPoint{far, 0}, QVSpace::Local);
        return holder;
    };
    // The node to expand lies in a graph whose origin is 1e9 to the right of the world's.
    std::vector<QVDNode*> side;
    QVDNode* const around = nest(main, {0, 0}, 1, &side);
    around->center(around->center() + QVPoint{1000000000, 0});
    QVDNode* const node = side[0];

    // A graph that holds a graph 2e9 to the right comes as near as it can, and the node still holds it.
    QVDGraph* const near = manager->newGraph();
    const QVDNode* const held = farHolder(*near, {0, 0}, 2000000000);
    // The inner origin may reach 2147483647 at most, so the origin of the expanded graph can be no
    // further right than 147483647 in the world, although the node is at about 1000000000.
    ASSERT_TRUE(node->expand(near));
    EXPECT_TRUE(node->box().contains(held->box()));
    EXPECT_TRUE(held->box().contains(held->childGraph()->nodes().first()->box()));
    expectConsistent();
    ASSERT_TRUE(node->collapse());

    // One that holds graphs 2e9 to either side has no place there: it stays out, as it was.
    QVDGraph* const wide = manager->newGraph();
    farHolder(*wide, {0, 0}, 2000000000);
    farHolder(*wide, {0, 300}, -2000000000);
    // The right-hand graph needs an origin of at most 147483647 in the world. The left-hand one,
    // counted from the graph around the node at 1000000000, needs at least 852516352, so no place
    // satisfies both.
    EXPECT_FALSE(node->expand(wide));
    EXPECT_EQ(wide->ownerObject(), nullptr);
    // The failed expansion has not displaced the graph that the node keeps collapsed.
    EXPECT_EQ(node->collapsedGraph(), near);
    expectConsistent();

    // A copy arriving where a graph inside it would stand one past the end is refused; at the end itself it goes.
    constexpr LONG kLeast = std::numeric_limits<LONG>::min();
    QVDNode* const leftmost = nest(main, {0, 600}, 1);
    leftmost->center(leftmost->center() + QVPoint{kLeast, 0});
    QVDGraph& target = *leftmost->childGraph();
    ASSERT_EQ(QVGraphStructure::originWithin(&target, nullptr).x, kLeast);
    QVDNode* const copied = nest(main, {0, 900}, 1);
    copied->center(copied->center() + QVPoint{kLeast, 0});
    copied->center(copied->center() + QVPoint{1, 0});
    ASSERT_EQ(QVGraphStructure::originWithin(copied->childGraph(), nullptr).x, kLeast + 1);
    // From kLeast + 1 an offset of -2 would give kLeast - 1, one past the end, and -1 gives kLeast
    // exactly. The pair pins the limit to the unit.
    EXPECT_TRUE(QVGraphCopier().copyNodes(QVDNodeDList{copied}, target, {-2, 0}).isEmpty());
    const QVDNodeDList copies = QVGraphCopier().copyNodes(QVDNodeDList{copied}, target, {-1, 0});
    ASSERT_EQ(copies.count(), 1);
    EXPECT_EQ(QVGraphStructure::originWithin(copies.first()->childGraph(), nullptr).x, kLeast);
    expectConsistent();
}

TEST_F(Nesting, AFolderWhoseContentsWouldComeBackPastTheEndOfTheCoordinatesStaysFolded) {
    QVDNode* const a = addNode(main, {0, 0});
    QVDNode* const b = addNode(main, {100, 0});
    QVDNode* const folder = main.fold(QVDNodeDList{a, b});
    ASSERT_TRUE(folder);
    folder->center({2000000000, 0});
    // Folded nodes keep their places relative to the folder, so b would come back at about
    // 2000000000 + 1000000000.
    b->center(b->center(QVSpace::Local) + QVPoint{1000000000, 0}, QVSpace::Local);
    const auto size = b->size();
    EXPECT_FALSE(main.unfold(folder));
    EXPECT_TRUE(folder->isFolder());
    // The refusal is for the folder as a whole: a, which would fit, does not come out alone, and b
    // has not been resized on the way.
    EXPECT_EQ(b->owner(), folder->foldGraph());
    EXPECT_EQ(b->size(), size);

    b->center(b->center(QVSpace::Local) - QVPoint{1000000000, 0}, QVSpace::Local);
    ASSERT_TRUE(main.unfold(folder));
    EXPECT_EQ(b->owner(), &main);
    EXPECT_EQ(b->size(), size);
    expectConsistent();
}

TEST_F(Nesting, TheCheckFindsAGraphWhoseOriginPassesTheEndOfTheCoordinatesOfAGraphAroundIt) {
    // Three graphs inside each other, each with its origin at that of the graph around it. Moving a holder by the
    // structure alone, as no edit does, moves its graph's origin by as much and nothing else.
    constexpr LONG most = std::numeric_limits<LONG>::max();
    constexpr LONG least = std::numeric_limits<LONG>::min();
    // The origins add up from the inside out. One past the end is 2000000000 + 147483648 =
    // 2147483648. In the third case the world sum is 2000000000 and fits, but counted from the
    // graph inside outer it is 4000000000. In the last, -2000000000 and the rest give the least
    // LONG minus 1.
    const struct {
        const char* name;
        QVPoint outer, middle, inner;
        bool fires;
    } cases[] = {
        {"at the end", {}, {2000000000, 0}, {most - 2000000000, 0}, false},
        {"one past it", {}, {2000000000, 0}, {most - 2000000000 + 1, 0}, true},
        {"past that of the middle graph, though within the world's",
         {-2000000000, 0},
         {2000000000, 0},
         {2000000000, 0},
         true},
        {"past the least end", {}, {0, -2000000000}, {0, least + 1999999999}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVDNode* const outer = nest(main, {}, 0);
        QVDNode* const middle = nest(*outer->childGraph(), {}, 0);
        QVDNode* const holder = nest(*middle->childGraph(), {}, 1);
        QVGraphStructure::moveToGraph(*holder, *middle->childGraph(), c.inner);
        QVGraphStructure::moveToGraph(*middle, *outer->childGraph(), c.middle);
        QVGraphStructure::moveToGraph(*outer, main, c.outer);
        // The check must name the deepest graph, whose origin is the one that passes the end, and
        // not one of the graphs around it.
        const std::string fault =
            "graph " + std::to_string(holder->childGraph()->id()) + ": its origin passes the end of the coordinates";
        EXPECT_EQ(findInconsistency(*manager), c.fires ? fault : "");
        main.clear();
    }
}

TEST_F(Nesting, CollectsNestedGraphsAtEveryDepth) {
    QVDNode* const first = nest(main, {}, 1);
    QVDNode* const second = nest(*first->childGraph(), {}, 1);
    QVDNode* const third = nest(*second->childGraph(), {}, 0);
    QVDNode* const collapsed = nest(main, {400, 0}, 1);
    // A collapsed node no longer shows its graph, so that graph must be absent from the result
    // below.
    collapsed->collapse();

    QVDGraphDList graphs;
    main.collectObjects(graphs);
    // The order matters in the comparison: each graph comes before the one nested in it. The graph
    // without nodes is listed as well.
    const std::vector<QVDGraph*> expected{first->childGraph(), second->childGraph(), third->childGraph()};
    EXPECT_EQ(std::vector<QVDGraph*>(graphs.begin(), graphs.end()), expected);
}

TEST_F(Nesting, NodeTakesItsGraphToAnotherManager) {
    std::vector<QVDNode*> inner;
    const Ref<QVDNode> holder = nest(main, {0, 0}, 2, &inner);
    join(inner[0], inner[1]);
    const Ref<QVDGraph> child = holder->childGraph();
    main.removeNode(holder);

    const Ref<QVDGraphManager> other = factory->newGraphManager();
    QVDGraph& target = *other->newGraph();
    ASSERT_EQ(target.insertNode(holder), holder);
    // The node does not let go of its graph when it is removed, so inserting it elsewhere moves
    // the graph, its nodes and its inner edge to the other manager in one step.
    EXPECT_EQ(holder->childGraph(), child);
    EXPECT_EQ(child->ownerGraphManager(), other);
    EXPECT_FALSE(manager->graphs().contains(child));
    EXPECT_EQ(child->edges().count(), 1);
    expectConsistent();
    EXPECT_EQ(findInconsistency(*other), "");
}

using Intergraph = GraphFixture;

TEST_F(Intergraph, EdgeBetweenGraphsLivesInTheManagersGraphOwnedByTheCommonGraph) {
    EXPECT_EQ(manager->mainDisplayGraph(), nullptr) << "made on first need";
    std::vector<QVDNode*> left;
    std::vector<QVDNode*> right;
    nest(main, {0, 0}, 2, &left);
    nest(main, {600, 0}, 2, &right);

    QVDEdge* const edge = join(left[0], right[0]);
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->isIntergraph());
    // No single graph holds both ends, so the edge is kept in the manager's own graph, while its
    // points are counted in the innermost graph around both ends, here main.
    EXPECT_EQ(edge->ownerGraph(), manager->mainDisplayGraph());
    EXPECT_EQ(edge->coordinateGraph(), &main);
    EXPECT_EQ(QVDGraphManager::commonOwnerGraph(left[0]->ownerGraph(), right[0]->ownerGraph()), &main);
    EXPECT_EQ(main.intergraphEdges().first(), edge);
    EXPECT_EQ(main.intergraphEdges().count(), 1);

    // Relinking moves the edge to the graph that fits its new ends, so its owner changes along
    // with them. The second relink takes it back across graphs, with its direction reversed.
    EXPECT_TRUE(manager->relinkEdge(edge, left[0], left[1]));
    EXPECT_FALSE(edge->isIntergraph()) << "both ends are in one graph now";
    EXPECT_EQ(edge->ownerGraph(), left[0]->ownerGraph());
    EXPECT_TRUE(main.intergraphEdges().isEmpty());

    EXPECT_TRUE(manager->relinkEdge(edge, right[1], left[1]));
    EXPECT_TRUE(edge->isIntergraph());
    EXPECT_EQ(edge->sourceNode(), right[1]);
    EXPECT_EQ(edge->coordinateGraph(), &main);
    expectConsistent();
}

TEST_F(Intergraph, EdgeBetweenSeparateGraphsHasNoLogicalOwnerAndGoesWithEitherGraph) {
    QVDGraph& second = *manager->newGraph();
    QVDNode* const here = addNode(main);
    QVDNode* const there = addNode(second);
    const Ref<QVDEdge> edge = join(here, there);
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->isIntergraph());
    // Neither graph lies inside the other or in a common one, so there is no graph to count the
    // edge's points in.
    EXPECT_EQ(edge->coordinateGraph(), nullptr);
    expectConsistent();

    // Removing one graph must also unhook the edge from the node that stays in main, or that node
    // would be left with an edge to a graph outside the manager.
    const Ref<QVDGraph> removed = manager->removeGraph(&second);
    EXPECT_FALSE(edge->isOwned());
    EXPECT_TRUE(here->edges().empty());
    EXPECT_EQ(removed->nodes().count(), 1);
    expectConsistent();
}

TEST_F(Intergraph, EdgeIntoACollapsedGraphShowsAtTheNodeUntilItExpands) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 2, &inner);
    QVDNode* const outside = addNode(main, {600, 0});
    QVDEdge* const into = join(outside, inner[1]);
    QVDEdge* const within = join(inner[0], inner[1]);
    QVDGraph* const child = holder->childGraph();

    ASSERT_TRUE(holder->collapse());
    // The shown end and the actual end now differ. The edge appears at the holder, which makes it
    // an ordinary edge of main, and remembers the inner node so that expanding can put it back.
    EXPECT_EQ(into->targetNode(), holder);
    EXPECT_EQ(into->actualNode(QVEdgeEnd::Target), inner[1]);
    EXPECT_EQ(into->ownerGraph(), &main);
    EXPECT_EQ(holder->inEdges().count(), 1);
    EXPECT_EQ(*holder->inEdges().begin(), into);
    // An edge with both ends inside has nothing to show at the holder and stays with its graph.
    EXPECT_EQ(within->ownerGraph(), child);
    expectConsistent();

    ASSERT_TRUE(holder->expand(child));
    EXPECT_EQ(into->targetNode(), inner[1]);
    EXPECT_TRUE(into->isIntergraph());
    EXPECT_TRUE(holder->inEdges().isEmpty());
    expectConsistent();
}

TEST_F(Intergraph, EdgeFromANodeIntoItsOwnGraphIsALoopWhileCollapsed) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 1, &inner);
    QVDEdge* const edge = join(holder, inner[0]);
    ASSERT_NE(edge, nullptr);
    // The holder itself lies in main, so main is the common graph even though the other end is
    // inside the holder.
    EXPECT_EQ(edge->coordinateGraph(), &main);
    holder->collapse();
    // Both shown ends are now the holder.
    EXPECT_TRUE(edge->isLoop());
    EXPECT_FALSE(edge->bends().empty()) << "a loop shows";
    expectConsistent();
    holder->expand(holder->collapsedGraph());
    EXPECT_EQ(edge->targetNode(), inner[0]);
    expectConsistent();
}

TEST_F(Intergraph, NestedCollapseShowsTheEdgeAtTheOutermostCollapsedNode) {
    std::vector<QVDNode*> inner;
    QVDNode* const outer = nest(main, {0, 0}, 1, &inner);
    std::vector<QVDNode*> deepest;
    QVDNode* const middle = nest(*outer->childGraph(), {300, 0}, 1, &deepest);
    QVDNode* const outside = addNode(main, {900, 0});
    QVDEdge* const edge = join(deepest[0], outside);

    // The edge shows at the outermost collapsed node around its actual end: first middle, then
    // outer. Expanding middle alone changes nothing while outer is collapsed, and expanding outer
    // leads straight back to the deepest node.
    middle->collapse();
    EXPECT_EQ(edge->sourceNode(), middle);
    outer->collapse();
    EXPECT_EQ(edge->sourceNode(), outer);
    EXPECT_FALSE(edge->isIntergraph());
    middle->expand(middle->collapsedGraph());
    EXPECT_EQ(edge->sourceNode(), outer) << "still inside a collapsed node";
    outer->expand(outer->collapsedGraph());
    EXPECT_EQ(edge->sourceNode(), deepest[0]);
    expectConsistent();
}

using Removal = GraphFixture;

// The hub gets four edges, and each is put into another state before the hub goes: hidden with its
// node, shown at a folder, leading into a nested graph, and hidden by request.
TEST_F(Removal, NodeTakesHiddenFoldedAndIntergraphEdges) {
    QVDNode* const hub = addNode(main, {0, 0});
    QVDNode* const hidden = addNode(main, {200, 0});
    QVDNode* const folded = addNode(main, {0, 200});
    std::vector<QVDNode*> inner;
    nest(main, {600, 0}, 1, &inner);
    const Ref<QVDEdge> toHidden = join(hub, hidden);
    const Ref<QVDEdge> toFolded = join(folded, hub);
    const Ref<QVDEdge> toInner = join(hub, inner[0]);
    const Ref<QVDEdge> hiddenByRequest = join(hub, hidden);
    const QVDEdgeDList requested{hiddenByRequest};
    // Hides the one edge while both its nodes are still shown; the node itself is hidden in the
    // next step.
    main.hide(nullptr, &requested);
    const QVDNodeDList toHide{hidden};
    main.hide(&toHide, nullptr);
    QVDNode* const folder = main.fold(QVDNodeDList{folded});
    ASSERT_NE(folder, nullptr);
    // Folding redirects the edge to the folder, so the removal has to clear it from the folder and
    // not only from the node it really joins.
    EXPECT_EQ(toFolded->sourceNode(), folder);

    const Ref<QVDNode> kept = hub;
    // The Refs keep the hub and its edges alive, so that their state can be looked at after the
    // removal.
    main.removeNode(hub);
    for (const Ref<QVDEdge>& edge : {toHidden, toFolded, toInner, hiddenByRequest}) {
        EXPECT_FALSE(edge->isOwned());
        EXPECT_EQ(edge->sourceNode(), nullptr);
    }
    EXPECT_TRUE(folder->inEdges().isEmpty() && folder->outEdges().isEmpty());
    EXPECT_FALSE(hidden->hasHiddenEdges());
    // The hub must not remember its edges either, in the list of shown ones or in that of the
    // others.
    EXPECT_TRUE(hub->furtherEdges().empty() && hub->edges().empty());
    expectConsistent();
}

TEST_F(Removal, NodeThatHoldsAGraphTakesTheEdgesIntoIt) {
    std::vector<QVDNode*> inner;
    const Ref<QVDNode> holder = nest(main, {0, 0}, 1, &inner);
    QVDNode* const outside = addNode(main, {600, 0});
    const Ref<QVDEdge> edge = join(outside, inner[0]);
    const Ref<QVDGraph> child = holder->childGraph();

    // The edge does not touch the holder itself, only a node inside it. It has to go as well,
    // because its end leaves the manager together with the holder.
    main.removeNode(holder);
    EXPECT_FALSE(edge->isOwned());
    EXPECT_TRUE(outside->edges().empty());
    EXPECT_EQ(child->ownerObject(), holder) << "the node keeps its graph, for a later insertion";
    expectConsistent();
}

TEST_F(Removal, FolderTakesItsFoldedNodesAndTheirEdgesOutOfTheManager) {
    QVDNode* const inside = addNode(main, {0, 0});
    QVDNode* const outside = addNode(main, {300, 0});
    const Ref<QVDEdge> edge = join(inside, outside);
    const Ref<QVDNode> folder = main.fold(QVDNodeDList{inside});
    ASSERT_NE(folder, nullptr);
    const Ref<QVDGraph> folded = folder->foldGraph();

    // The fold graph leaves the manager with its folder but stays with it, along with the folded
    // node. The edge shown at the folder is taken from the outside node too.
    main.removeNode(folder);
    EXPECT_FALSE(edge->isOwned());
    EXPECT_TRUE(outside->edges().empty() && outside->furtherEdges().empty());
    EXPECT_FALSE(manager->graphs().contains(folded));
    EXPECT_EQ(folded->ownerObject(), folder);
    EXPECT_EQ(folded->nodes().count(), 1);
    expectConsistent();
}

TEST_F(Removal, DisposeGraphTakesTheEdgesThatLeadIntoItAndTheGraphsInsideIt) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 1, &inner);
    const Ref<QVDGraph> child = holder->childGraph();
    std::vector<QVDNode*> deepest;
    // Held by a Ref, so that the graph can still be asked whether it is invalid after it has been
    // disposed of.
    const Ref<QVDGraph> innermost = nest(*child, {300, 0}, 1, &deepest)->childGraph();
    QVDNode* const outside = addNode(main, {900, 0});
    const Ref<QVDEdge> toInner = join(outside, inner[0]);
    const Ref<QVDEdge> toDeepest = join(deepest[0], outside);
    const Ref<QVDNode> keptInner = inner[0];

    // Disposing reaches down through the nested graphs and makes them invalid, and it takes the
    // edges that cross into any of them. The holder stays in main as a plain node, with no graph
    // shown or collapsed.
    manager->disposeGraph(child);
    EXPECT_TRUE(child->isInvalid() && innermost->isInvalid());
    EXPECT_FALSE(manager->graphs().contains(child) || manager->graphs().contains(innermost));
    EXPECT_FALSE(toInner->isOwned() || toDeepest->isOwned());
    EXPECT_FALSE(keptInner->isOwned());
    EXPECT_TRUE(outside->edges().empty());
    EXPECT_EQ(holder->childGraph(), nullptr);
    EXPECT_EQ(holder->collapsedGraph(), nullptr);
    EXPECT_EQ(holder->ownerGraph(), &main);
    expectConsistent();
}

TEST_F(Removal, RemoveGraphKeepsItWhole) {
    std::vector<QVDNode*> inner;
    QVDNode* const holder = nest(main, {0, 0}, 2, &inner);
    join(inner[0], inner[1]);
    const Ref<QVDGraph> child = holder->childGraph();

    // Unlike disposing, removing hands the graph back valid, with its nodes and inner edges, and
    // only loosens it from its holder.
    const Ref<QVDGraph> removed = manager->removeGraph(child);
    EXPECT_EQ(removed, child);
    EXPECT_FALSE(child->isOwned() || child->isInvalid());
    EXPECT_EQ(child->nodes().count(), 2);
    EXPECT_EQ(child->edges().count(), 1);
    EXPECT_EQ(holder->childGraph(), nullptr);
    expectConsistent();

    // The graph can therefore be added again and shown by the same node.
    EXPECT_EQ(manager->addGraph(child), child);
    EXPECT_TRUE(holder->expand(child));
    expectConsistent();
}

TEST_F(Removal, ClearingTheManagerLeavesNoEdgeBehind) {
    std::vector<QVDNode*> inner;
    nest(main, {0, 0}, 2, &inner);
    QVDNode* const outside = addNode(main, {600, 0});
    const Ref<QVDEdge> edge = join(outside, inner[1]);
    // The edge from main into the nested graph had made the manager's own graph necessary; it must
    // go together with the edge, so that the manager is as empty as a new one.
    manager->removeAllGraphs();
    EXPECT_TRUE(manager->graphs().isEmpty());
    EXPECT_FALSE(edge->isOwned());
    EXPECT_EQ(manager->mainDisplayGraph(), nullptr);
    EXPECT_EQ(findInconsistency(*manager), "");
}

} // namespace
} // namespace qv
