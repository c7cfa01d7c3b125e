/*
 * Loads models in a line-based text format from temporary files and checks the graphs they
 * produce. One sample text serves the full read, and two other tests derive variants from it by
 * replacing a piece of it. The fixture's manager starts with one graph, which must still be there
 * after a refused load. Reading the layout style alone goes through a bare model file object,
 * without a manager.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/files/QVEModelFile.h"
#include "model/objects/EditorObjects.h"
#include "model/resources/QVEFontHolder.h"
#include "support/TemporaryFolder.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

#include <gtest/gtest.h>
#include <limits>

namespace qv {
namespace {

// Several entries are irregular: the colour has blanks before it and words after it, one font line
// is a number short, one face name is overlong, and the first node names a view that cannot be
// made. Keep "-16;0;0;0;700" and "// source" followed by "a" as they are: tests search for them,
// and replace throws if find returns npos.
constexpr std::string_view kModel = R"(// Graph
// name
Model
// layoutStyle
CIRCULAR
// Editor Digraph
passed over
Shown name
// Digraph Background Color
  65280 and the rest
// Begin Editor Fonts
-12;0;0;0;400;0;0;0;1;0;0;0;0;First
-12;0;0;0;400;0;0;0;1;0;0;0;Twelve numbers
-16;0;0;0;700;1;0;0;1;0;0;0;0;Third face, whose name is much too long to be kept whole
// Node
// name
a
// center
0 0
// size
40 30
// Editor Node
passed over
First node
NoSuchView
// Node
// name
b
// center
100 0
// size
40 30
// Edge
// name
e
// source
a
// target
b
// Label
// name
label
// center
50 10
// size
30 12
// Editor Label
class QVELabelView
FF
0
2
2
)";

class ModelFile : public ::testing::Test {
protected:
    TemporaryFolder folder;
    Ref<QVEFactory> factory = makeRef<QVEFactory>();
    Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
};

TEST_F(ModelFile, TakesTheLayoutStyleOnlyFromTheLineAfterTheWholeComment) {
    const std::pair<std::string_view, QVELayoutStyle> cases[] = {
        {"// layoutStyle\nCIRCULAR and more\n", QVELayoutStyle::Circular},
        {"// layoutStyle\nSYMMETRIC\n", QVELayoutStyle::Symmetric},
        {"// layoutStyle\nORTHOGONAL\n", QVELayoutStyle::Orthogonal},
        {"// layoutStyle\ncircular\n", QVELayoutStyle::None},
        {"// layoutStyle and more\nCIRCULAR\n", QVELayoutStyle::None},
        {"// layoutStyle\n", QVELayoutStyle::None},
    };
    // The style starts as Tree, which no case expects, so a result of None shows that the reader
    // wrote it and did not just leave the variable alone.
    for (const auto& [text, expected] : cases) {
        QVELayoutStyle style = QVELayoutStyle::Tree;
        EXPECT_EQ(factory->newModelFile()->readLayoutStyle(folder.write("style.qvm", text), style), QVFileResult::Ok);
        EXPECT_EQ(style, expected) << text;
    }
    QVELayoutStyle style = QVELayoutStyle::Tree;
    EXPECT_EQ(factory->newModelFile()->readLayoutStyle({}, style), QVFileResult::NoPath);
    EXPECT_EQ(factory->newModelFile()->readLayoutStyle(folder.file("missing"), style), QVFileResult::CannotOpen);
    // Tree has become None although both calls failed, so a caller cannot rely on its old value
    // after an error.
    EXPECT_EQ(style, QVELayoutStyle::None);
}

TEST_F(ModelFile, ReadsTheEditorsBlocks) {
    ASSERT_EQ(manager->loadModelFile(folder.write("model.qvm", kModel)), QVFileResult::Ok)
        << toUtf8(manager->lastFileError().reason);
    QVEGraph& graph = *manager->currentGraph();
    EXPECT_EQ(graph.layoutStyle(), QVELayoutStyle::Circular);
    EXPECT_EQ(graph.name(), u"Shown name");
    EXPECT_EQ(graph.graphView()->backgroundColor(), 65280U);

    QVENode& first = *editorPart(graph.nodes().first());
    // The name from the editor's block wins over the plain name "a". The second node has no such
    // block and keeps "b".
    EXPECT_EQ(first.name(), u"First node");
    ASSERT_TRUE(first.nodeView());
    EXPECT_EQ(first.nodeView()->descriptionString(), u"QVENodeView");
    EXPECT_EQ(editorPart(graph.nodes().last())->name(), u"b");

    // The second font line has twelve numbers, so the third font is the second of the table.
    const QVELabelView& label = *editorPart(graph.edges().first()->labels().first())->labelView();
    // The text FF is read as hexadecimal, unlike the graph's background colour, which is decimal.
    EXPECT_EQ(label.backgroundColor(), 0xFFU);
    EXPECT_EQ(label.borderWidth(), 2);
    ASSERT_TRUE(label.nameFont());
    // A LOGFONTW face name holds 32 characters with its terminator, so 31 are kept, here including
    // the trailing blank.
    EXPECT_EQ(label.nameFont()->logFont().faceName(), u"Third face, whose name is much ");
    EXPECT_EQ(label.nameFont()->logFont().lfWeight, 700);
}

TEST_F(ModelFile, SaturatesAFontsNumbersPastThirtyTwoBits) {
    std::string model(kModel);
    // Replaces the first five numbers of the font, so the field count stays valid. Height becomes
    // 2^32 and escapement -2^63; cutting either to its low 32 bits would give 0, which the limits
    // expected below rule out.
    model.replace(model.find("-16;0;0;0;700"), 13, "4294967296;0;-9223372036854775808;0;700");
    ASSERT_EQ(manager->loadModelFile(folder.write("model.qvm", model)), QVFileResult::Ok);
    const QVELabelView& label = *editorPart(manager->currentGraph()->edges().first()->labels().first())->labelView();
    ASSERT_TRUE(label.nameFont());
    EXPECT_EQ(label.nameFont()->logFont().lfHeight, std::numeric_limits<LONG>::max());
    EXPECT_EQ(label.nameFont()->logFont().lfEscapement, std::numeric_limits<LONG>::min());
}

TEST_F(ModelFile, ChangesNothingWhenTheFileIsRefused) {
    QVEGraph* const before = manager->currentGraph();
    std::string damaged(kModel);
    // The edge now names a source node "z" that does not exist. The error comes after the style,
    // the graph's name and both nodes, so a loader that changed the manager while reading would be
    // caught.
    damaged.replace(damaged.find("// source\na"), 11, "// source\nz");
    for (const String& path : {folder.write("damaged.qvm", damaged), folder.write("empty.qvm", ""), folder.file("x")}) {
        EXPECT_NE(manager->loadModelFile(path), QVFileResult::Ok);
        EXPECT_EQ(manager->currentGraph(), before);
        // A count of 1 shows that no half-read graph stays behind in the manager.
        EXPECT_EQ(manager->graphs().count(), 1);
        EXPECT_FALSE(manager->lastFileError().reason.empty());
    }
}

} // namespace
} // namespace qv
