/*
 * Plays whole user sessions against a MainWindow: entries are triggered by their text, and mouse
 * and key events are sent to the viewport or to the editor widget in it. Tests state places in
 * world coordinates, and pixel turns them into viewport pixels through the display's current
 * transform. The helpers let Qt process events after a trigger or mouse event, so that the next
 * step meets the finished state. Results are read from the model, the tool manager and the window,
 * and graph and nodes ask the window afresh, which matters once another document has been opened.
 */
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "support/TemporaryFolder.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "tools/QVESelectTool.h"
#include "tools/QVEToolManager.h"
#include "views/QVEGraphView.h"
#include "views/QVENodeView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

/// The editor's window with an empty document, worked as a new user does: through the toolbar, the menus, and the
/// mouse and keys that Qt delivers to the graph widget.
class NewUser : public testing::Test {
protected:
    // Events are processed once after showing, so that the window has its size before the view is
    // centred, and again so that the view has settled before a test sends its first click. World
    // point (0, 0) is then the centre, and the tests place their nodes around it.
    NewUser() {
        window.showDocument(*window.factory().newGraphManager(QVELayoutStyle::None));
        window.resize(900, 700);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        window.display().zoomLevel(1);
        window.display().centerOn(0, 0);
        QApplication::processEvents();
    }

    /// Triggers the toolbar button or menu entry of that text.
    void choose(const QString& text) {
        // Disabled entries are passed over, so a choice that the user could not make is reported
        // as missing. The ampersand is part of the text: "&Paste" and "Pa&ste" are two different
        // entries. ADD_FAILURE marks the test as failed but lets it run on.
        for (QAction* const action : window.findChildren<QAction*>()) {
            if (action->text() == text && action->isEnabled()) {
                action->trigger();
                QApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    QWidget& viewport() const { return *window.graphWidget().viewport(); }
    QPoint pixel(QVPoint world) const {
        // Worked out anew for each event, so a scroll or zoom between two events is taken into
        // account.
        const POINT device = window.display().transform().devicePoint(world);
        return {device.x, device.y};
    }
    void mouse(QEvent::Type type, QVPoint world, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint point = pixel(world);
        // The real pointer is moved as well, so that code asking QCursor for the position gets the
        // same place as code reading the event.
        QCursor::setPos(viewport().mapToGlobal(point));
        QMouseEvent event(type, point, viewport().mapToGlobal(point), button, buttons, {});
        QApplication::sendEvent(&viewport(), &event);
        QApplication::processEvents();
    }
    void click(QVPoint at) {
        // The third argument is the button that caused the event, the fourth the buttons held down
        // after it. That is why a release names the left button but holds none, and a move names
        // none but holds the left one.
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void doubleClick(QVPoint at) {
        // Qt reports a double click as press, release, double click, release: the second press is
        // replaced, not followed, by the double click event.
        click(at);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QVPoint from, QVPoint to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The pointer stops halfway before it reaches the end, as in a real drag. From (0, 0) to
        // (150, -100) the first move goes to (75, -50).
        mouse(QEvent::MouseMove, QVRect::spanning(from, to).center(), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    static void type(QWidget& target, int key, const QString& text) {
        // Qt sends ShortcutOverride ahead of a key press, so that the focused widget can claim the
        // key before it is taken as a shortcut. Both events are sent here in that order.
        QKeyEvent shortcut(QEvent::ShortcutOverride, key, {}, text);
        QApplication::sendEvent(&target, &shortcut);
        QKeyEvent press(QEvent::KeyPress, key, {}, text);
        QApplication::sendEvent(&target, &press);
    }

    QVEGraph& graph() const { return window.graph(); }
    std::vector<QVENode*> nodes() const {
        std::vector<QVENode*> all;
        for (QVDNode* node : graph().nodes().as<QVDNode>())
            all.push_back(editorPart(node));
        return all;
    }
    long selectedNodes() const {
        long count = 0;
        for (QVENode* node : nodes())
            count += node->isSelected() ? 1 : 0;
        return count;
    }
    bool selectToolIsBack() const {
        // Two conditions must hold: the current tool is a select tool, and no tool has kept the
        // mouse captured after the gesture.
        QVEToolManager& tools = *window.display().toolManager();
        return dynamic_cast<QVESelectTool*>(tools.pCurrentTool()) && !tools.hasCapture();
    }

    /// The user answers the next question with that button.
    static void willAnswer(QMessageBox::StandardButton answer) {
        // Call this before the action that asks. The message box holds up that action in an event
        // loop of its own, where the timer fires and clicks the button. One call answers one
        // question; if no message box is open when the timer fires, nothing is clicked.
        QTimer::singleShot(0, [answer] {
            if (auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(answer)->click();
        });
    }

    MainWindow window;
};

TEST_F(NewUser, DrawsConnectsEditsArrangesSavesAndReopensADiagram) {
    // Three nodes, and two edges between them.
    choose("Add &Node");
    // The tool is chosen once for three clicks, so it has to stay active after placing a node. The
    // edge tool below is likewise used for two drags.
    for (const QVPoint at : {QVPoint{-150, 0}, QVPoint{0, 0}, QVPoint{150, -100}})
        click(at);
    ASSERT_EQ(graph().nodes().count(), 3);
    // Kept in the order that nodes gives, which the steps below take as the order of the clicks:
    // placed[0] is the leftmost node, placed[2] the one clicked at (150, -100).
    const std::vector<QVENode*> placed = nodes();
    choose("Add &Edge");
    drag({-150, 0}, {0, 0});
    drag({0, 0}, {150, -100});
    ASSERT_EQ(graph().edges().count(), 2);
    std::vector<QVDEdge*> edges;
    for (QVDEdge* each : graph().edges().as<QVDEdge>())
        edges.push_back(each);
    // The order of the edges is not relied on. The edge that starts at the first node is called
    // first, and the other one second.
    QVDEdge& first = *(edges[0]->sourceNode() == placed[0] ? edges[0] : edges[1]);
    QVDEdge& second = *(&first == edges[0] ? edges[1] : edges[0]);

    // With the select tool: a bend in the second edge, and the first taken to the third node.
    choose("&Select");
    // The point (75, -50) lies halfway between the ends of the second drag above, so the edge is
    // pulled at its middle and gains a bend there.
    drag({75, -50}, {40, -120});
    EXPECT_EQ(second.bends().size(), 1U);
    click({-75, -25});
    // The edge is grabbed at the target point that it reports itself, not at the centre of the
    // node it leads to.
    drag(first.targetPoint(), placed[2]->center());
    EXPECT_EQ(first.targetNode(), placed[2]);
    EXPECT_TRUE(selectToolIsBack());

    // A name typed in place, and a corner pulled outward.
    doubleClick(placed[0]->center());
    // The editor for typing in place is a child of the viewport and is looked up after the double
    // click has opened it.
    QTextEdit* const edit = viewport().findChild<QTextEdit*>();
    ASSERT_TRUE(edit);
    for (const char* letter : {"O", "k"})
        type(*edit, Qt::Key_A, QString::fromLatin1(letter));
    type(*edit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(placed[0]->name(), u"Ok");
    // processEvents leaves objects given to deleteLater for the event loop, and the test runs
    // none. Sending these events by hand deletes them now, so that a closed editor does not linger
    // over the graph when the next click comes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(placed[1]->center());
    // A copy, taken before the drag, to compare the new width with. World y grows upward, so
    // adding to top moves away from the box.
    const QVRect box = placed[1]->box();
    // The handle sits just outside the corner.
    drag({box.right + 3, box.top + 3}, {box.right + 30, box.top + 30});
    EXPECT_GT(placed[1]->box().width(), box.width());
    EXPECT_TRUE(selectToolIsBack());

    // A band around everything selects it, and a copy is pasted. The layout sorts them out, and then all of it is
    // folded into one node.
    drag({-300, 200}, {300, -200});
    EXPECT_EQ(selectedNodes(), 3);
    choose("&Copy");
    choose("&Paste");
    ASSERT_EQ(graph().nodes().count(), 6);
    choose("&Hierarchical");
    EXPECT_EQ(findInconsistency(window.manager()), "");
    // Folding works on the selection, so all six nodes, three drawn and three pasted, must still
    // be selected after the layout for a single node to remain.
    EXPECT_EQ(selectedNodes(), 6);
    choose("&Fold");
    ASSERT_EQ(graph().nodes().count(), 1);
    EXPECT_TRUE(selectToolIsBack());

    // What is saved comes back, and unfolds again.
    const TemporaryFolder folder;
    const String file = folder.file("diagram.qvg");
    ASSERT_EQ(window.manager().save(file), QVFileResult::Ok);
    // The window now holds another document. The pointers in placed, edges and first or second
    // belong to the earlier one, so the steps below fetch their nodes again.
    ASSERT_TRUE(openDocument(window, QString::fromStdU16String(file)));
    ASSERT_EQ(graph().nodes().count(), 1);
    // Brings the folded node into view, since the click below has to land inside the viewport.
    window.display().centerOn(0, 0);
    QApplication::processEvents();
    click(nodes().front()->center());
    choose("U&nfold");
    EXPECT_EQ(graph().nodes().count(), 6);
    // Two edges were drawn and two came with the pasted copy. The name "Ok" is found twice below
    // for the same reason.
    EXPECT_EQ(graph().edges().count(), 4);
    const std::vector<QVENode*> reopened = nodes();
    EXPECT_EQ(std::count_if(reopened.begin(), reopened.end(), [](QVENode* node) { return node->name() == u"Ok"; }), 2);
    EXPECT_EQ(findInconsistency(window.manager()), "");
}

TEST_F(NewUser, IsAskedBeforeClearAllAndSeesUnsavedChangesInTheTitle) {
    // Qt keeps the placeholder [*] in the title text and shows a mark in its place while the
    // window is modified, so the text is the same in both states.
    EXPECT_TRUE(window.windowTitle().contains("[*]"));
    EXPECT_FALSE(window.isWindowModified());
    choose("&Insert Node");
    ASSERT_EQ(graph().nodes().count(), 1);
    EXPECT_TRUE(window.isWindowModified());

    // The answer is arranged anew before each "Clear All", as one call serves for one question.
    // After No the node must still be there, and after Yes it is gone.
    willAnswer(QMessageBox::No);
    choose("C&lear All");
    EXPECT_EQ(graph().nodes().count(), 1);
    willAnswer(QMessageBox::Yes);
    choose("C&lear All");
    EXPECT_EQ(graph().nodes().count(), 0);

    // Saved and opened again, the document is as its file; a change marks it again, and saving clears the mark.
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "cleared.qvg").string();
    ASSERT_EQ(window.manager().save(fromUtf8(file)), QVFileResult::Ok);
    ASSERT_TRUE(openDocument(window, QString::fromStdString(file)));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_TRUE(window.windowTitle().startsWith("cleared.qvg[*]"));
    choose("&Insert Node");
    EXPECT_TRUE(window.isWindowModified());
    choose("&Save");
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(NewUser, PastesWithThePasteToolWhatTheEditMenuCopied) {
    QVENode& node = *graph().newNode({0, 0}, {60, 40});
    click(node.center());
    choose("&Copy");
    // This is the paste tool, not the menu's "&Paste". It places the copy where the next click
    // falls, so the nodes are counted after the click.
    choose("Pa&ste");
    click({200, 0});
    EXPECT_EQ(graph().nodes().count(), 2);
    EXPECT_TRUE(selectToolIsBack());
}

TEST_F(NewUser, EditsAndJoinsWhatIsSelectedInsideAnExpandedNode) {
    QVENode& group = *graph().newNode({0, 0}, {300, 200});
    QVEGraph& inner = *group.createAssociatedGraph(QVELayoutStyle::None);
    QVENode& first = *inner.newNode({-60, 0}, {60, 40});
    QVENode& second = *inner.newNode({60, 0}, {60, 40});
    first.name(u"first");
    group.expand(&inner);
    QApplication::processEvents();

    // The property panel shows the inner node, and its name, once edited there, is drawn at once.
    click(first.center());
    ASSERT_TRUE(first.isSelected());
    QApplication::processEvents();
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    // The field is recognised by its content, so the name must have been set before the node was
    // selected, and no earlier field may show the same text.
    const auto name =
        std::find_if(fields.begin(), fields.end(), [](QLineEdit* field) { return field->text() == "first"; });
    ASSERT_NE(name, fields.end());
    (*name)->setText("renamed");
    // setText does not emit editingFinished, which otherwise follows Return or a loss of focus, so
    // the signal is emitted by hand.
    Q_EMIT(*name)->editingFinished();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(first.name(), u"renamed");
    // The first picture is what the window shows after the edit, the second comes after everything
    // was marked for redrawing. A difference would mean that the edit had left something stale on
    // the screen.
    const QImage shown = viewport().grab().toImage();
    window.display().invalidateAll();
    EXPECT_EQ(shown, viewport().grab().toImage());

    // The Edit menu joins the two inner nodes.
    window.manager().select(&second, true);
    choose("&Join Selected Nodes");
    EXPECT_EQ(inner.edges().count(), 1);
}

TEST_F(NewUser, IsOfferedSnapToGridOnlyWhileTheGridShows) {
    QVENode& node = *graph().newNode({13, 7}, {40, 40});
    QMenu* edit = nullptr;
    for (QAction* const entry : window.menuBar()->actions())
        edit = entry->text() == "&Edit" ? entry->menu() : edit;
    ASSERT_TRUE(edit);
    const QList<QAction*> entries = edit->actions();
    QAction* const snap =
        *std::find_if(entries.begin(), entries.end(), [](QAction* entry) { return entry->text() == "&Snap to Grid"; });
    // The menu is not really opened, so the signal that precedes its opening is emitted by hand.
    // It is emitted again after the grid is switched on, since the state of the entry is read
    // after each.
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(snap->isEnabled());

    choose("&Grid");
    Q_EMIT edit->aboutToShow();
    ASSERT_TRUE(snap->isEnabled());
    choose("&Snap to Grid");
    const LONG grid = graph().graphView()->gridSize();
    // The remainder is 0 for multiples on both sides of the origin, so negative coordinates need
    // no special case.
    EXPECT_EQ(node.box().left % grid, 0);
    EXPECT_EQ(node.box().top % grid, 0);
}

TEST_F(NewUser, IsToldWhereTheRectangleThatTheyDrewLies) {
    choose("&Draw Rectangle");
    drag({-50, 40}, {60, -30});
    const QString message = window.statusBar()->currentMessage();
    // The drag passes through whole pixels, which may shift the last digit. The check stops at the
    // first one, so -50 and -51 both pass.
    EXPECT_TRUE(message.startsWith("A rectangle from -5")) << message.toStdString();
    EXPECT_TRUE(message.contains("to 6")) << message.toStdString();
}

} // namespace
} // namespace qv
