/*
 * Compares what a graph answers to queries and extent requests, with or without a quad tree, with
 * a plain walk over the graph's lists. The first tests set up small drawings by hand and look at
 * when a tree appears, when it goes, and whether the extent keeps up with single changes. The
 * RandomEdits fixture then drives three nested levels of graphs through seeded edits and compares
 * again after each one. The drawing's fault() has to stay empty along the way, so a right answer
 * from a damaged structure does not pass.
 */
#include "toolkit/graph/DrawingFixture.h"

#include <random>

namespace qv {
namespace {

// The first and third values run from low to high, the second and fourth from high to low. Each
// pair lies further apart than a signed 32-bit difference can hold, so code that subtracts them
// needs a wider type.
constexpr QVRect kEverywhere{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};

TEST(QuadTree, ComesWithEnoughMembersAndGoesWithTheLast) {
    Drawing drawing;
    EXPECT_EQ(drawing.graph->qTree(), nullptr);
    std::vector<QVDNode*> nodes;
    nodes.reserve(31);
    // 31 nodes are one short of what brings a tree. The node added after the loop is the 32nd, and
    // the tree has to be there at once.
    for (LONG i = 0; i < 31; ++i)
        nodes.push_back(drawing.node({i * 50, 0}));
    EXPECT_EQ(drawing.graph->qTree(), nullptr);
    nodes.push_back(drawing.node({0, 100}));
    ASSERT_NE(drawing.graph->qTree(), nullptr);
    EXPECT_EQ(drawing.graph->qTree()->graph(), drawing.graph);

    for (QVDNode* node : nodes)
        drawing.graph->removeNode(node);
    EXPECT_EQ(drawing.graph->qTree(), nullptr);
    EXPECT_EQ(drawing.fault(), "");
}

TEST(QuadTree, TheIntergraphGraphHasOneForManyEdges) {
    Drawing drawing;
    QVDNode* holder = nullptr;
    QVDGraph* inner = drawing.nested(holder, {0, 0}, {{0, 0}, {40, 0}});
    std::vector<QVDEdge*> edges;
    // Each edge joins a node of the outer graph to one inside the holder, which makes it an
    // intergraph edge. The lists count from 1, hence 1 + i % 2: the targets alternate between the
    // first and second inner node.
    for (LONG i = 0; i < 40; ++i) {
        QVDNode* outer = drawing.node({-200 + i * 30, 300});
        edges.push_back(drawing.edge(outer, inner->nodes().at(1 + i % 2)));
    }
    // The Ref keeps this graph alive past the unlinking below, where its tree is looked at once
    // more after the last edge has gone.
    const Ref<QVDGraph> intergraph = drawing.manager->mainDisplayGraph();
    ASSERT_NE(intergraph, nullptr);
    ASSERT_NE(intergraph->qTree(), nullptr);
    EXPECT_EQ(drawing.graph->intergraphEdges().count(), 40);
    // The outer graph's own tree holds its nodes, and finds the intergraph edges in the other.
    const QVRect near = QVRect::around(edges[5]->sourcePoint(), {2, 2});
    expectSameAnswer(drawing.graph->query(near), scan(*drawing.graph, near));
    EXPECT_EQ(drawing.fault(), "");

    for (QVDEdge* edge : edges)
        drawing.manager->unlinkEdge(edge);
    EXPECT_EQ(intergraph->qTree(), nullptr);
    EXPECT_EQ(drawing.fault(), "");
}

/// A change, and the part of the extent that it moves.
struct ExtentCase {
    const char* change;
    void (*apply)(QVDNode& node, QVDEdge& edge, QVDGraph& graph);
};

TEST(QuadTree, TheExtentFollowsEveryChangeWithOrWithoutATree) {
    const ExtentCase cases[] = {
        {"move",
         [](QVDNode& node, QVDEdge&, QVDGraph&) {
             node.center({5000, 10});
         }},
        {"resize",
         [](QVDNode& node, QVDEdge&, QVDGraph&) {
             node.size({900, 10});
         }},
        {"connector",
         [](QVDNode& node, QVDEdge&, QVDGraph&) {
             node.newConnector({1000, 0}, {500, 8});
         }},
        {"node label",
         [](QVDNode& node, QVDEdge&, QVDGraph&) {
             node.newLabel(u"l")->setSize({2000, 10});
         }},
        {"label offset",
         [](QVDNode& node, QVDEdge&, QVDGraph&) {
             node.newLabel(u"l")->setAbsoluteOffset({0, -7000});
         }},
        {"bend",
         [](QVDNode&, QVDEdge& edge, QVDGraph&) {
             edge.setBends(std::array{QVPoint{-4000, 0}});
         }},
        {"edge label",
         [](QVDNode&, QVDEdge& edge, QVDGraph&) {
             edge.newLabel(u"e")->setSize({10, 3000});
         }},
        {"graph label",
         [](QVDNode&, QVDEdge&, QVDGraph& graph) {
             graph.newLabel(u"g")->setSize({6000, 10});
         }},
        {"remove", [](QVDNode& node, QVDEdge&, QVDGraph& graph) { graph.removeNode(&node); }},
        {"add",
         [](QVDNode&, QVDEdge&, QVDGraph& graph) {
             graph.newNode({-9000, 0});
         }},
        {"nested move",
         [](QVDNode& node, QVDEdge&, QVDGraph& graph) {
             QVDGraph* const inner = graph.ownerGraphManager()->newGraph();
             QVDNode* const innerNode = inner->newNode({}, {10, 10});
             node.expand(inner);
             // The move comes after expand(), so the change starts inside the nested graph and the
             // outer extent has to learn of it through the node that shows it.
             innerNode->center({0, 8000});
         }},
    };
    for (const LONG members : {3, 40}) {
        for (const ExtentCase& test : cases) {
            SCOPED_TRACE(testing::Message() << test.change << " among " << members);
            Drawing drawing;
            // Starts at 2 because the two nodes made below complete the number: 38 here and 2
            // there for 40, or 1 and 2 for 3. These stand on a diagonal from (20, 20) on, which
            // leaves the changed node outermost, so that removing it shrinks the extent.
            for (LONG i = 2; i < members; ++i)
                drawing.node({i * 10, i * 10}, {10, 10});
            QVDNode* const node = drawing.node({}, {20, 20});
            QVDEdge* const edge = drawing.edge(node, drawing.node({100, 0}));
            EXPECT_EQ(drawing.graph->qTree() != nullptr, members > 32);
            // Asking before the change matters: an extent kept from this call and not renewed
            // shows up in the comparisons below.
            const QVRect before = drawing.graph->extent();
            test.apply(*node, *edge, *drawing.graph);
            // Guards the case itself. A change that left the extent alone could pass the next
            // check without proving anything.
            EXPECT_NE(drawing.graph->extent(), before);
            EXPECT_EQ(drawing.graph->extent(), scannedExtent(*drawing.graph));
            EXPECT_EQ(drawing.fault(), "");
        }
    }
}

/// A graph of a hundred nodes with labels and connectors, one of which shows a graph of its own; edges within each and
/// between the two. Random edits, then queries that must answer just as a walk over the lists does.
class RandomEdits : public ::testing::Test {
protected:
    void SetUp() override {
        inner = drawing.nested(holder, {0, 0}, {{-30, 0}, {30, 0}, {0, 30}});
        // A graph inside that one, so that moving the holder moves the owner of some intergraph edges.
        QVDNode* const innerHolder = inner->newNode({0, -60}, {20, 20});
        innermost = drawing.manager->newGraph();
        for (const QVPoint place : {QVPoint{0, 0}, QVPoint{25, 0}})
            innermost->newNode(place, {10, 10});
        innerHolder->expand(innermost);
        for (LONG i = 0; i < 100; ++i) {
            QVDNode* node = drawing.node(randomPoint(), {pick(10, 60), pick(10, 60)});
            // Of the hundred nodes, 15 get a label (0, 7, up to 98) and 10 a connector (0, 11, up
            // to 99); numbers 0 and 77 have both.
            if (i % 7 == 0)
                node->newLabel(u"n")->setSize({20, 8});
            if (i % 11 == 0)
                node->newConnector({1000, pick(-1000, 1000)}, {6, 6});
            nodes.push_back(node);
        }
        for (LONG i = 0; i < 120; ++i)
            addEdge();
    }

    LONG pick(LONG low, LONG high) { return std::uniform_int_distribution<LONG>(low, high)(random); }
    QVPoint randomPoint() { return {pick(-2000, 2000), pick(-2000, 2000)}; }
    QVDNode* anyNode() {
        // Values 0 and 1 choose inner, 2 chooses innermost and 3 to 5 the outer nodes, so about
        // half of the picks are nested. If the chosen graph has no nodes in its list, the pick
        // falls through to the outer nodes.
        if (const LONG choice = pick(0, 5); choice < 3) {
            const QVDGraph* graph = choice < 2 ? inner : innermost;
            if (!graph->nodes().isEmpty())
                return graph->nodes().at(pick(1, graph->nodes().count()));
        }
        return nodes[static_cast<std::size_t>(pick(0, static_cast<LONG>(nodes.size()) - 1))];
    }
    void addEdge() {
        QVDEdge* const edge = drawing.edge(anyNode(), anyNode());
        if (edge && pick(0, 3) == 0)
            edge->newLabel(u"e")->setSize({16, 8});
    }

    void edit() {
        switch (pick(0, 11)) {
        case 0: anyNode()->center(randomPoint()); break;
        case 1: anyNode()->size({pick(5, 90), pick(5, 90)}); break;
        case 2: holder->center(holder->center() + QVPoint{pick(-300, 300), pick(-300, 300)}); break;
        case 3: addEdge(); break;
        case 4: {
            const std::vector<QVDEdge*> edges = anyNode()->edges();
            if (!edges.empty())
                edges.front()->setBends(std::array{randomPoint()});
            break;
        }
        case 5: {
            const QVDNode* node = anyNode();
            for (QVDEdge* edge : node->edges()) {
                for (QVEdgeLabel* label : edge->labels())
                    label->setAbsoluteOffset({pick(-50, 50), pick(-50, 50)});
            }
            break;
        }
        case 6: {
            const std::vector<QVDEdge*> edges = anyNode()->edges();
            if (!edges.empty())
                drawing.manager->unlinkEdge(edges.back());
            break;
        }
        case 7: inner->newNode(QVPoint{pick(-60, 60), pick(-60, 60)}, {10, 10}); break;
        // What moves edges between graphs: collapsing, hiding and folding, and undoing them.
        case 8: holder->isExpanded() ? holder->collapse() : holder->expand(holder->collapsedGraph()); break;
        case 9: {
            QVDNodeDList hiding;
            hiding.add(anyNode());
            drawing.graph->hide(&hiding, nullptr);
            break;
        }
        case 10: drawing.graph->unhideAll(); break;
        default: {
            QVDNodeDList folding;
            // Only the first ten nodes are folded, one at a time, and the folder is undone in the
            // same step. When fold() answers null there is nothing to unfold.
            folding.add(nodes[static_cast<std::size_t>(pick(0, 9))]);
            if (QVDNode* const folder = drawing.graph->fold(folding))
                drawing.graph->unfold(folder);
        }
        }
    }

    void expectAnswersLikeAScan() {
        // The intergraph graph answers in world coordinates, however its edges' owners have moved.
        for (const QVDGraph* graph : {drawing.graph, inner, innermost, drawing.manager->mainDisplayGraph()}) {
            for (int i = 0; i < 4; ++i) {
                const QVRect rect = QVRect::spanning(randomPoint(), randomPoint());
                expectSameAnswer(graph->query(rect), scan(*graph, rect));
            }
            expectSameAnswer(graph->query(kEverywhere), scan(*graph, kEverywhere));
            // scannedExtent() may have no value to give. The graph's own extent then takes its
            // place, and the comparison holds by itself.
            EXPECT_EQ(graph->extent(), scannedExtent(*graph).value_or(graph->extent()));
        }
    }

    std::mt19937 random{20261229};
    Drawing drawing;
    QVDNode* holder = nullptr;
    QVDGraph* inner = nullptr;
    QVDGraph* innermost = nullptr;
    std::vector<QVDNode*> nodes;
};

TEST_F(RandomEdits, QueriesAnswerAsAScanOfTheListsDoes) {
    // Without trees on both graphs the comparisons below could pass on lists alone and say nothing
    // about the tree.
    ASSERT_NE(drawing.graph->qTree(), nullptr);
    ASSERT_NE(drawing.manager->mainDisplayGraph()->qTree(), nullptr);
    // A failed EXPECT does not end the test, so HasFailure() stops the loop at the first bad step,
    // before later steps can pile up failures that follow from it.
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        edit();
        expectAnswersLikeAScan();
        // Checked at steps 0, 10 and so on up to 140; the call after the loop covers the last nine
        // edits.
        if (step % 10 == 0) {
            ASSERT_EQ(drawing.fault(), "") << "after step " << step;
        }
    }
    EXPECT_EQ(drawing.fault(), "");
}

} // namespace
} // namespace qv
