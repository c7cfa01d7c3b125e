/*
 * Checks the reader of the plain text model format, both from a string and from a file on disk. A
 * heading line opens an object or names an attribute, and the lines after it hold the value.
 * Reading fills the graph of a Drawing, and the tests then inspect that graph, or the result code
 * and the error reason when the text is refused. Each text gets a Drawing of its own, so nothing
 * carries over from one case to the next.
 */
#include "support/Printers.h"
#include "support/TemporaryFolder.h"
#include "toolkit/graph/DrawingFixture.h"
#include "toolkit/graph/QVModelFile.h"

namespace qv {
namespace {

// A label belongs to the object opened last before it: the first to the graph, the next to the
// node, the last to the edge. Edges refer to nodes by name, and bends take one point a line. The
// extra blanks around and between the numbers of the second centre are there on purpose and must
// not matter.
constexpr std::string_view kModel = "// Graph\n"
                                    "// name\n"
                                    "flow\n"
                                    "// Label\n"
                                    "// name\n"
                                    "title\n"
                                    "// Node\n"
                                    "// name\n"
                                    "start\n"
                                    "// center\n"
                                    "0 0\n"
                                    "// size\n"
                                    "60 40\n"
                                    "// Label\n"
                                    "// name\n"
                                    "begins here\n"
                                    "// size\n"
                                    "30 10\n"
                                    "// Node\n"
                                    "// name\n"
                                    "end\n"
                                    "// center\n"
                                    " 200   -100 \n"
                                    "// Edge\n"
                                    "// name\n"
                                    "goes\n"
                                    "// source\n"
                                    "start\n"
                                    "// target\n"
                                    "end\n"
                                    "// bends\n"
                                    "100 0\n"
                                    "100 -100\n"
                                    "// Label\n"
                                    "// name\n"
                                    "on the way\n";

TEST(ModelFile, ReadsAGraphOfNodesEdgesAndLabels) {
    Drawing drawing;
    QVModelFile file;
    // The reason goes into the failure message, since the result code alone does not tell which
    // line was refused.
    ASSERT_EQ(file.readText(std::string(kModel), *drawing.graph), QVFileResult::Ok) << toUtf8(file.error().reason);
    QVDGraph& graph = *drawing.graph;
    EXPECT_EQ(graph.name(), u"flow");
    ASSERT_EQ(graph.nodes().count(), 2);
    const QVDNode* const start = graph.nodes().first();
    const QVDNode* const end = graph.nodes().last();
    EXPECT_EQ(start->name(), u"start");
    EXPECT_EQ(start->size(), (QVTuple{60, 40}));
    EXPECT_EQ(end->center(), (QVPoint{200, -100}));
    EXPECT_EQ(start->labels().first()->name(), u"begins here");
    EXPECT_EQ(start->labels().first()->size(), (QVTuple{30, 10}));
    EXPECT_EQ(graph.labels().first()->name(), u"title");

    ASSERT_EQ(graph.edges().count(), 1);
    const QVDEdge* const edge = graph.edges().first();
    EXPECT_EQ(edge->name(), u"goes");
    EXPECT_EQ(edge->sourceNode(), start);
    EXPECT_EQ(edge->targetNode(), end);
    // The bends keep the order of their lines, which is the order from source to target.
    EXPECT_EQ(std::vector(edge->bends().begin(), edge->bends().end()), (std::vector<QVPoint>{{100, 0}, {100, -100}}));
    EXPECT_EQ(edge->labels().first()->name(), u"on the way");
    EXPECT_EQ(drawing.fault(), "");
}

TEST(ModelFile, RefusesWhatItCannotRead) {
    // Empty text counts as a file that cannot be opened, not as a malformed one. The others fail
    // in turn on an unknown first heading, two nodes of one name, a coordinate that is no number,
    // an edge to a node that does not exist, and an edge without a target.
    const std::pair<std::string, QVFileResult> cases[] = {
        {"", QVFileResult::CannotOpen},
        {"// Digraph\n", QVFileResult::Malformed},
        {"// Graph\n// Node\n// name\na\n// Node\n// name\na\n", QVFileResult::Malformed},
        {"// Graph\n// Node\n// center\n1 two\n", QVFileResult::Malformed},
        {"// Graph\n// Node\n// name\na\n// Edge\n// source\na\n// target\nb\n", QVFileResult::Malformed},
        {"// Graph\n// Node\n// name\na\n// Edge\n// source\na\n", QVFileResult::Malformed},
    };
    for (const auto& [text, result] : cases) {
        SCOPED_TRACE(text);
        Drawing drawing;
        QVModelFile file;
        EXPECT_EQ(file.readText(text, *drawing.graph), result);
        EXPECT_FALSE(file.error().reason.empty());
        // A refusal can come after some objects have been read, as with the edge cases, and the
        // graph must be consistent even then.
        EXPECT_EQ(drawing.fault(), "");
    }
}

TEST(ModelFile, FindsTheFileWithOrWithoutItsExtension) {
    // The extension is added only to a name that has none; another extension is left as it is.
    EXPECT_EQ(QVModelFile::deriveName(u"/models/flow"), u"/models/flow.qvm");
    EXPECT_EQ(QVModelFile::deriveName(u"/models/flow.txt"), u"/models/flow.txt");

    const TemporaryFolder folder;
    folder.write("flow.qvm", "// Graph\n// Node\n// name\nonly\n");
    Drawing drawing;
    QVModelFile file;
    // The folder holds only flow.qvm, so this read works just when the name is completed before
    // the file is opened.
    EXPECT_EQ(file.read(folder.file("flow"), *drawing.graph), QVFileResult::Ok);
    EXPECT_EQ(drawing.graph->nodes().count(), 1);
    // An empty path is told apart from a path that leads to no file.
    EXPECT_EQ(file.read(u"", *drawing.graph), QVFileResult::NoPath);
    EXPECT_EQ(file.read(folder.file("missing"), *drawing.graph), QVFileResult::CannotOpen);
}

} // namespace
} // namespace qv
