// Times the commands that work on a whole selection: "edit_bench N" builds a row of N selected nodes, each joined to
// the next, and prints one "case milliseconds" line for each command; then it joins N / 5 new nodes to one hub, one
// edge command each. Their cost is to follow the size of the selection, and of the hub. Last it builds nests as deep
// as nesting may go and half as deep, a node, its child graph and its expansion at each level, each of its own
// command: a level costs its depth, so the whole nest the square of it.

#include "Arguments.h"
#include "Timing.h"
#include "commands/QVEAddChildGraphCmd.h"
#include "commands/QVEAddEdgeCmd.h"
#include "commands/QVEAddNodeCmd.h"
#include "commands/QVECopyCmd.h"
#include "commands/QVEDeleteObjectsCmd.h"
#include "commands/QVEDuplicateCmd.h"
#include "commands/QVEExpandCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEHideCmd.h"
#include "commands/QVEPasteCmd.h"
#include "commands/QVEUnfoldCmd.h"
#include "commands/QVEUnhideCmd.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace qv;

void buildSelectedRow(QVEGraph& graph, int count) {
    QVENode* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        QVENode* const node = graph.newNode({i * 100, 0}, {60, 40});
        if (previous)
            graph.newEdge(previous, node)->selected(true);
        node->selected(true);
        previous = node;
    }
}

void run(QVEGraphManager& manager, QVECommand* command) {
    manager.execute(command);
}

/// Each edge of its own command, all at one node.
void joinToHub(QVEGraphManager& manager, QVEGraph& graph, int count) {
    QVENode* const hub = graph.newNode({0, 5000}, {60, 40});
    for (int i = 0; i < count; ++i) {
        QVENode* const leaf = graph.newNode({i * 100, 6000}, {60, 40});
        run(manager, makeRef<QVEAddEdgeCmd>(leaf, hub).get());
    }
}

/// A nest of so many levels in a new document, each level made by commands as a script makes it.
void buildNestByCommands(LONG levels) {
    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVEGraph* graph = manager->currentGraph();
    for (LONG level = 1; graph; ++level) {
        const auto add = makeRef<QVEAddNodeCmd>(QVPoint{}, graph, false);
        run(*manager, add.get());
        QVENode* const node = add->createdNode();
        if (level == levels || !node)
            break;
        run(*manager, makeRef<QVEAddChildGraphCmd>(node).get());
        run(*manager, makeRef<QVEExpandCmd>(node).get());
        graph = editorPart(node->childGraph());
    }
    if (QVGraphStructure::levelsWithin(*manager->currentGraph()) != levels)
        std::fprintf(stderr, "the nest of %ld levels was not built\n", static_cast<long>(levels));
}

} // namespace

int main(int argc, char** argv) {
    const int count = countArgument(argc, argv, "edit_bench NODES", 1);
    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVEGraph& graph = *manager->currentGraph();
    timed("build", 1, [&](int) { buildSelectedRow(graph, count); });
    timed("duplicate", 1, [&](int) { run(*manager, makeRef<QVEDuplicateCmd>(&graph).get()); });
    const Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    timed("copy", 1, [&](int) { run(*manager, makeRef<QVECopyCmd>(&graph, control.get()).get()); });
    timed("paste", 1, [&](int) {
        run(*manager, makeRef<QVEPasteCmd>(QVPoint{0, -1000}, &graph, control.get()).get());
    });
    timed("hide", 1, [&](int) { run(*manager, makeRef<QVEHideCmd>(&graph, false, false).get()); });
    timed("unhide", 1, [&](int) { run(*manager, makeRef<QVEUnhideCmd>(&graph, false, true, false).get()); });
    timed("fold", 1, [&](int) { run(*manager, makeRef<QVEFoldCmd>(&graph).get()); });
    timed("unfold", 1, [&](int) { run(*manager, makeRef<QVEUnfoldCmd>(&graph, false, false, true, false).get()); });
    timed("delete", 1, [&](int) { run(*manager, makeRef<QVEDeleteObjectsCmd>(&graph).get()); });
    std::printf("left %d\n", graph.nodes().count());
    timed("hub", 1, [&](int) { joinToHub(*manager, graph, count / 5); });
    for (const LONG levels : {QVGraphStructure::kMaxNestingLevels / 2, QVGraphStructure::kMaxNestingLevels}) {
        const std::string name = "nest-by-commands " + std::to_string(levels);
        timed(name.c_str(), 1, [&](int) { buildNestByCommands(levels); });
    }
}
