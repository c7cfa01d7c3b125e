/*
 * Checks that ids come from the graph manager and do not repeat within it, whether objects are
 * created, arrive with a loose graph, are copied, or are read from text. An object outside a
 * manager has id 0 until it joins one. The file tests read a small text into a fresh manager,
 * gather the ids in a set to count the distinct ones, then add nodes to see that numbering goes on
 * without a clash.
 */
#include "GraphFixture.h"

#include "toolkit/graph/QVDGraphFile.h"
#include "toolkit/graph/QVGraphCopier.h"

#include <set>

namespace qv {
namespace {

using Ids = GraphFixture;

TEST_F(Ids, EveryObjectThatJoinsTheManagerGetsOneOfItsOwn) {
    QVDNode* const first = addNode(main);
    QVDNode* const second = addNode(main, {200, 0});
    QVDEdge* const edge = join(first, second);
    const Ref<QVDGraph> loose = factory->newGraph();
    QVDNode* const looseNode = addNode(*loose);
    EXPECT_EQ(looseNode->id(), 0) << "no manager to number it";
    // Expanding brings the loose graph under the manager, and its node is numbered at that moment,
    // so its id comes out above that of the edge made earlier.
    ASSERT_TRUE(second->expand(loose));
    EXPECT_GT(looseNode->id(), edge->id());

    QVGraphCopier copier;
    copier.copyNodes(QVDNodeDList{first, second}, main);
    copier.copyInnerEdges();
    EXPECT_GT(copier.copyOf(edge)->id(), looseNode->id());
    expectConsistent();
}

TEST_F(Ids, FileWithoutIdsOrWithRepeatedOnesGivesEachObjectItsOwn) {
    // Nodes #3 and #4 both claim id 4, while node #5 and the edge have none. The graph keeps 1,
    // the first claimant keeps 4, and the other three objects get new ids.
    const char* const text = "QVOML 1\n"
                             "graphmanager #1 {\n"
                             "lastId: 4\n"
                             "graph #2 {\n"
                             "id: 1\n"
                             "node #3 {\nid: 4\n}\n"
                             "node #4 {\nid: 4\n}\n"
                             "node #5 {\n}\n"
                             "edge #6 {\nsource: #3\ntarget: #4\n}\n"
                             "}\n"
                             "}\n";
    const Ref<QVDGraphManager> loaded = factory->newGraphManager();
    ASSERT_EQ(QVDGraphFile().readText(text, *loaded, *factory->newGrammar()), QVFileResult::Ok);
    EXPECT_EQ(findInconsistency(*loaded), "");
    QVDGraph& graph = *loaded->currentGraph();
    std::set<LONG> ids{graph.id()};
    for (const QVDNode* node : graph.nodes())
        ids.insert(node->id());
    ids.insert(graph.edges().first()->id());
    // One graph, three nodes and one edge: a set drops repeats, so five entries mean that no two
    // ids agree.
    EXPECT_EQ(ids.size(), 5U);
    EXPECT_EQ(*ids.begin(), 1) << "the file's own ids stay";
    EXPECT_EQ(graph.nodes().first()->id(), 4);
    EXPECT_GT(graph.newNode()->id(), *ids.rbegin());
}

TEST_F(Ids, StayUniqueAfterAFileWhoseIdsReachTheEndOfTheRange) {
    // The first value is the largest LONG, the second does not fit a LONG at all, and the other
    // two leave some room above them.
    for (const char* largest : {"2147483647", "4294967295", "2147483000", "1073741825"}) {
        const std::string text = std::string("QVOML 1\ngraphmanager #1 {\nlastId: ") + largest +
                                 "\ngraph #2 {\nid: 7\nnode #3 {\nid: " + largest + "\n}\nnode #4 {\nid: 9\n}\n}\n}\n";
        const Ref<QVDGraphManager> loaded = factory->newGraphManager();
        ASSERT_EQ(QVDGraphFile().readText(text, *loaded, *factory->newGrammar()), QVFileResult::Ok) << largest;
        QVDGraph& graph = *loaded->currentGraph();
        EXPECT_EQ(graph.nodes().last()->id(), 9) << "an id with room after it stays";
        for (int added = 0; added < 3; ++added)
            graph.newNode();
        std::set<LONG> ids{graph.id()};
        for (const QVDNode* node : graph.nodes())
            ids.insert(node->id());
        // One graph, two nodes from the file and three added ones make six. An id that wrapped
        // round would show as a repeat here or as a value below 1 in the next check.
        EXPECT_EQ(ids.size(), 6U) << largest;
        EXPECT_GT(*ids.begin(), 0) << largest;
        EXPECT_EQ(findInconsistency(*loaded), "") << largest;
    }
}

} // namespace
} // namespace qv
