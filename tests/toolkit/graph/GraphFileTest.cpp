/*
 * Writes a varied diagram to a file, reads it into a new manager and checks that nothing is lost,
 * that bad input leaves no half-read graphs, and that objects are readied before output starts.
 * Showcase builds the diagram; saved() and loaded() go through writeFile() and readFile() in a
 * temporary folder. The last test swaps in a factory whose objects record the writer's calls.
 */
#include "support/TemporaryFolder.h"
#include "toolkit/graph/DrawingFixture.h"
#include "toolkit/graph/QVDGraphFile.h"

namespace qv {
namespace {

/// A graph with something of everything that a file holds: shapes, connectors, bends, labels, tailor options,
/// flags, a hidden node, a folder, a collapsed node and an expanded one, and edges between graphs.
struct Showcase : Drawing {
    // The base has already made a factory, a manager and a graph by its own initializers. All
    // three are replaced here, in this order, so that everything comes from the given factory.
    explicit Showcase(Ref<QVFactory> maker = makeRef<QVFactory>()) {
        factory = std::move(maker);
        manager = factory->newGraphManager();
        graph = manager->newGraph(QVELayoutStyle::Hierarchical);
        graph->name(u"main");
        graph->margins({5, 6, 7, 8});
        graph->multiEdgeSpacing(14);
        graph->tailor<QVHGraphTailor>().usesPorts(false);
        graph->newLabel(u"title")->setSize({50, 10});

        QVDNode* const a = node({0, 0}, {60, 40});
        a->name(u"a");
        a->tailor<QVHNodeTailor>().leftPorts(2);
        a->tailor<QVCNodeTailor>().groupID(4);
        a->newLabel(u"a label")->setAbsoluteOffset({5, -5});
        QVDNode* const ellipse = node({200, 0}, {50, 30});
        ellipse->shape(QVShape::ellipse());
        QVConnector* const connector = ellipse->newConnector({-1000, 0}, {6, 6});
        connector->movable(true);
        QVDNode* const triangle = node({200, 200}, {40, 40});
        triangle->shape(QVShape::polygon({{0, 1000}, {1000, -1000}, {-1000, -1000}}));
        triangle->forceClipping(true);

        QVDEdge* const attached = edge(a, ellipse);
        attached->setTargetConnector(connector);
        // The name is how a test finds this edge again after loading.
        attached->name(u"attached");
        attached->newLabel(u"on the edge")->association(QVCOM::QVLabelAssociationEnum::Target);
        attached->tailor<QVSEdgeTailor>().desiredEdgeLength(120);
        QVDEdge* const bent = edge(ellipse, triangle);
        bent->setBends(std::array{QVPoint{300, 0}, QVPoint{300, 200}});
        bent->isCurved(true);
        bent->isClipped(QVEdgeEnd::Target, false);
        bent->routingStyle(QVCOM::QVEdgeRoutingStyleEnum::Polyline);
        edge(a, a);
        QVDEdge* const ported = edge(a, triangle);
        ported->tailor<QVHEdgeTailor>().port(QVEdgeEnd::Source, {QVPortStyle::Left, 1});

        QVDNode* const hidden = node({-200, 0});
        edge(hidden, a);
        QVDNode* hiddenHolder = nullptr;
        const QVDGraph* const hiddenInside = nested(hiddenHolder, {-200, 200}, {{0, 0}});
        // Joined before its target's holder is hidden, so the file also has to carry an edge that
        // hides along with a nested graph.
        edge(a, hiddenInside->nodes().first());
        QVDNodeDList hiding;
        hiding.add(hidden);
        hiding.add(hiddenHolder);
        graph->hide(&hiding, nullptr);

        QVDNode* open = nullptr;
        QVDGraph* const inner = nested(open, {0, -300}, {{0, 0}, {60, 0}});
        inner->newLabel(u"inner");
        edge(inner->nodes().first(), inner->nodes().last());
        edge(triangle, inner->nodes().first());
        QVDNode* closed = nullptr;
        QVDGraph* const shut = nested(closed, {-300, -300}, {{0, 0}});
        // The edge is made while the graph is still shown; collapsing then moves its visible end
        // to the closed node.
        edge(a, shut->nodes().first());
        closed->collapse();

        QVDNodeDList folding;
        // Folding the ellipse takes the edges attached and bent along to the folder's border, so a
        // reader must restore their real ends, connector and bends.
        folding.add(ellipse);
        graph->fold(folding);
        // A hidden edge between shown nodes, and a folder inside a folder that holds an expanded node.
        QVDEdgeDList hiddenEdges;
        hiddenEdges.add(edge(triangle, a));
        graph->hide(nullptr, &hiddenEdges);
        QVDNodeDList outerFolding;
        outerFolding.add(open);
        // The last node is the folder made just above. Adding another node to the graph in between
        // would put that one into the outer folder instead.
        outerFolding.add(graph->nodes().last());
        graph->fold(outerFolding);
        // The tests reach the graph of a loaded manager through currentGraph(), so this choice has
        // to survive the file.
        manager->setCurrentGraph(graph);
    }
};

// Writes the manager and answers the text of the file, which serves both for comparison and as raw
// material for damaged files.
std::string saved(QVDGraphManager& manager, const TemporaryFolder& folder, std::string_view name) {
    EXPECT_EQ(manager.writeFile(folder.file(name)), QVFileResult::Ok);
    return folder.read(name);
}

// Reads into an empty manager of the same factory. A failed read is reported with the reader's own
// reason, and the manager is answered all the same.
Ref<QVDGraphManager> loaded(QVFactory& factory, const TemporaryFolder& folder, std::string_view name) {
    Ref<QVDGraphManager> manager = factory.newGraphManager();
    QVFileError error;
    EXPECT_EQ(manager->readFile(folder.file(name), *factory.newGrammar(), &error), QVFileResult::Ok)
        << toUtf8(error.reason);
    return manager;
}

TEST(GraphFile, WritesWhatItReadsByteForByte) {
    Showcase showcase;
    // Makes sure that the diagram itself is sound, so that a later failure points to writing or
    // reading.
    ASSERT_EQ(showcase.fault(), "");
    const TemporaryFolder folder;
    const std::string first = saved(*showcase.manager, folder, "first.qvg");
    const Ref<QVDGraphManager> again = loaded(*showcase.factory, folder, "first.qvg");
    EXPECT_EQ(findInconsistency(*again), "");
    // Equal texts show that reading lost nothing that was written. What the writer leaves out
    // would be absent from both, which is why the next test looks at single values.
    EXPECT_EQ(saved(*again, folder, "second.qvg"), first);
}

TEST(GraphFile, GivesBackHiddenFoldedAndCollapsedContents) {
    Showcase showcase;
    const TemporaryFolder folder;
    saved(*showcase.manager, folder, "showcase.qvg");
    const Ref<QVDGraphManager> manager = loaded(*showcase.factory, folder, "showcase.qvg");
    QVDGraph& graph = *manager->currentGraph();
    EXPECT_EQ(graph.name(), u"main");
    EXPECT_EQ(graph.multiEdgeSpacing(), 14);
    EXPECT_EQ(graph.margins(), (QVMargins{5, 6, 7, 8}));
    EXPECT_FALSE(graph.options<QVHGraphTailor>().usesPorts());
    ASSERT_NE(graph.hideGraph(), nullptr);
    // The single node and the holder with its graph, both hidden by Showcase.
    EXPECT_EQ(graph.hideGraph()->nodes().count(), 2);

    // Searches the shown nodes of the graph and answers null if none has the name; nodes that are
    // hidden or folded away are not found.
    const auto byName = [&](StringView name) -> QVDNode* {
        for (QVDNode* node : graph.nodes())
            if (node->name() == name)
                return node;
        return nullptr;
    };
    QVDNode* const a = byName(u"a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->options<QVHNodeTailor>().leftPorts(), 2);
    EXPECT_EQ(a->options<QVCNodeTailor>().groupID(), 4);
    EXPECT_EQ(a->labels().first()->absoluteOffset(), (QVPoint{5, -5}));

    // The hidden node comes back with its edge, and the folder gives back the edge at its connector.
    graph.unhideAll();
    EXPECT_EQ(graph.hideGraph(), nullptr);
    // Folders come back out of folders.
    QVDEdgeDList restored;
    int folders = 0;
    // Unfolding an outer folder releases the one inside it, so the passes repeat until one finds
    // no folder. Here the first pass unfolds the outer folder, the second the inner one, and the
    // third ends the loop.
    for (bool unfolded = true; unfolded;) {
        unfolded = false;
        // Unfolding changes the node list, so the loop walks over a snapshot of it.
        for (QVDNode* node : graph.nodes().snapshot()) {
            if (node->isFolder()) {
                EXPECT_TRUE(graph.unfold(node, nullptr, &restored));
                unfolded = true;
                ++folders;
            }
        }
    }
    EXPECT_EQ(folders, 2);
    QVDEdge* attached = nullptr;
    for (QVDEdge* edge : restored)
        attached = edge->name() == u"attached" ? edge : attached;
    ASSERT_NE(attached, nullptr);
    ASSERT_NE(attached->targetConnector(), nullptr);
    EXPECT_TRUE(attached->targetConnector()->movable());
    EXPECT_EQ(attached->options<QVSEdgeTailor>().desiredEdgeLength(), 120);
    EXPECT_EQ(attached->labels().first()->association(), QVCOM::QVLabelAssociationEnum::Target);
    // The end of the edge must lie on the connector again, not merely refer to it.
    EXPECT_EQ(attached->targetPoint(), attached->targetConnector()->center());

    // The collapsed node shows its graph again, and the edge into it.
    QVDNode* collapsed = nullptr;
    // Everything is unhidden and unfolded by now, and the other two holders are expanded, so the
    // closed node is the one match.
    for (QVDNode* node : graph.nodes())
        collapsed = node->collapsedGraph() ? node : collapsed;
    ASSERT_NE(collapsed, nullptr);
    // Fetched before expanding, while the graph can still be reached as the collapsed one.
    QVDNode* const inside = collapsed->collapsedGraph()->nodes().first();
    ASSERT_TRUE(collapsed->expand(collapsed->collapsedGraph()));
    // The edge from a, which ended at the collapsed node until now.
    EXPECT_EQ(inside->degree(), 1);
    EXPECT_EQ(findInconsistency(*manager), "");
}

TEST(GraphFile, RefusesBrokenLinksAndLeavesNoGraphs) {
    Showcase showcase;
    const TemporaryFolder folder;
    std::string text = saved(*showcase.manager, folder, "good.qvg");
    const std::size_t source = text.find("source: #");
    ASSERT_NE(source, std::string::npos);
    // Replaces the nine characters up to the # and keeps the digits after them, so #4 would become
    // #9994, a number meant to match no object.
    text.replace(source, 9, "source: #999");
    folder.write("broken.qvg", text);
    const Ref<QVDGraphManager> manager = showcase.factory->newGraphManager();
    EXPECT_NE(manager->readFile(folder.file("broken.qvg"), *showcase.factory->newGrammar()), QVFileResult::Ok);
    // A failed read must not leave behind the graphs that it had begun.
    EXPECT_TRUE(manager->graphs().isEmpty());
    EXPECT_EQ(findInconsistency(*manager), "");
}

TEST(GraphFile, ReadsDamagedFilesSafely) {
    Showcase showcase;
    const TemporaryFolder folder;
    const std::string good = saved(*showcase.manager, folder, "good.qvg");
    std::vector<std::string> damaged;
    // Cuts the text at about forty places, beginning with an empty file: 4000 characters would be
    // cut at 0, 100, 200 and so on. The text must have at least 40 characters, or the step would
    // be zero.
    for (std::size_t cut = 0; cut < good.size(); cut += good.size() / 40)
        damaged.push_back(good.substr(0, cut));
    // Other numbers and references: zero, negative, huge, and one object for another.
    for (const std::string_view replacement : {"0", "-1", "2147483647", "99999999999", "#3"}) {
        // Samples the values instead of trying each one: after a hit, the search goes on 200
        // characters further. Every sample damages a single value in an otherwise good text.
        for (std::size_t at = good.find(": "); at != std::string::npos; at = good.find(": ", at + 200)) {
            std::string text = good;
            const std::size_t end = text.find('\n', at);
            // Swaps all that follows the colon up to the end of the line. On a last line without a
            // line break, replace() stops at the end of the text.
            text.replace(at + 2, end - at - 2, replacement);
            damaged.push_back(std::move(text));
        }
    }
    for (const std::string& text : damaged) {
        folder.write("damaged.qvg", text);
        const Ref<QVDGraphManager> manager = showcase.factory->newGraphManager();
        const QVFileResult result = manager->readFile(folder.file("damaged.qvg"), *showcase.factory->newGrammar());
        // Checked whatever the result was, and with the whole text as the message, so that a
        // failing input can be reproduced.
        ASSERT_EQ(findInconsistency(*manager), "") << text;
        // Some changes still make a readable file, so success is allowed; a failure must leave no
        // graphs.
        EXPECT_TRUE(result == QVFileResult::Ok || manager->graphs().isEmpty());
    }
}

/// Records, for every object that it makes, when the writer asks it to get ready and when it writes.
struct Recorder {
    std::vector<const QVGraphObject*> readied;
    std::vector<const QVGraphObject*> written;
    // Stays true once any object was readied after the first one was written.
    bool readiedAfterOutput = false;
};

template <class Base>
class Recording : public Base {
public:
    // The recorder is kept by reference and must outlive the object; it is the factory's, so one
    // recorder sees the calls to all objects.
    Recording(QVFactory* factory, Recorder& recorder) : Base(factory), m_recorder(recorder) {}

    void beginWrite(QVOMLFile& file) override {
        m_recorder.readied.push_back(this);
        // Tests the shared list of written objects, so output from any object counts, not just
        // from this one.
        m_recorder.readiedAfterOutput = m_recorder.readiedAfterOutput || !m_recorder.written.empty();
        Base::beginWrite(file);
    }
    // Notes the object before passing the call on, so the record follows the order in which the
    // writer asks.
    void writeAttributes(QVOMLFile& file) override {
        m_recorder.written.push_back(this);
        Base::writeAttributes(file);
    }

private:
    Recorder& m_recorder;
};

// Hands out recording versions of the graph, its nodes, edges and connectors, and the three kinds
// of labels. The manager is still the ordinary one, so it does not appear in the record.
class RecordingFactory : public QVFactory {
public:
    Ref<QVDGraph> newGraph() override { return makeRef<Recording<QVDGraph>>(this, recorder); }
    Ref<QVDNode> newNode() override { return makeRef<Recording<QVDNode>>(this, recorder); }
    Ref<QVDEdge> newEdge() override { return makeRef<Recording<QVDEdge>>(this, recorder); }
    Ref<QVConnector> newConnector() override { return makeRef<Recording<QVConnector>>(this, recorder); }
    Ref<QVGraphLabel> newGraphLabel() override { return makeRef<Recording<QVGraphLabel>>(this, recorder); }
    Ref<QVNodeLabel> newNodeLabel() override { return makeRef<Recording<QVNodeLabel>>(this, recorder); }
    Ref<QVEdgeLabel> newEdgeLabel() override { return makeRef<Recording<QVEdgeLabel>>(this, recorder); }

    Recorder recorder;
};

TEST(GraphFile, ReadiesEveryObjectBeforeItWritesAny) {
    // Held here as well, because the recorder lives in the factory and is read after saving.
    const Ref<RecordingFactory> factory = makeRef<RecordingFactory>();
    Showcase showcase(factory);
    const TemporaryFolder folder;
    saved(*showcase.manager, folder, "readied.qvg");
    const Recorder& recorder = factory->recorder;
    EXPECT_FALSE(recorder.readiedAfterOutput);
    // Copies, as sorting would destroy the recorded order.
    std::vector<const QVGraphObject*> readied = recorder.readied;
    std::vector<const QVGraphObject*> written = recorder.written;
    std::sort(readied.begin(), readied.end());
    std::sort(written.begin(), written.end());
    // Sorting has put equal pointers side by side, so a neighbouring pair would mean that an
    // object was readied twice.
    EXPECT_EQ(std::adjacent_find(readied.begin(), readied.end()), readied.end()) << "readied twice";
    // Since nothing was readied twice, equality also proves that each object was written exactly
    // once.
    EXPECT_EQ(readied, written);
    // Two empty lists would be equal too, so this makes sure that the recording objects were
    // really used.
    EXPECT_GT(written.size(), 25U);
}

} // namespace
} // namespace qv
