// Times saving and loading a large graph file: "file_bench N" builds N named nodes on a square grid, each joined to
// the next node and to the one below it (wrapping round), so that there are 2N edges. It prints one
// "case milliseconds" line for each case, for N and for half of N, so that the growth can be read off. Then it loads
// nests of graphs, each the child graph of the single node of the one before: as deep as nesting may go and half as
// deep, which load, and ten and twenty times as deep, which are refused.

#include "Arguments.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/Files.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace qv;

constexpr LONG kPitch = 100;

template <class Work>
void timed(const std::string& name, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%s %.1f\n", name.c_str(), elapsed.count());
}

void build(QVEGraph& graph, int count) {
    const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(count))));
    std::vector<QVENode*> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QVENode* const node = graph.newNode({i % side * kPitch, -(i / side) * kPitch}, {60, 40});
        node->name(u"n" + toString(i));
        nodes.push_back(node);
    }
    for (int i = 0; i < count; ++i) {
        graph.newEdge(nodes[static_cast<std::size_t>(i)], nodes[static_cast<std::size_t>((i + 1) % count)]);
        graph.newEdge(nodes[static_cast<std::size_t>(i)], nodes[static_cast<std::size_t>((i + side) % count)]);
    }
}

bool measure(int count, const std::filesystem::path& file) {
    const std::string suffix = " " + std::to_string(count);
    const Ref<QVEGraphManager> document = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    timed("build" + suffix, [&] { build(*document->currentGraph(), count); });
    QVFileResult saved = QVFileResult::Ok;
    timed("save" + suffix, [&] { saved = document->save(fromPath(file)); });

    const Ref<QVEGraphManager> reader = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVFileResult loaded = QVFileResult::Ok;
    timed("load" + suffix, [&] { loaded = reader->load(fromPath(file)); });
    const bool isWhole = saved == QVFileResult::Ok && loaded == QVFileResult::Ok &&
                         reader->currentGraph()->nodes().count() == count &&
                         reader->currentGraph()->edges().count() == 2 * count;
    if (!isWhole)
        std::fprintf(stderr, "the file did not come back whole\n");
    return isWhole;
}

/// The text of a nest of so many levels, with the graphs side by side as the writer puts them.
std::string nestText(LONG levels) {
    std::string text = "QVOML 1\ngraphmanager #1 {\n\tformatVersion: 1\n";
    for (LONG level = 0; level < levels; ++level) {
        const std::string graph = std::to_string(2 * level + 2);
        text += "\tgraph #" + graph + " {\n\t\tnode #" + std::to_string(2 * level + 3) +
                " {\n\t\t\tcenter: \"0,0\"\n\t\t\tsize: \"40,25\"\n";
        if (level + 1 < levels)
            text += "\t\t\tchildGraph: #" + std::to_string(2 * level + 4) + "\n";
        text += "\t\t}\n\t}\n";
    }
    return text + "}\n";
}

bool measureNest(LONG levels, const std::filesystem::path& file) {
    if (writeWholeFile(file, nestText(levels)))
        return false;
    const Ref<QVEGraphManager> reader = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVFileResult loaded = QVFileResult::Ok;
    timed("load-nest " + std::to_string(levels), [&] { loaded = reader->load(fromPath(file)); });
    const bool fits = levels <= QVGraphStructure::kMaxNestingLevels;
    if ((loaded == QVFileResult::Ok) != fits)
        std::fprintf(stderr, "a nest of %ld levels was not %s\n", static_cast<long>(levels), fits ? "read" : "refused");
    return (loaded == QVFileResult::Ok) == fits;
}

} // namespace

int main(int argc, char** argv) {
    const int count = countArgument(argc, argv, "file_bench NODES", 2);
    const TemporaryFile file("qvbench");
    constexpr LONG kLimit = QVGraphStructure::kMaxNestingLevels;
    const bool ok = measure(count / 2, file.path()) && measure(count, file.path()) &&
                    measureNest(kLimit / 2, file.path()) && measureNest(kLimit, file.path()) &&
                    measureNest(10 * kLimit, file.path()) && measureNest(20 * kLimit, file.path());
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
