// Loads any bytes as a graph file. A load that fails leaves one empty graph; one that succeeds leaves a consistent
// document, which draws, saves, loads again and saves once more to the same bytes.

#include "FuzzDocument.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    using namespace qv::fuzzing;
    const Workspace& folder = workspace();
    const String input = folder.write("input.qvg", std::string_view(reinterpret_cast<const char*>(data), size));

    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::None);
    if (manager->load(input, false) != QVFileResult::Ok) {
        checkEmptyDocument(*manager);
        return 0;
    }
    checkDocument(*manager);
    drawDocument(*manager);

    const Ref<QVEGraphManager> again = saveAndReload(*manager, "first.qvg");
    check(again->save(folder.file("second.qvg")) == QVFileResult::Ok, "a reloaded document could not be saved");
    check(folder.read("first.qvg") == folder.read("second.qvg"), "saving a loaded file changed it");
    return 0;
}
