/*
 * Checks that a document nested to the limit of graph levels can be loaded, drawn, hit tested,
 * copied, saved, laid out and printed, and that attempts to build one level more are turned down.
 * DeepDocument loads a generated nest into a manager and shows it in a display; the tests then
 * work from its outermost or innermost node. The tables of cases run each attempt on a document of
 * its own and check afterwards that the depth is still the limit and the model consistent.
 */
#include "commands/BuiltInCommands.h"
#include "display/print/PrintFixture.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "support/NestText.h"
#include "support/ScriptedHost.h"
#include "support/TemporaryFolder.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <functional>

namespace qv {
namespace {

constexpr LONG kLimit = QVGraphStructure::kMaxNestingLevels;

/// A document whose graphs nest as deep as the limit allows, shown in a display.
struct DeepDocument {
    // The first node of each graph holds the next graph, so the loop walks down the nest and stops
    // at the node without a child graph, which innermostNode keeps. The check is an EXPECT because
    // GoogleTest's ASSERT macros return from the function, which does not work in a constructor.
    DeepDocument() {
        EXPECT_EQ(manager->load(folder.write("deep.qvg", nestText(kLimit)), false), QVFileResult::Ok);
        for (QVDGraph* graph = manager->currentGraph(); graph; graph = innermostNode->childGraph())
            innermostNode = editorPart(graph->nodes().first());
    }

    QVEGraph& top() const { return *manager->currentGraph(); }
    QVENode& outermostNode() const { return *editorPart(top().nodes().first()); }
    QVEGraph& innermostGraph() const { return *editorPart(innermostNode->ownerGraph()); }
    LONG depth() const { return QVGraphStructure::levelsWithin(top()); }

    TemporaryFolder folder;
    ScriptedDesktop desktop;
    Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    // The order of the members matters: the host needs desktop and manager, and display is taken
    // from the host. Destruction runs the other way, so the host goes before the manager it shows.
    ScriptedHost host{desktop, *manager};
    QVEGraphDisplay& display = *host.display;
    QVENode* innermostNode = nullptr;
};

TEST(DeepNesting, EveryWalkWorksAtTheLimit) {
    DeepDocument t;
    ASSERT_EQ(t.depth(), kLimit);
    EXPECT_EQ(findInconsistency(*t.manager), "");

    EXPECT_EQ(t.display.saveAsBitmap(t.folder.file("deep.bmp"), 200, 200, false, nullptr, 24, DibCompression::Rgb),
              QVEExportResult::Written);
    QVEGraph* innermost = nullptr;
    EXPECT_EQ(t.display.deepObjectAt(t.innermostNode->center(QVSpace::World), innermost), t.innermostNode);
    EXPECT_EQ(innermost, &t.innermostGraph());

    // Puts a copy of the whole nest beside it, which doubles the content but adds no level. The
    // saved file is loaded into a second manager and saved again; equal bytes show that loading
    // lost nothing that saving writes.
    ASSERT_EQ(QVGraphCopier().copyNodes(QVDNodeDList{&t.outermostNode()}, t.top(), {500, 0}).count(), 1);
    ASSERT_EQ(t.manager->save(t.folder.file("saved.qvg")), QVFileResult::Ok);
    const Ref<QVEGraphManager> again = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    ASSERT_EQ(again->load(t.folder.file("saved.qvg"), false), QVFileResult::Ok);
    ASSERT_EQ(again->save(t.folder.file("again.qvg")), QVFileResult::Ok);
    EXPECT_EQ(t.folder.read("again.qvg"), t.folder.read("saved.qvg"));

    t.manager->execute(makeRef<QVELayoutCmd>(&t.top(), QVELayoutStyle::Hierarchical, true, false, false).get());
    EXPECT_EQ(findInconsistency(*t.manager), "");
    EXPECT_EQ(findInconsistency(*again), "");
}

using DeepNestingPrint = PrintFixture;

TEST_F(DeepNestingPrint, PrintsANestAsDeepAsTheLimit) {
    const TemporaryFolder folder;
    ASSERT_EQ(manager->load(folder.write("deep.qvg", nestText(kLimit)), false), QVFileResult::Ok);
    withPixels = true;
    EXPECT_EQ(print(), PrintResult::Printed);
    EXPECT_EQ(log.sheets.size(), 1U);
}

TEST(DeepNesting, OneLevelMoreIsRefusedWhereverTheNestingIsMade) {
    struct Case {
        const char* way;
        std::function<bool(DeepDocument&)> nestsDeeper;
    };
    const Case cases[] = {
        {"expanding the innermost node",
         [](DeepDocument& t) { return t.innermostNode->expand(t.manager->newGraph()); }},
        {"the expand command",
         [](DeepDocument& t) {
             t.innermostNode->associatedGraph(t.manager->newGraph());
             t.manager->execute(makeRef<QVEExpandCmd>(t.innermostNode).get());
             return t.innermostNode->isExpanded();
         }},
        {"folding in the innermost graph",
         [](DeepDocument& t) { return t.innermostGraph().fold(QVDNodeDList{t.innermostNode}) != nullptr; }},
        {"the fold command",
         [](DeepDocument& t) {
             const QVDNodeDList nodes{t.innermostNode};
             t.manager->execute(makeRef<QVEFoldCmd>(&nodes).get());
             return t.innermostNode->ownerGraph() != &t.innermostGraph();
         }},
        {"inserting a node that holds a graph",
         [](DeepDocument& t) {
             // The node is expanded while it lies in no graph, so the refusal has to come from
             // insertNode. If expand failed here, insertNode would take the plain node and the
             // case would fail.
             const Ref<QVDNode> node = t.manager->factory()->newNode();
             node->expand(t.manager->newGraph());
             return t.innermostGraph().insertNode(node) != nullptr;
         }},
        {"moving a node that holds a graph inwards",
         [](DeepDocument& t) {
             QVENode& holder = *t.top().newNode({900, 0}, {40, 40});
             holder.expand(t.manager->newGraph());
             return !t.innermostGraph().transferNodes(QVDNodeDList{&holder}).isEmpty();
         }},
        {"copying the nest into itself",
         [](DeepDocument& t) {
             // With a limit of 1000 the outermost node holds 999 levels, so its copy in the
             // innermost graph would reach down to level 1999.
             return !QVGraphCopier().copyNodes(QVDNodeDList{&t.outermostNode()}, t.innermostGraph()).isEmpty();
         }},
        {"copying the members of the outermost graph into the innermost one",
         [](DeepDocument& t) {
             t.innermostGraph().copyFrom(t.top(), QVCopy::WithMembers);
             return t.innermostGraph().nodes().count() != 1 || t.innermostGraph().nodes().first() != t.innermostNode;
         }},
        {"pasting the nest into its innermost graph",
         [](DeepDocument& t) {
             const auto control = makeRef<QVCutCopyPasteControl>();
             const QVDNodeDList nodes{&t.outermostNode()};
             t.manager->execute(makeRef<QVECopyCmd>(&t.top(), control.get(), &nodes).get());
             // The copy command has to run first to fill the control. The paste is then judged by
             // the number of nodes in its target, which a refusal must leave as it was.
             const LONG before = t.innermostGraph().nodes().count();
             t.manager->execute(makeRef<QVEPasteCmd>(QVPoint{}, &t.innermostGraph(), control.get()).get());
             return t.innermostGraph().nodes().count() != before;
         }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh document, since an attempt may leave things behind, such as the
        // extra node at {900, 0} in the outermost graph.
        DeepDocument t;
        EXPECT_FALSE(c.nestsDeeper(t)) << c.way;
        EXPECT_EQ(t.depth(), kLimit) << c.way;
        EXPECT_EQ(findInconsistency(*t.manager), "") << c.way;
    }
}

TEST(DeepNesting, CommandThatWouldNestDeeperSaysWhyAndOneWithNothingToDoSaysNothing) {
    struct Case {
        const char* way;
        std::function<Ref<QVEBuiltInCmd>(DeepDocument&)> run;
        bool refused;
    };
    // Hands the command back after execute, because refusal() is read once the command has run;
    // the Ref keeps it alive beyond the lambda.
    const auto ran = [](DeepDocument& t, Ref<QVEBuiltInCmd> command) {
        t.manager->execute(command.get());
        return command;
    };
    const Case cases[] = {
        {"expanding the innermost node",
         [&](DeepDocument& t) {
             t.innermostNode->associatedGraph(t.manager->newGraph());
             return ran(t, makeRef<QVEExpandCmd>(t.innermostNode));
         },
         true},
        {"folding the innermost node",
         [&](DeepDocument& t) {
             const QVDNodeDList nodes{t.innermostNode};
             return ran(t, makeRef<QVEFoldCmd>(&nodes));
         },
         true},
        {"pasting the nest into its second graph",
         [&](DeepDocument& t) {
             const auto control = makeRef<QVCutCopyPasteControl>();
             const QVDNodeDList nodes{&t.outermostNode()};
             t.manager->execute(makeRef<QVECopyCmd>(&t.top(), control.get(), &nodes).get());
             // The pasted node brings 999 graphs with it. In the second graph they would take
             // levels 3 to 1001, exactly one more than the limit of 1000 allows.
             QVEGraph& second = *editorPart(t.outermostNode().childGraph());
             return ran(t, makeRef<QVEPasteCmd>(QVPoint{}, &second, control.get()));
         },
         true},
        {"expanding a node that shows its graph already",
         [&](DeepDocument& t) { return ran(t, makeRef<QVEExpandCmd>(&t.outermostNode())); }, false},
        {"folding a node in the outermost graph",
         [&](DeepDocument& t) {
             // Folding puts this node into a new graph at level 2, far from the limit, so there is
             // no reason to refuse and refusal() stays empty.
             QVENode& loose = *t.top().newNode({900, 0}, {40, 40});
             const QVDNodeDList nodes{&loose};
             return ran(t, makeRef<QVEFoldCmd>(&nodes));
         },
         false},
    };
    for (const Case& c : cases) {
        DeepDocument t;
        const Ref<QVEBuiltInCmd> command = c.run(t);
        EXPECT_EQ(command->refusal(), c.refused ? QVGraphStructure::deeperThanLimitText() : String()) << c.way;
        EXPECT_EQ(t.depth(), kLimit) << c.way;
        EXPECT_EQ(findInconsistency(*t.manager), "") << c.way;
    }
}

TEST(DeepNesting, FileThatNestsOneLevelMoreIsRefusedAtTheLineThatDoes) {
    const TemporaryFolder folder;
    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    ASSERT_EQ(manager->load(folder.write("deeper.qvg", nestText(kLimit + 1)), false), QVFileResult::Malformed);
    const std::string text = nestText(kLimit + 1);
    // With a limit of 1000 this looks for the entry with #2002, where the level too many begins.
    // The newline in the pattern keeps a longer number such as #20021 from matching. Reported
    // lines count from 1, so the expected one is the number of line breaks before the match plus
    // one.
    const std::size_t at = text.find("childGraph: #" + std::to_string(2 * kLimit + 2) + "\n");
    EXPECT_EQ(manager->lastFileError().line, std::count(text.begin(), text.begin() + LONG(at), '\n') + 1);
    EXPECT_EQ(manager->lastFileError().reason, u"Graphs are nested more than 1000 levels deep.");
    EXPECT_EQ(manager->graphs().count(), 1) << "one empty graph, as after every failed load";
}

} // namespace
} // namespace qv
