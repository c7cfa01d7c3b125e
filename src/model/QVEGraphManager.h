#pragma once

#include "model/commands/QVECommandManager.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVDGraphManager.h"

namespace qv {

class QVEGraphManagerView;
class QVEPrintHelper;

/// The hub of one document. It owns the graphs, runs every command and notification, tells its receivers (the displays)
/// what has happened, and saves and loads.
class QVEGraphManager : public QVDGraphManager {
public:
    /// Without a graph.
    explicit QVEGraphManager(QVEFactory* factory = nullptr);
    /// With a main graph, and nothing to save yet.
    QVEGraphManager(QVEFactory* factory, QVELayoutStyle style);
    ~QVEGraphManager() override;

    bool isEditorObject() const final { return true; }
    QVEFactory* factory() const;

    // Graphs. Each change is told to the receivers with a `QVEChangeGraphEvent`.

    QVEGraph* currentGraph() const { return editorPart(QVDGraphManager::currentGraph()); }
    /// Answers the graph that is current afterwards. The receivers are not told when the new graph, or the old one, is
    /// an auxiliary graph or a folder's graph inside one.
    QVEGraph* currentGraph(QVDGraph* graph);
    QVEGraph* newGraph(QVELayoutStyle style = QVELayoutStyle::None) override;
    /// The associated graphs of its members come along. Null also for a graph that is not the editor's.
    QVEGraph* addGraph(QVDGraph* graph) override;
    Ref<QVDGraph> removeGraph(QVDGraph* graph) override;
    /// Gives every graph and member that has no view a copy of the factory's default one.
    virtual void assignDefaultViews();

    // Commands: see `QVECommandManager`.

    virtual void execute(QVECommand* command, bool releaseFlag = false);
    virtual void undo();
    virtual void redo();
    virtual bool canUndo() const { return m_commandManager.canUndo(); }
    virtual bool canRedo() const { return m_commandManager.canRedo(); }
    virtual void undoName(String& name) const { m_commandManager.undoName(name); }
    virtual void redoName(String& name) const { m_commandManager.redoName(name); }
    /// The same names; empty when there is none.
    String undoName() const;
    String redoName() const;
    int maxUndoLevels() const { return m_commandManager.maxUndoLevels(); }
    /// Answers the limit that was set.
    int maxUndoLevels(int levels) { return m_commandManager.maxUndoLevels(levels); }
    void clearHistory() { m_commandManager.clearHistory(); }
    QVECommandManager& commandManager() { return m_commandManager; }

    /// Sends a notification: as it is, under another code, or with nothing but a code. False when it is cancelled.
    bool notify(QVENotifyCmd& notification);
    bool notify(QVENotifyCmd& notification, QVENotifyCode code);
    bool notify(QVENotifyCode code);

    // Receivers. They are told synchronously, in the order of their attachment, and are not owned.

    /// Takes the view from any other manager.
    void attachReceiver(QVEGraphManagerView* view);
    void detachReceiver(QVEGraphManagerView* view);
    /// The receiver at this position, from 0, when it is a display; else null.
    QVEGraphDisplay* receiverDisplay(int index) const;

    /// Ask the receivers to redraw a world rectangle, or everything.
    void invalidateRect(const QVRect& rect);
    void invalidate();

    // The selection. Each operation sends `BeforeSelect`, which a receiver may veto, and `AfterSelect`.

    /// Does nothing when the object is already in that state.
    void select(QVEGraphObject* object, bool on);
    /// In the current graph; with `Nested`, also in the graphs inside it and among the intergraph edges.
    void selectAll(QVEMemberKinds kinds = QVEMemberKinds::all(), QVDepth depth = QVDepth::Nested);
    /// In the current graph and those inside it. Does nothing when nothing is selected there.
    void deselectAll();
    /// The same without the redrawing: `area` receives what needs it, and is empty when nothing was deselected.
    void deselectAll(QVRect& area);

    // Files. The formats are described in docs/.

    /// The earlier file at the path stays whole unless all has been written.
    QVFileResult save(StringView path);
    /// Replaces the graphs, and sends `Loaded`. A file that is missing or empty changes nothing; any other failure
    /// leaves one empty graph, so load into a new manager to keep the present document.
    QVFileResult load(StringView path, bool showPictureErrors = true);
    /// Replaces the graphs by the one of a model file; a failure changes nothing. `Current` takes the file's own style.
    QVFileResult loadModelFile(StringView path, QVELayoutStyle style = QVELayoutStyle::Current);
    /// The line and the reason of the last of these operations, when it failed.
    const QVFileError& lastFileError() const { return m_lastFileError; }
    /// The document's name: that of the file last saved or loaded, without its folder and up to its first dot.
    const String& fileName() const { return m_fileName; }

    /// The folder of the file that is being saved or loaded, for resources that name other files; else empty.
    const std::filesystem::path& documentFolder() const { return m_documentFolder; }

    /// The print options, which are saved with the graphs. Null only when it was set to that.
    QVEPrintHelper* printHelper() const { return m_pPrintHelper; }
    void printHelper(QVEPrintHelper* helper);

    /// Whether a file whose top object is this manager is being written. Only such a file has the resources' section,
    /// and counts which resources its objects use from its beginning on.
    bool writingOwnFile() const { return m_writingOwnFile; }
    void beginWrite(QVOMLFile& file) override;
    void write(QVOMLFile& file) override;
    void endWrite(QVDList& furtherObjects) override;
    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile& file) override;

protected:
    void invalidateObject(QVGraphObject& object) override;

private:
    void send(QVECommandEvent&& event);
    static void prepareTailors(QVDGraph& graph);
    QVEGraph* announceArrival(const Ref<QVEGraph>& graph);
    void announce(QVEGraph* graph, QVEChangeGraphCode code);
    QVFileResult writeThroughLocalFile(StringView path);
    QVFileResult readGraphs(StringView path);
    void finishLoading();
    QVFileResult failWith(QVFileResult result, StringView reason);

    QVECommandManager m_commandManager;
    Ref<QVEPrintHelper> m_pPrintHelper;
    String m_fileName;
    std::filesystem::path m_documentFolder;
    QVFileError m_lastFileError;
    bool m_writingOwnFile = false;
};

inline QVEGraphManager* editorPart(const QVDGraphManager* manager) {
    return castToEditorPart<QVEGraphManager>(manager);
}

} // namespace qv
