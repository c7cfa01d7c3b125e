// The programs themselves, as a user runs them: the example script through qvscript, and the committed reference
// against what qvreference prints.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "platform/Dib.h"
#include "support/LuaCommands.h"
#include "support/Programs.h"
#include "support/TemporaryFolder.h"
#include "views/QVENodeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace qv {
namespace {

/// Runs one of our programs, with what it prints on both streams.
ProgramRun run(const std::string& program, const std::vector<std::string>& arguments) {
    return runProgram(program, arguments, true);
}

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

QVENode* nodeNamed(QVEGraph& graph, StringView name) {
    for (QVDNode* node : graph.nodes()) {
        if (node->name() == name)
            return dynamic_cast<QVENode*>(node);
    }
    return nullptr;
}

TEST(ExampleScript, BuildsSavesAndExportsANestedDiagram) {
    const TemporaryFolder folder;
    const std::string diagram = toUtf8(folder.file("diagram.qvg"));
    const std::string picture = toUtf8(folder.file("diagram.bmp"));
    const ProgramRun script = run(QV_QVSCRIPT, {QV_EXAMPLE_SCRIPTS "/diagram.lua", diagram, picture});
    ASSERT_EQ(script.status, 0) << script.output;
    EXPECT_THAT(script.output, testing::HasSubstr("3 nodes, 2 edges"));

    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    ASSERT_EQ(manager->load(fromUtf8(diagram)), QVFileResult::Ok);
    QVEGraph& graph = *manager->currentGraph();
    EXPECT_EQ(graph.nodes().count(), 3);
    EXPECT_EQ(graph.edges().count(), 2);
    QVENode* const billing = nodeNamed(graph, u"billing");
    auto* const steps = billing ? billing->associatedGraph() : nullptr;
    ASSERT_TRUE(steps);
    // Two of the three steps went into the folder.
    EXPECT_TRUE(nodeNamed(*steps, u"invoice"));
    EXPECT_TRUE(nodeNamed(*steps, u"settlement"));
    EXPECT_FALSE(nodeNamed(*steps, u"payment"));
    EXPECT_EQ(billing->nodeView()->backgroundColor(), 0xFFC080U);

    const std::string bitmap = contentsOf(picture);
    ASSERT_GT(bitmap.size(), 54U);
    EXPECT_EQ(bitmap.substr(0, 2), "BM");
    std::uint32_t declaredSize = 0;
    std::memcpy(&declaredSize, bitmap.data() + 2, sizeof declaredSize);
    EXPECT_EQ(declaredSize, bitmap.size());
}

/// The picture in a bitmap file with 24 or 32 bits per pixel; empty for anything else.
CBitmap pictureIn(const std::string& path) {
    constexpr std::size_t fileHeaderSize = 14;
    constexpr std::size_t bitsOffsetAt = 10;
    const std::string file = contentsOf(path);
    std::uint32_t bitsOffset = 0;
    if (file.size() < fileHeaderSize)
        return {};
    std::memcpy(&bitsOffset, file.data() + bitsOffsetAt, sizeof bitsOffset);
    if (bitsOffset < fileHeaderSize || bitsOffset > file.size())
        return {};
    const std::string_view contents(file);
    return decodeDib(contents.substr(fileHeaderSize, bitsOffset - fileHeaderSize), contents.substr(bitsOffset));
}

/// How many channels of pixels differ by more than `tolerance`.
int differingChannels(const CBitmap& a, const CBitmap& b, int tolerance) {
    constexpr unsigned channelMask = 0xFF;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (unsigned shift : {0U, 8U, 16U}) {
                const int one = static_cast<int>((a.colorAt(x, y) >> shift) & channelMask);
                const int other = static_cast<int>((b.colorAt(x, y) >> shift) & channelMask);
                count += std::abs(one - other) > tolerance;
            }
        }
    }
    return count;
}

/// Names in several fonts, saved and exported by the script host.
constexpr const char* kNamesInFonts = R"lua(
local diagramFile, pictureFile = ...
local graph = graphManager.currentGraph
local function addNode(x, y, name, face, size, bold, italic, underline, strike)
    local node = run("QVAddNodeCmd", graph, x, y, false).createdNode
    node.name = name
    local font = node.view.nameFont
    font.Name, font.Size, font.Bold, font.Italic = face, size, bold, italic
    font.Underline, font.Strikethrough = underline, strike
    node.view:setNameFont(font, factory)
    return node
end
local times = addNode(0, 0, "Times", "Times New Roman", 14, true, false, false, false)
local big = addNode(220, 0, "Big", "Arial", 20, false, true, true, false)
run("QVAddEdgeCmd", times, big, nil, nil, false)
addNode(0, 200, "Tahoma", "Tahoma", 8, false, false, false, true)
addNode(220, 200, "Ωμέγα Жж (gjy)", "Arial", 11, false, false, false, false)
addNode(440, 100, "Long enough to break", "Liberation Sans", 10, true, true, false, false)
assert(graphManager:save(diagramFile) == 0)
assert(host.saveAsBitmap(pictureFile) == 0)
)lua";

// Without Qt the script host measures and draws names with the fonts that the editor uses, so its picture is the
// editor's but for the rounding of a few grey edges.
TEST(ExampleScript, ExportsTheNamesAsTheEditorDoes) {
    const TemporaryFolder folder;
    const std::string script = toUtf8(folder.write("fonts.lua", std::string(kLuaRunCommand) + kNamesInFonts));
    const std::string diagram = toUtf8(folder.file("fonts.qvg"));
    const std::string scripted = toUtf8(folder.file("scripted.bmp"));
    const std::string edited = toUtf8(folder.file("edited.bmp"));
    const ProgramRun scriptRun = run(QV_QVSCRIPT, {script, diagram, scripted});
    ASSERT_EQ(scriptRun.status, 0) << scriptRun.output;
    const ProgramRun editorRun =
        runProgram("env", {"QT_QPA_PLATFORM=offscreen", QV_QVEDIT, "--export", edited, diagram}, true);
    ASSERT_EQ(editorRun.status, 0) << editorRun.output;

    const CBitmap fromScript = pictureIn(scripted);
    const CBitmap fromEditor = pictureIn(edited);
    ASSERT_FALSE(fromEditor.isEmpty());
    ASSERT_EQ(fromScript.width(), fromEditor.width());
    ASSERT_EQ(fromScript.height(), fromEditor.height());
    constexpr int edgeRounding = 8;
    EXPECT_EQ(differingChannels(fromScript, fromEditor, edgeRounding), 0);
}

TEST(ExampleScript, AnUncaughtErrorPrintsItsLineAndFails) {
    const TemporaryFolder folder;
    const std::string script = toUtf8(folder.write("broken.lua", "local graph = graphManager.currentGraph\n"
                                                                 "graph:newNode()\n"));
    const ProgramRun result = run(QV_QVSCRIPT, {script});
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.output, testing::HasSubstr("broken.lua:2: "));
    EXPECT_EQ(run(QV_QVSCRIPT, {}).status, 2);
}

TEST(AutomationReference, TheCommittedFileIsWhatQvreferencePrints) {
    const ProgramRun reference = run(QV_QVREFERENCE, {});
    ASSERT_EQ(reference.status, 0);
    EXPECT_TRUE(reference.output == contentsOf(QV_AUTOMATION_REFERENCE))
        << "Out of date: build the target automation_reference and commit docs/automation-reference.md.";
}

} // namespace
} // namespace qv
