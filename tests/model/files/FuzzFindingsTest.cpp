/*
 * Loads small graph files, each built to strain one part of the reader, and checks that a load
 * gives the expected answer and leaves the manager consistent even when refused. What loads is
 * saved, loaded again and saved once more, and both saved texts must agree. A new input needs only
 * a row in the table.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "support/TemporaryFolder.h"
#include "toolkit/graph/QVConsistencyCheck.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

/// Files that the fuzzers once found trouble with, and what becomes of loading each.
struct Finding {
    const char* name;
    std::string_view text;
    bool loads;
};

// The last two rows stand on either side of a limit, since origins add up along the nesting:
// 2000000000 + 147483648 is 2147483648, one more than 32 signed bits hold, while 147483647 gives
// exactly the largest value.
constexpr Finding kFindings[] = {
    {"a document without a graph, whose print options name an object that never comes",
     "QVOML 1\ngraphmanager #1 {\n\tPrintingOptions {\n\t\tprintHelper #2 {\n\t\t\tprintingGraph: #7\n\t\t}\n\t}\n"
     "\tformatVersion: 1\n}\n",
     true},
    {"a node whose box touches the top of the world",
     "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n\tgraph #2 {\n\t\tnode #3 {\n\t\t\tcenter: \"0,2147483636\"\n"
     "\t\t\tsize: \"40,25\"\n\t\t}\n\t}\n}\n",
     true},
    {"graphs inside each other whose origins add up past the end of the coordinates",
     "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n\tgraph #2 {\n\t\tnode #3 {\n\t\t\tchildGraph: #4\n\t\t}\n\t}\n"
     "\tgraph #4 {\n\t\torigin: \"2000000000,0\"\n\t\tnode #5 {\n\t\t\tchildGraph: #6\n\t\t}\n\t}\n"
     "\tgraph #6 {\n\t\torigin: \"147483648,0\"\n\t}\n}\n",
     false},
    {"the same, up to the end",
     "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n\tgraph #2 {\n\t\tnode #3 {\n\t\t\tchildGraph: #4\n\t\t}\n\t}\n"
     "\tgraph #4 {\n\t\torigin: \"2000000000,0\"\n\t\tnode #5 {\n\t\t\tchildGraph: #6\n\t\t}\n\t}\n"
     "\tgraph #6 {\n\t\torigin: \"147483647,0\"\n\t}\n}\n",
     true},
};

TEST(FuzzFindings, LoadConsistentlyOrAreRefused) {
    const TemporaryFolder folder;
    for (const Finding& finding : kFindings) {
        const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
        const QVFileResult result = manager->load(folder.write("finding.qvg", finding.text), false);
        EXPECT_EQ(result == QVFileResult::Ok, finding.loads) << finding.name;
        // Also holds for refused files: a failed load must not leave half-linked objects behind.
        EXPECT_EQ(findInconsistency(*manager), "") << finding.name;
        EXPECT_EQ(manager->currentGraph() != nullptr, !manager->graphs().isEmpty()) << finding.name;
        if (result != QVFileResult::Ok)
            continue;
        // The two saves are compared with each other and not with the finding, whose handwritten
        // text need not have the layout that a save produces.
        ASSERT_EQ(manager->save(folder.file("saved.qvg")), QVFileResult::Ok) << finding.name;
        const Ref<QVEGraphManager> again = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
        EXPECT_EQ(again->load(folder.file("saved.qvg"), false), QVFileResult::Ok) << finding.name;
        ASSERT_EQ(again->save(folder.file("again.qvg")), QVFileResult::Ok) << finding.name;
        EXPECT_EQ(folder.read("again.qvg"), folder.read("saved.qvg")) << finding.name;
    }
}

} // namespace
} // namespace qv
