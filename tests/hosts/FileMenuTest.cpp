#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "support/TemporaryFolder.h"

#include <QString>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FileMenu, SwitchesToAFileOnlyWhenItCouldBeReadWhole) {
    const TemporaryFolder folder;
    MainWindow window;
    const Ref<QVEGraphManager> first = &window.manager();
    first->currentGraph()->newNode({0, 0}, {40, 40})->name(u"kept");
    ASSERT_EQ(first->save(folder.file("good.qvg")), QVFileResult::Ok);
    const std::string good = folder.read("good.qvg");

    const String bad = folder.write("bad.qvg", good.substr(0, good.size() / 2));
    EXPECT_FALSE(openDocument(window, QString::fromStdU16String(bad)));
    EXPECT_EQ(&window.manager(), first.get());
    EXPECT_EQ(first->currentGraph()->nodes().count(), 1);

    EXPECT_TRUE(openDocument(window, QString::fromStdU16String(folder.file("good.qvg"))));
    EXPECT_NE(&window.manager(), first.get());
    EXPECT_EQ(window.manager().currentGraph()->nodes().count(), 1);
    EXPECT_FALSE(window.manager().needsSaving());

    const String empty = folder.write("no-graph.qvg", "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n}\n");
    EXPECT_TRUE(openDocument(window, QString::fromStdU16String(empty)));
    EXPECT_TRUE(window.manager().currentGraph());
}

} // namespace
} // namespace qv
