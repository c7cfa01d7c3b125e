/*
 * Saves small documents to a temporary folder, opens them in a MainWindow and checks which
 * document the window then holds and what its property panel shows. Opening may replace the
 * window's graph manager, so the tests ask the window for it again after each switch. The helper
 * shownProperty lets pending events run before it reads the panel, which makes it the way to read
 * a value after a change.
 */
#include "commands/QVEClearAllCmd.h"
#include "model/objects/EditorObjects.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "qvedit/PropertyPanel.h"
#include "support/TemporaryFolder.h"
#include "views/QVENodeView.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QString>
#include <gtest/gtest.h>

namespace qv {
namespace {

/// What the property panel shows beside a name, once the window has caught up.
QString shownProperty(const MainWindow& window, const QString& name) {
    QCoreApplication::processEvents();
    const auto* const form = window.findChild<PropertyPanel*>()->findChild<QFormLayout*>();
    // Without a form layout the loop does not run and the result is an empty string, which fails a
    // comparison with an expected number.
    for (int row = 0; form && row < form->rowCount(); ++row) {
        const QLayoutItem* const label = form->itemAt(row, QFormLayout::LabelRole);
        const QLayoutItem* const field = form->itemAt(row, QFormLayout::FieldRole);
        // A row counts only if both its sides are labels; one with an input field beside the name
        // is passed over.
        const auto* const labelText = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
        const auto* const fieldText = field ? qobject_cast<QLabel*>(field->widget()) : nullptr;
        if (labelText && fieldText && labelText->text() == name)
            return fieldText->text();
    }
    return {};
}

TEST(FileMenu, SwitchesToAFileOnlyWhenItCouldBeReadWhole) {
    const TemporaryFolder folder;
    MainWindow window;
    // The Ref stays for the whole test, so the first document can still be compared with the
    // window's after the switch.
    const Ref<QVEGraphManager> first = &window.manager();
    first->currentGraph()->newNode({0, 0}, {40, 40})->name(u"kept");
    ASSERT_EQ(first->save(folder.file("good.qvg")), QVFileResult::Ok);
    const std::string good = folder.read("good.qvg");

    // Half of a valid file starts correctly and then breaks off, so the loader meets the fault
    // after it has begun to read.
    const String bad = folder.write("bad.qvg", good.substr(0, good.size() / 2));
    EXPECT_FALSE(openDocument(window, QString::fromStdU16String(bad)));
    EXPECT_EQ(&window.manager(), first.get());
    EXPECT_EQ(first->currentGraph()->nodes().count(), 1);

    EXPECT_TRUE(openDocument(window, QString::fromStdU16String(folder.file("good.qvg"))));
    EXPECT_NE(&window.manager(), first.get());
    EXPECT_EQ(window.manager().currentGraph()->nodes().count(), 1);
    EXPECT_FALSE(window.manager().needsSaving());
    // A file keeps no cues, and the loaded node gets the editor's.
    const QVEVisualCueList* const cues = editorPart(window.graph().nodes().first())->nodeView()->visualCues();
    ASSERT_TRUE(cues);
    EXPECT_EQ(cues->count(), 2);

    // This file is complete but holds no graph. Opening it succeeds, and the window must still
    // have a current graph afterwards.
    const String empty = folder.write("no-graph.qvg", "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n}\n");
    EXPECT_TRUE(openDocument(window, QString::fromStdU16String(empty)));
    EXPECT_TRUE(window.manager().currentGraph());
}

TEST(PropertyPanel, FollowsTheShownDocumentAndItsCommands) {
    const TemporaryFolder folder;
    MainWindow window;
    window.graph().newNode({0, 0}, {40, 40});
    window.graph().newNode({100, 0}, {40, 40});
    ASSERT_EQ(window.manager().save(folder.file("two.qvg")), QVFileResult::Ok);
    ASSERT_TRUE(openDocument(window, QString::fromStdU16String(folder.file("two.qvg"))));
    EXPECT_EQ(shownProperty(window, "Nodes"), "2");

    // The change goes through the manager as a command, not straight to the graph, since the test
    // is about the panel following commands.
    window.manager().execute(makeRef<QVEClearAllCmd>(&window.graph()).detach(), true);
    EXPECT_EQ(shownProperty(window, "Nodes"), "0");

    // A document that the window is given directly is shown once it is painted.
    const Ref<QVEGraphManager> other = window.factory().newGraphManager(QVELayoutStyle::None);
    other->currentGraph()->newNode({0, 0}, {40, 40});
    window.show();
    window.showDocument(*other);
    // repaint paints at once, but does nothing for a widget that is not visible, so the window is
    // shown first.
    window.graphWidget().viewport()->repaint();
    EXPECT_EQ(shownProperty(window, "Nodes"), "1");
}

} // namespace
} // namespace qv
