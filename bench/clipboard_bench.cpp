// Times the cut-copy-paste control on many objects: "clipboard_bench N" builds N nodes on a square grid, each with a
// label and joined to its right and lower neighbour, and copies, pastes, duplicates and cuts them all. It prints one
// "case milliseconds" line for each case.

#include "Arguments.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace qv;

constexpr LONG kPitch = 100;

template <class Work>
void timed(const char* name, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%s %.1f\n", name, elapsed.count());
}

QVObjectLists buildGrid(QVEGraph& graph, int side) {
    QVObjectLists objects;
    std::vector<QVENode*> nodes;
    for (int i = 0; i < side * side; ++i) {
        QVENode* const node = graph.newNode({i % side * kPitch, -(i / side) * kPitch}, {60, 40});
        node->newLabel(u"n" + toString(i));
        if (i % side > 0)
            objects.edges.add(graph.newEdge(nodes.back(), node));
        if (i >= side)
            objects.edges.add(graph.newEdge(nodes[i - side], node));
        nodes.push_back(node);
        objects.nodes.add(node);
    }
    return objects;
}

} // namespace

int main(int argc, char** argv) {
    const int side = static_cast<int>(std::lround(std::sqrt(countArgument(argc, argv, "clipboard_bench NODES", 1))));

    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    QVObjectLists objects;
    timed("build", [&] { objects = buildGrid(graph, side); });

    const Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    timed("copy", [&] { control->copy(manager.get(), objects); });
    QVObjectLists pasted;
    timed("paste", [&] { control->paste(&graph, {0, 100000}, false, pasted); });
    QVObjectLists copies;
    timed("duplicate", [&] { QVCutCopyPasteControl::duplicate(pasted, copies); });
    timed("cut", [&] { control->cut(manager.get(), copies); });
    std::printf("objects %d\n", pasted.nodes.count() + pasted.edges.count());
}
