// A graph manager's saving and loading.

#include "display/print/QVEPrintHelper.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/files/QVEGraphFile.h"
#include "model/files/QVEModelFile.h"
#include "model/resources/QVEResourceKey.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "platform/Desktop.h"
#include "platform/Files.h"

#include <limits>

namespace qv {
namespace {

constexpr StringView kNoFactory = u"The graph manager has no factory.";

// Cuts at the first period: "plan.v2.txt" becomes "plan". Without a period `find` gives `npos`,
// and the whole name stays.
String documentNameOf(StringView path) {
    const String name = fromPath(toPath(path).filename());
    return name.substr(0, name.find(u'.'));
}

// The overload with an error code does not throw for a path that cannot be resolved; it returns an
// empty path, and the folder is then empty too.
std::filesystem::path folderOf(StringView path) {
    std::error_code error;
    return std::filesystem::absolute(toPath(path), error).parent_path();
}

/// Why the file cannot be loaded at all: it is missing, empty, too large or no file.
std::optional<String> reasonToRefuse(StringView path) {
    QVTextFile file;
    // One line with a limit of 0 is enough to tell an empty file from one that has content.
    if (file.open(path) && file.readLine(0))
        return std::nullopt;
    // The reader's own reason is passed on only for a file that is too large. Every other failure
    // gets the fixed text.
    return file.result() == QVFileResult::CannotOpen && checkReadable(toPath(path)) == std::errc::file_too_large
               ? file.error().reason
               : String(u"The file is missing or empty.");
}

// Gives null when the section has no description field or when no key can be made for it.
Ref<QVEResourceKey> newKeyFor(const QVOMLSection& section, QVEFactory& factory) {
    const std::optional<QVOMLAttribute> kind = section.attribute(QVEResourceKey::kDescriptionField);
    if (!kind)
        return nullptr;
    // Has to outlive both the making of the key and the handing over of its description.
    const auto distrust = factory.extensionFactoryManager().distrustDescriptions();
    Ref<QVEResourceKey> key = factory.resourceMgrMgr().newKey(kind->stringValue());
    if (key)
        key->description(kind->stringValue());
    return key;
}

} // namespace

// Records the reason and hands the result back, so that a caller can fail in a single return
// statement.
QVFileResult QVEGraphManager::failWith(QVFileResult result, StringView reason) {
    m_lastFileError = {result, 0, String(reason)};
    return result;
}

QVFileResult QVEGraphManager::save(StringView path) {
    if (!factory())
        return failWith(QVFileResult::WriteFailed, kNoFactory);
    // Keeps the manager alive to the end of the function, even if something called below drops the
    // last other reference.
    const Ref<QVEGraphManager> self = this;
    const WaitCursor waitCursor;
    // The folder of the target applies while the objects are being written.
    const ScopedValue folder(m_documentFolder, folderOf(path));
    // Cleared first, so that a successful save does not leave the error of an earlier one behind.
    m_lastFileError = {};
    const bool isRemote = Desktop::current().isOnNetworkDrive(toPath(path));
    const QVFileResult result = isRemote ? writeThroughLocalFile(path) : writeFile(path, &m_lastFileError);
    // The state is reset only after a complete write, including the copy to the network.
    if (result == QVFileResult::Ok)
        setState(0);
    m_fileName = documentNameOf(path);
    return result;
}

/// The file crosses the network in one piece.
QVFileResult QVEGraphManager::writeThroughLocalFile(StringView path) {
    const TemporaryFile local("qrv");
    // The target is not touched until the local write has succeeded, so a failure here leaves a
    // file that is already there as it was.
    if (const QVFileResult result = writeFile(fromPath(local.path()), &m_lastFileError); result != QVFileResult::Ok)
        return result;
    // The library wrote it just now, and reads it back whatever its size.
    const std::optional<std::string> bytes = readWholeFile(local.path(), std::numeric_limits<std::uintmax_t>::max());
    // A local file that cannot be read back counts as an input/output error, so both ways to fail
    // end in `CopyFailed` with the system's message.
    const std::error_code error = bytes ? writeWholeFile(toPath(path), *bytes) : make_error_code(std::errc::io_error);
    return error ? failWith(QVFileResult::CopyFailed, fromUtf8(error.message() + ".")) : QVFileResult::Ok;
}

QVFileResult QVEGraphManager::load(StringView path, bool showPictureErrors) {
    if (!factory())
        return failWith(QVFileResult::CannotOpen, kNoFactory);
    // Checked before anything changes: a refused file leaves the current graphs in place, while a
    // failure during reading does not.
    if (const std::optional<String> refusal = reasonToRefuse(path))
        return failWith(QVFileResult::CannotOpen, *refusal);
    const Ref<QVEGraphManager> self = this;
    const WaitCursor waitCursor;
    factory()->showPictureErrors(showPictureErrors);
    // Taken before reading, because the graph that holds it is gone by the time a failure needs
    // it.
    const QVELayoutStyle style = currentGraph() ? currentGraph()->layoutStyle() : QVELayoutStyle::None;

    const QVFileResult result = readGraphs(path);
    if (result == QVFileResult::Ok) {
        m_fileName = documentNameOf(path);
        finishLoading();
    } else {
        // A failed read may have left some graphs behind. They all go, and one empty graph in the
        // earlier layout style takes their place.
        removeAllGraphs();
        newGraph(style);
    }
    return result;
}

// The order matters: the pre-scan has the factory make the resource managers, and only then can
// they add their declarations to the new grammar, which must be complete when `readFile` uses it.
QVFileResult QVEGraphManager::readGraphs(StringView path) {
    QVEResourceMgrMgr& resources = factory()->resourceMgrMgr();
    QVEGraphFile::preScan(path, *factory());
    const std::unique_ptr<QVDGrammar> grammar = factory()->newGrammar();
    resources.registerGrammar(*grammar);

    const ScopedValue folder(m_documentFolder, folderOf(path));
    m_lastFileError = {};
    // Emptied before the read, so that entries from another file cannot be mistaken for this
    // one's, and again after it, whether or not the read succeeded.
    resources.clearFileTables();
    const QVFileResult result = readFile(path, *grammar, &m_lastFileError);
    resources.clearFileTables();
    return result;
}

// The state is reset last, so that whatever the default views or the listeners did to it does not
// make a freshly loaded graph look changed.
void QVEGraphManager::finishLoading() {
    assignDefaultViews();
    announce(currentGraph(), QVEChangeGraphCode::Loaded);
    setState(0);
}

QVFileResult QVEGraphManager::loadModelFile(StringView path, QVELayoutStyle style) {
    if (!factory())
        return failWith(QVFileResult::CannotOpen, kNoFactory);
    const Ref<QVEGraphManager> self = this;
    const WaitCursor waitCursor;
    const std::unique_ptr<QVEModelFile> file = factory()->newModelFile();
    // Only `Current` asks the file for its style. The call overwrites `style` in every case, so a
    // file that names none gives `None`. Its result can be ignored, since a file that does not
    // open fails again in `read`.
    if (style == QVELayoutStyle::Current)
        file->readLayoutStyle(path, style);

    // The file is read into a graph that does not belong to the manager yet. Unlike `load`, a
    // failure here therefore leaves the existing graphs untouched.
    const Ref<QVDGraph> graph = factory()->newGraph();
    graph->layoutStyle(style);
    const QVFileResult result = file->read(path, *graph);
    m_lastFileError = file->error();
    if (result == QVFileResult::Ok) {
        removeAllGraphs();
        addGraph(graph);
        finishLoading();
    }
    return result;
}

void QVEGraphManager::beginWrite(QVOMLFile& file) {
    // True only when the manager itself is what the file is written for, not when it is written as
    // part of something else. `endWrite` relies on this flag.
    m_writingOwnFile = file.topObject() == this;
    if (m_writingOwnFile && factory())
        factory()->resourceMgrMgr().clearUsage();
    QVDGraphManager::beginWrite(file);
}

// The resource section belongs only to a file of the manager's own; the print options are written
// whenever there is a helper.
void QVEGraphManager::write(QVOMLFile& file) {
    if (file.topObject() == this && factory())
        factory()->resourceMgrMgr().writeSection(file);
    if (const Ref<QVEPrintHelper> helper = m_pPrintHelper) {
        // The helper is tied to this manager before it is written.
        helper->graphManager(this);
        file.beginSection(QVEGraphFile::kPrintOptionsSection);
        file.writeHeldObject(*helper);
        file.endSection();
    }
    QVDGraphManager::write(file);
}

void QVEGraphManager::endWrite(QVDList& furtherObjects) {
    // Reading the flag also resets it, so the keys are added once for each write that began with
    // the manager as top object. They are added before the usage is cleared.
    if (std::exchange(m_writingOwnFile, false) && factory()) {
        factory()->resourceMgrMgr().appendKeys(furtherObjects);
        factory()->resourceMgrMgr().clearUsage();
    }
    if (m_pPrintHelper)
        furtherObjects.add(m_pPrintHelper);
    QVDGraphManager::endWrite(furtherObjects);
}

// Returns the object that goes with a section: a new key for a resource section, the print helper
// for the print options. Other sections go to the base class.
Ref<QVOMLObject> QVEGraphManager::readSection(const QVOMLSection& section, QVOMLFile& file) {
    if (section.isNamed(QVEResourceMgrMgr::kSectionName))
        return factory() ? newKeyFor(section, *factory()) : nullptr;
    if (!section.isNamed(QVEGraphFile::kPrintOptionsSection))
        return QVDGraphManager::readSection(section, file);
    // An existing helper is used again, and one is made only when the manager has none.
    if (!m_pPrintHelper)
        printHelper(makeRef<QVEPrintHelper>());
    return m_pPrintHelper;
}

} // namespace qv
