// The programs themselves, as a user runs them: the example script through qvscript, and the committed reference
// against what qvreference prints.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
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
