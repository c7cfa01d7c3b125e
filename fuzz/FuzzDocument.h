#pragma once

// What the file fuzzers share: a private place for the files that they read and write, and the checks that every
// document must pass after a load, whether the load succeeded or not.

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/CBitmap.h"
#include "platform/Files.h"
#include "platform/OffscreenWindow.h"
#include "platform/Registry.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "toolkit/graph/QVDGraph.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace qv::fuzzing {

inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

/// A folder of this process, removed at exit. Its registry is empty, so that no input reaches a registered library.
class Workspace {
public:
    Workspace() {
        std::string name = std::filesystem::temp_directory_path() / "qvfuzz-XXXXXX";
        m_folder = ::mkdtemp(name.data());
        Registry::location(m_folder / "registry");
    }
    ~Workspace() {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    String write(std::string_view name, std::string_view bytes) const {
        writeWholeFile(m_folder / name, bytes);
        return file(name);
    }
    String file(std::string_view name) const { return fromPath(m_folder / name); }
    std::string read(std::string_view name) const { return readWholeFile(m_folder / name).value_or(std::string()); }

private:
    std::filesystem::path m_folder;
};

inline const Workspace& workspace() {
    static const Workspace folder;
    return folder;
}

/// Whatever became of a load, the manager is whole, and it has a current graph unless it has none at all: a file may
/// hold no graph.
inline void checkDocument(const QVEGraphManager& manager) {
    const std::string fault = findInconsistency(manager);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    check((manager.currentGraph() != nullptr) == !manager.graphs().isEmpty(), "graphs without a current one");
}

/// After a failed load: one graph, and nothing in it.
inline void checkEmptyDocument(const QVEGraphManager& manager) {
    checkDocument(manager);
    check(manager.graphs().count() == 1, "a failed load left more than one graph");
    check(manager.currentGraph()->nodes().isEmpty() && manager.currentGraph()->edges().isEmpty(),
          "a failed load left members");
}

/// Draws the shown graph fitted into a small picture, as an export does, so that every view, text and picture that
/// an input holds is drawn.
inline void drawDocument(QVEGraphManager& manager) {
    constexpr SIZE kPicture{160, 120};
    OffscreenWindow window(kPicture);
    const auto display = makeRef<QVEGraphDisplay>(&window);
    display->onSize(0, kPicture.cx, kPicture.cy);
    manager.attachReceiver(display);
    CBitmap picture(kPicture.cx, kPicture.cy);
    display->renderToBitmap(picture, kPicture.cx, kPicture.cy, nullptr, false);
    manager.detachReceiver(display);
    display->releaseHostWindow();
}

/// Saves the document, checks that the file loads into a new one, and answers that one.
inline Ref<QVEGraphManager> saveAndReload(QVEGraphManager& document, std::string_view name) {
    const Workspace& folder = workspace();
    check(document.save(folder.file(name)) == QVFileResult::Ok, "a loaded document could not be saved");
    const Ref<QVEGraphManager> again = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    check(again->load(folder.file(name), false) == QVFileResult::Ok, "a saved document could not be loaded");
    checkDocument(*again);
    return again;
}

} // namespace qv::fuzzing
