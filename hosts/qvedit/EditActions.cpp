#include "commands/BuiltInCommands.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "views/QVEGraphView.h"

#include <QMenuBar>
#include <QMessageBox>

#include <algorithm>

namespace qv {
namespace {

/// The middle of what the window shows.
QVPoint viewCenter(const MainWindow& window) {
    const QVDTuple center = window.display().viewCenter();
    return {truncateToLong(center.x), truncateToLong(center.y)};
}

/// The selected node that came first, also in a nested graph, or null.
QVENode* firstSelectedNode(const MainWindow& window) {
    return editorPart(window.selection().nodes.first());
}

/// What a new label goes onto: the first selected node, or else the graph.
QVEObject* labelOwner(const MainWindow& window) {
    QVENode* const node = firstSelectedNode(window);
    return node ? static_cast<QVEObject*>(node) : &window.graph();
}

/// Joins the first two selected nodes, from the first to the second, in whichever graphs they lie.
void joinSelectedNodes(MainWindow& window) {
    const QVDNodeDList nodes = window.selection().nodes;
    if (nodes.count() >= 2)
        window.run<QVEAddEdgeCmd>(editorPart(nodes.at(1)), editorPart(nodes.at(2)), nullptr, nullptr, true);
}

/// The entries that change the structure of the selection.
void addStructureActions(QMenu& menu, MainWindow& window) {
    menu.addAction(QObject::tr("&Insert Node"), Qt::Key_Insert,
                   [&window] { window.run<QVEAddNodeCmd>(viewCenter(window), &window.graph(), true); });
    menu.addAction(QObject::tr("Add La&bel"),
                   [&window] { window.run<QVEAddLabelCmd>(labelOwner(window), StringView(u"Label"), true); });
    menu.addAction(QObject::tr("&Join Selected Nodes"), Qt::CTRL | Qt::Key_J, [&window] { joinSelectedNodes(window); });
    menu.addAction(QObject::tr("Add Nested &Graph"), [&window] {
        if (QVENode* const node = firstSelectedNode(window))
            window.run<QVEAddChildGraphCmd>(node, QVELayoutStyle::None);
    });
    menu.addAction(QObject::tr("Remove Nested G&raph"), [&window] {
        if (QVENode* const node = firstSelectedNode(window))
            window.run<QVEDeleteChildGraphCmd>(node);
    });
    menu.addSeparator();
    menu.addAction(QObject::tr("C&ollapse"),
                   [&window] { window.run<QVECollapseCmd>(&window.graph(), true, false, false, true); });
    menu.addAction(QObject::tr("E&xpand"),
                   [&window] { window.run<QVEExpandCmd>(&window.graph(), true, false, false, false); });
    menu.addAction(QObject::tr("&Fold"), [&window] { window.run<QVEFoldCmd>(&window.graph()); });
    menu.addAction(QObject::tr("U&nfold"),
                   [&window] { window.run<QVEUnfoldCmd>(&window.graph(), true, false, true, false); });
    menu.addAction(QObject::tr("&Hide"), [&window] { window.run<QVEHideCmd>(&window.graph(), false, false); });
    menu.addAction(QObject::tr("Unh&ide All"),
                   [&window] { window.run<QVEUnhideCmd>(&window.graph(), false, true, false); });
}

/// Moves the selection by whole grid steps, or by single units without a grid.
void addNudgeActions(QMenu& menu, MainWindow& window) {
    const struct {
        const char* text;
        QKeyCombination key;
        QVPoint steps;
    } nudges[] = {
        {"Nudge &Left", Qt::CTRL | Qt::Key_Left, {-1, 0}},
        {"Nudge &Right", Qt::CTRL | Qt::Key_Right, {1, 0}},
        {"Nudge &Up", Qt::CTRL | Qt::Key_Up, {0, 1}},
        {"Nudge Do&wn", Qt::CTRL | Qt::Key_Down, {0, -1}},
    };
    QMenu& nudge = *menu.addMenu(QObject::tr("Nud&ge"));
    for (const auto& entry : nudges)
        nudge.addAction(QObject::tr(entry.text), entry.key, [&window, steps = entry.steps] {
            window.run<QVEMoveSelectedCmd>(&window.graph(), steps, &window.display(), true);
        });
}

/// Whether a graph of the document shows its grid, which is what objects snap to.
bool showsGrid(const MainWindow& window) {
    const QVDGraphDList& graphs = window.manager().graphs();
    return std::any_of(graphs.begin(), graphs.end(), [](const QVDGraph* graph) {
        const QVEGraph* const shown = editorPart(graph);
        return shown && shown->graphView() && shown->graphView()->showGrid();
    });
}

/// Offered only while there is a grid to snap to.
void addSnapAction(QMenu& menu, MainWindow& window) {
    QAction* const snap = menu.addAction(QObject::tr("&Snap to Grid"),
                                         [&window] { window.run<QVESnapToGridCmd>(&window.graph(), true); });
    QObject::connect(&menu, &QMenu::aboutToShow, snap, [snap, &window] { snap->setEnabled(showsGrid(window)); });
}

/// The built-in commands cannot be undone, so the user confirms first.
void clearAll(MainWindow& window) {
    const auto answer = QMessageBox::question(&window, QObject::tr("Clear All"),
                                              QObject::tr("Remove everything from the diagram? This cannot be undone."),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        window.run<QVEClearAllCmd>(&window.graph());
}

} // namespace

void addEditActions(MainWindow& window) {
    QMenu& menu = *window.menuBar()->addMenu(QObject::tr("&Edit"));
    QVCutCopyPasteControl* const clipboard = &window.clipboard();
    menu.addAction(QObject::tr("Cu&t"), QKeySequence::Cut,
                   [&window, clipboard] { window.run<QVECutCmd>(&window.graph(), clipboard); });
    menu.addAction(QObject::tr("&Copy"), QKeySequence::Copy,
                   [&window, clipboard] { window.run<QVECopyCmd>(&window.graph(), clipboard); });
    menu.addAction(QObject::tr("&Paste"), QKeySequence::Paste, [&window, clipboard] {
        window.run<QVEPasteCmd>(viewCenter(window), &window.graph(), clipboard, true, false);
    });
    menu.addAction(QObject::tr("D&uplicate"), Qt::CTRL | Qt::Key_D,
                   [&window] { window.run<QVEDuplicateCmd>(&window.graph()); });
    menu.addAction(QObject::tr("&Delete"), QKeySequence::Delete,
                   [&window] { window.run<QVEDeleteObjectsCmd>(&window.graph()); });
    menu.addSeparator();
    addStructureActions(menu, window);
    addNudgeActions(menu, window);
    menu.addSeparator();
    addSnapAction(menu, window);
    menu.addAction(QObject::tr("C&lear All"), [&window] { clearAll(window); });
}

} // namespace qv
