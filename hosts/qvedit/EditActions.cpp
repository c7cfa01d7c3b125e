#include "commands/QVEClearAllCmd.h"
#include "commands/QVECopyCmd.h"
#include "commands/QVECutCmd.h"
#include "commands/QVEDeleteObjectsCmd.h"
#include "commands/QVEDuplicateCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEPasteCmd.h"
#include "commands/QVESnapToGridCmd.h"
#include "commands/QVEUnfoldCmd.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"

#include <QMenuBar>

namespace qv {
namespace {

/// Runs a command on the document, which releases it afterwards.
template <class Command, class... Arguments>
void run(MainWindow& window, Arguments... arguments) {
    window.manager().execute(makeRef<Command>(arguments...).detach(), true);
}

/// The middle of what the window shows.
QVPoint viewCenter(const MainWindow& window) {
    const QVDTuple center = window.display().viewCenter();
    return {truncateToLong(center.x), truncateToLong(center.y)};
}

} // namespace

void addEditActions(MainWindow& window) {
    QMenu& menu = *window.menuBar()->addMenu(QObject::tr("&Edit"));
    // What is cut or copied stays with the window, for any document that it shows.
    const Ref<QVCutCopyPasteControl> clipboard = makeRef<QVCutCopyPasteControl>();
    menu.addAction(QObject::tr("Cu&t"), QKeySequence::Cut,
                   [&window, clipboard] { run<QVECutCmd>(window, &window.graph(), clipboard.get()); });
    menu.addAction(QObject::tr("&Copy"), QKeySequence::Copy,
                   [&window, clipboard] { run<QVECopyCmd>(window, &window.graph(), clipboard.get()); });
    menu.addAction(QObject::tr("&Paste"), QKeySequence::Paste, [&window, clipboard] {
        run<QVEPasteCmd>(window, viewCenter(window), &window.graph(), clipboard.get(), true, false);
    });
    menu.addAction(QObject::tr("D&uplicate"), Qt::CTRL | Qt::Key_D,
                   [&window] { run<QVEDuplicateCmd>(window, &window.graph()); });
    menu.addAction(QObject::tr("&Delete"), QKeySequence::Delete,
                   [&window] { run<QVEDeleteObjectsCmd>(window, &window.graph()); });
    menu.addSeparator();
    // The selected nodes go into one folder node, and the selected folders give them back.
    menu.addAction(QObject::tr("&Fold"), [&window] { run<QVEFoldCmd>(window, &window.graph()); });
    menu.addAction(QObject::tr("U&nfold"),
                   [&window] { run<QVEUnfoldCmd>(window, &window.graph(), true, false, true, false); });
    menu.addSeparator();
    menu.addAction(QObject::tr("&Snap to Grid"), [&window] { run<QVESnapToGridCmd>(window, &window.graph(), true); });
    menu.addAction(QObject::tr("C&lear All"), [&window] { run<QVEClearAllCmd>(window, &window.graph()); });
}

} // namespace qv
