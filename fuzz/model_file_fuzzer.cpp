// Loads any bytes as a model file. A load that fails changes nothing; one that succeeds leaves a consistent document
// that draws and saves as a graph file, which loads again and saves to the same bytes.

#include "FuzzDocument.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    using namespace qv::fuzzing;
    const Workspace& folder = workspace();
    const String input = folder.write("input.qvm", std::string_view(reinterpret_cast<const char*>(data), size));

    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::None);
    if (manager->loadModelFile(input) != QVFileResult::Ok) {
        checkEmptyDocument(*manager);
        return 0;
    }
    checkDocument(*manager);
    drawDocument(*manager);

    const Ref<QVEGraphManager> again = saveAndReload(*manager, "model.qvg");
    check(again->save(folder.file("again.qvg")) == QVFileResult::Ok, "a reloaded document could not be saved");
    check(folder.read("model.qvg") == folder.read("again.qvg"), "saving a loaded file changed it");
    return 0;
}
