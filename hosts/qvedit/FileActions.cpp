// The File menu: New, Open, Save and Save As, with a question before unsaved work is dropped. A file is loaded into a
// new document, which replaces the shown one only when the whole file could be read.

#include "display/QVEVisualCue.h"
#include "model/files/QVEModelFile.h"
#include "model/objects/EditorObjects.h"
#include "qt/QtConversions.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "qvedit/PropertyPanel.h"
#include "views/QVENodeView.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>

#include <iostream>

namespace qv {
namespace {

// The dialog offers the first filter at the start. A file picked through "All files" is read as a
// graph file unless it ends in .qvm.
constexpr const char* kFileFilter = "Graph files (*.qvg);;Model files (*.qvm);;All files (*)";

/// Files keep no cues, so a loaded node gets the two that the editor's own nodes have, to open what it holds and to
/// show a hidden neighbour.
void giveCues(const QVDGraph& graph) {
    // A node that has no view, or whose view already has cues, is passed over, so calling this
    // twice adds nothing twice.
    for (QVENode* const node : graph.nodes().as<QVENode>()) {
        const Ref<QVENodeView> view = node->nodeView();
        if (view && !view->visualCues()) {
            view->addVisualCue(makeRef<QVEChildGraphCue>());
            view->addVisualCue(makeRef<QVEHiddenNeighborCue>());
        }
    }
}

// Each graph keeps its hidden objects in a graph apart, which may be null. Its nodes need the cues
// too, or they would lack them once shown again.
void giveCues(const QVEGraphManager& document) {
    for (const QVDGraph* const graph : document.graphs()) {
        giveCues(*graph);
        if (const QVDGraph* const hidden = graph->hideGraph())
            giveCues(*hidden);
    }
}

// Keeps the path of the shown document and guards its unsaved changes. An empty m_path means that
// the document has no graph file yet: the title says "Untitled", and Save asks for a name. The
// window is the parent and deletes this object.
class DocumentFile final : public QObject {
public:
    DocumentFile(MainWindow& window, PropertyPanel* panel) : QObject(&window), m_window(window), m_pPanel(panel) {
        // Lets eventFilter see the window's close event before the window does.
        window.installEventFilter(this);
        updateTitle();
    }

    void newDocument() {
        if (maySetAside())
            adopt(*m_window.factory().newGraphManager(QVELayoutStyle::Hierarchical), {});
    }

    // The question about unsaved changes comes before the file dialog. Even after Discard the old
    // document stays until adopt replaces it, so cancelling the dialog or failing to read the file
    // loses nothing.
    void open() {
        if (!maySetAside())
            return;
        const QString path = QFileDialog::getOpenFileName(&m_window, tr("Open"), folder(), tr(kFileFilter));
        if (!path.isEmpty())
            openFile(path);
    }

    // Does not ask about unsaved changes; open does that first, while openDocument comes here
    // directly. On failure the loaded manager is dropped, and the window keeps its document, path
    // and title.
    bool openFile(const QString& path) {
        const Ref<QVEGraphManager> loaded = m_window.factory().newGraphManager(QVELayoutStyle::Hierarchical);
        const bool isModel = QFileInfo(path).suffix().compare("qvm", Qt::CaseInsensitive) == 0;
        const QVFileResult result = isModel ? loaded->loadModelFile(fromQt(path)) : loaded->load(fromQt(path));
        if (result != QVFileResult::Ok) {
            report(tr("The file %1 cannot be opened.").arg(QFileInfo(path).fileName()), *loaded);
            return false;
        }
        // A file may hold no graph; the window always shows one.
        if (!loaded->currentGraph()) {
            loaded->newGraph(QVELayoutStyle::Hierarchical);
            loaded->setState(0);
        }
        // Must follow the load, since only then are there nodes to receive cues, and comes before
        // the window shows them.
        giveCues(*loaded);
        // A model file is saved as a graph file of its own.
        adopt(*loaded, isModel ? QString() : path);
        return true;
    }

    bool save() { return m_path.isEmpty() ? saveAs() : saveTo(m_path); }

    // False means that nothing was saved, whether the user cancelled or the writing failed.
    // maySetAside relies on this to keep the document.
    bool saveAs() {
        QString path = QFileDialog::getSaveFileName(&m_window, tr("Save As"), folder(), tr("Graph files (*.qvg)"));
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += ".qvg";
        return saveTo(path);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The order of the tests matters: maySetAside may open a message box, so it must run for
        // the window's close event alone. Ignoring the event keeps the window open, and returning
        // true stops the window from handling it. Cancelling Save As on an untitled document ends
        // here as well.
        if (watched == &m_window && event->type() == QEvent::Close && !maySetAside()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool saveTo(const QString& path) {
        QVEGraphManager& document = m_window.manager();
        if (document.save(fromQt(path)) != QVFileResult::Ok) {
            report(tr("The file %1 could not be saved; any earlier file of that name is as it was.")
                       .arg(QFileInfo(path).fileName()),
                   document);
            return false;
        }
        // The path changes only after a successful save. When Save As fails, the next Save still
        // goes to the earlier file.
        m_path = path;
        updateTitle();
        return true;
    }

    /// Asks before unsaved work is dropped. False when the user keeps it.
    bool maySetAside() {
        if (!m_window.manager().needsSaving())
            return true;
        const auto answer = QMessageBox::question(&m_window, tr("Quorvane"),
                                                  tr("The diagram has changes that are not saved. Save them?"),
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
    }

    // The path is set before updateTitle, which reads it, and the panel is refreshed last, when
    // the window already has the new document. In newDocument the caller's reference is a
    // temporary that ends with the statement.
    void adopt(QVEGraphManager& document, const QString& path) {
        m_window.showDocument(document);
        m_path = path;
        updateTitle();
        if (m_pPanel)
            m_pPanel->refresh();
    }

    // The document must be the one whose load or save failed, because the reason is read from it;
    // for a failed load that is not the shown one. A line of 0 or less is left out of the message.
    void report(const QString& what, const QVEGraphManager& document) {
        const QVFileError& error = document.lastFileError();
        QString detail = toQt(error.reason);
        if (error.line > 0)
            detail = tr("Line %1: %2").arg(error.line).arg(detail);
        // Before the window is shown, as when qvedit only exports, nobody would see a message box.
        if (m_window.isVisible())
            QMessageBox::warning(&m_window, tr("Quorvane"), what + "\n\n" + detail);
        else
            std::cerr << "qvedit: " << qPrintable(what) << ' ' << qPrintable(detail) << '\n';
    }

    QString folder() const { return m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath(); }

    void updateTitle() {
        const QString name = m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
        // Qt replaces "[*]" with a star while the window is marked as modified, and with nothing
        // otherwise.
        m_window.setWindowTitle(tr("%1[*] - Quorvane").arg(name));
        m_window.showWhetherModified();
    }

    MainWindow& m_window;
    PropertyPanel* m_pPanel;
    QString m_path;
};

} // namespace

void addFileActions(MainWindow& window) {
    PropertyPanel& panel = addPropertyPanel(window);
    auto* const file = new DocumentFile(window, &panel);
    // openDocument finds the object by this name. The class has no Q_OBJECT macro, so its type
    // does not tell it from other children, and no other direct child of the window may bear the
    // name.
    file->setObjectName("documentFile");
    QMenu& menu = *window.menuBar()->addMenu(QObject::tr("&File"));
    menu.addAction(QObject::tr("&New"), QKeySequence::New, file, [file] { file->newDocument(); });
    menu.addAction(QObject::tr("&Open..."), QKeySequence::Open, file, [file] { file->open(); });
    menu.addAction(QObject::tr("&Save"), QKeySequence::Save, file, [file] { file->save(); });
    menu.addAction(QObject::tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), file,
                   [file] { file->saveAs(); });
    menu.addSeparator();
    addPrintActions(window, menu);
    // insertBeforeLastSeparator puts Export above this separator, so another one added further
    // down would move that entry.
    menu.addSeparator();
    // Closing the window, rather than quitting the application, sends Quit through eventFilter and
    // its question.
    menu.addAction(QObject::tr("&Quit"), QKeySequence::Quit, &window, [&window] { window.close(); });
}

// Needs addFileActions to have run; without it there is no object to find, and the answer is false
// with no message.
bool openDocument(MainWindow& window, const QString& path) {
    auto* const file = window.findChild<DocumentFile*>("documentFile", Qt::FindDirectChildrenOnly);
    return file && file->openFile(path);
}

} // namespace qv
