// Times saving and loading a large graph file: "file_bench N" builds N named nodes on a square grid, each joined to
// the next node and to the one below it (wrapping round), so that there are 2N edges. It prints one
// "case milliseconds" line for each case, for N and for half of N, so that the growth can be read off. Then it loads
// nests of graphs, each the child graph of the single node of the one before: as deep as nesting may go and half as
// deep, which load, and ten and twenty times as deep, which are refused. Last it adds N further views, each with an
// id, to the set of one node, and with half as many, then saves and loads that node.

#include "Arguments.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVENode.h"
#include "platform/Files.h"
#include "support/NestText.h"
#include "toolkit/graph/QVGraphStructure.h"
#include "views/QVENodeView.h"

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

/// Builds, saves and loads one node whose set holds `count` views besides its primary one, with the ids 1 to `count`.
bool measureViews(int count, const std::filesystem::path& file) {
    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> writer = factory->newGraphManager(QVELayoutStyle::None);
    QVENodeView* const primary = writer->currentGraph()->newNode({0, 0}, {40, 40})->nodeView();
    const std::string suffix = " " + std::to_string(count);
    timed("add-views-with-ids" + suffix, [&] {
        for (LONG id = 1; id <= count; ++id)
            primary->addView(makeRef<QVENodeView>(factory), id);
    });
    QVFileResult saved = QVFileResult::Ok;
    timed("save-views" + suffix, [&] { saved = writer->save(fromPath(file)); });
    const Ref<QVEGraphManager> reader = factory->newGraphManager(QVELayoutStyle::None);
    QVFileResult loaded = QVFileResult::Ok;
    timed("load-views" + suffix, [&] { loaded = reader->load(fromPath(file)); });
    const QVDNodeDList& nodes = reader->currentGraph()->nodes();
    const bool isWhole = saved == QVFileResult::Ok && loaded == QVFileResult::Ok && nodes.count() == 1 &&
                         editorPart(nodes.first())->nodeView()->numberOfViews() == count + 1 &&
                         editorPart(nodes.first())->nodeView()->indexOfID(count) == count;
    if (!isWhole)
        std::fprintf(stderr, "the views did not come back whole\n");
    return isWhole;
}

} // namespace

int main(int argc, char** argv) {
    const int count = countArgument(argc, argv, "file_bench NODES", 2);
    const TemporaryFile file("qvbench");
    constexpr LONG kLimit = QVGraphStructure::kMaxNestingLevels;
    const bool ok = measure(count / 2, file.path()) && measure(count, file.path()) &&
                    measureNest(kLimit / 2, file.path()) && measureNest(kLimit, file.path()) &&
                    measureNest(10 * kLimit, file.path()) && measureNest(20 * kLimit, file.path()) &&
                    measureViews(count / 2, file.path()) && measureViews(count, file.path());
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
