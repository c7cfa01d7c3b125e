/*
 * Drives an in-place rename through a real Qt widget by sending it synthetic mouse and key events.
 * The fixture shows one named node, and a double click in the middle of the viewport makes the
 * click tool start the text edit tool, whose editor is a QTextEdit child of that viewport. Keys
 * then go straight to that child, and the tests read the outcome from the node's name and from the
 * tool that is current afterwards.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "qt/QVEGraphWidget.h"
#include "tools/QVETextEditTool.h"
#include "tools/QVEToolManager.h"
#include "tools/ViewToolFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextEdit>

namespace qv {
namespace {

/// A node renamed in place in the real widget, through Qt's own edit control.
struct TextEditInWidget : testing::Test {
    TextEditInWidget() {
        node.name(u"Old");
        widget.graphManager(manager);
        widget.resize(400, 300);
        widget.show();
        widget.activateWindow();
        QApplication::processEvents();
        widget.display().toolManager()->setCurrentTool(makeRef<ViewClickTool>());
    }

    void mouse(QEvent::Type type, Qt::MouseButtons buttons) {
        const QPoint point = widget.viewport()->rect().center();
        QMouseEvent event(type, point, widget.viewport()->mapToGlobal(point), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(widget.viewport(), &event);
    }
    void doubleClick() {
        mouse(QEvent::MouseButtonPress, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    static void key(QWidget& target, int key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent shortcut(QEvent::ShortcutOverride, key, modifiers, text);
        QApplication::sendEvent(&target, &shortcut);
        // Accepting the ShortcutOverride claims the key for the editor before any shortcut can
        // take it. The editor is expected to claim each key sent here except Left.
        EXPECT_EQ(shortcut.isAccepted(), key != Qt::Key_Left) << key;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &press);
    }
    QTextEdit* editor() const { return widget.viewport()->findChild<QTextEdit*>(); }

    // The manager has to be declared before the node, whose initializer asks it for the current
    // graph.
    Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVENode& node = *manager->currentGraph()->newNode({0, 0}, {120, 60});
    QVEGraphWidget widget;
};

TEST_F(TextEditInWidget, EnterRenamesAndTheWidgetGoesWithTheEdit) {
    doubleClick();
    QTextEdit* const edit = editor();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("Old"));

    // The old name is selected, so N replaces it. Left puts the caret before N, Shift+Return
    // breaks the line there, and the plain Return applies "\r\nN".
    key(*edit, Qt::Key_N, QStringLiteral("N"));
    key(*edit, Qt::Key_Left, {});
    key(*edit, Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    key(*edit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(node.name(), u"\r\nN");
    EXPECT_FALSE(dynamic_cast<QVETextEditTool*>(widget.display().toolManager()->pCurrentTool()));
    // The editor is deleted through a deferred event, so it has to be delivered before the search
    // for the child can come back empty.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor());
}

TEST_F(TextEditInWidget, EscapeKeepsTheName) {
    doubleClick();
    ASSERT_TRUE(editor());
    key(*editor(), Qt::Key_X, QStringLiteral("X"));
    key(*editor(), Qt::Key_Escape, {});
    EXPECT_EQ(node.name(), u"Old");
}

} // namespace
} // namespace qv
