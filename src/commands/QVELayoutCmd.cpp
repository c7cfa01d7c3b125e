/*
 * Runs one layout between two notifications, the first of which can end the run before anything is
 * laid out. The work goes straight to the graph or through the manager, which lays out its current
 * graph, so that one is switched and put back. The manager's way also updates edges around
 * enclosing folders and then restores the layout states saved before.
 */
#include "commands/QVELayoutCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"

#include <cstdlib>

namespace qv {

void QVELayoutCmd::init(QVEGraph* graph, QVELayoutStyle style, bool throughGraphManager, bool incremental,
                        bool randomPlacement) {
    m_pGraph = graph;
    m_style = style;
    m_throughGraphManager = throughGraphManager;
    m_incremental = incremental;
    m_randomPlacement = randomPlacement;
}

QVEEventPtr QVELayoutCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    const Ref<QVEGraphManager> manager = managerOf(graph);
    if (!manager)
        return nullptr;
    // This comes before the notification, which is why a veto leaves the flag set.
    if (m_style != QVELayoutStyle::Current && m_style != graph->layoutStyle())
        m_styleChanged = true;

    QVENotifyCmd notification(QVENotifyCode::BeforeLayout);
    notification.graph(graph);
    notification.value1(static_cast<LONG>(m_style));
    if (!manager->notify(notification))
        return nullptr;

    const WaitCursor wait;
    if (m_throughGraphManager)
        layOutThroughManager(*manager, *graph);
    else if (m_randomPlacement)
        graph->randomLayout(1);
    else if (m_incremental)
        graph->incrementalLayout(m_style);
    else
        graph->globalLayout(m_style);

    QVEEventPtr event = redrawAll();
    manager->notify(notification, QVENotifyCode::AfterLayout);
    return event;
}

void QVELayoutCmd::layOutThroughManager(QVEGraphManager& manager, QVEGraph& graph) const {
    const Ref<QVEGraph> previous = manager.currentGraph();
    if (previous != &graph)
        manager.currentGraph(&graph);
    if (m_incremental)
        manager.incrementalLayout(m_style);
    else if (m_randomPlacement)
        manager.randomLayout(std::rand()); // NOLINT(cert-msc30-c): any pseudo-random seed will do
    else
        manager.globalLayout(m_style);

    // The edge updates below must not count as a change that calls for another layout.
    QVDGraphDList graphs;
    graph.collectObjects(graphs);
    // The graph itself joins the nested ones, so its own state is saved and restored as well.
    graphs.add(&graph);
    std::vector<LONG> states;
    states.reserve(static_cast<std::size_t>(graphs.count()));
    for (const QVDGraph* each : graphs)
        states.push_back(each->layoutState());

    if (previous && previous != &graph)
        manager.currentGraph(previous);

    // A graph folded into a folder node: the edges at the folders around it follow the new arrangement.
    std::vector<QVDNode*> folders;
    // Climbs outwards, so `folders` runs from the innermost to the outermost. If C is folded in B
    // and B is folded in A, which is no folder, the list holds the folder node of C and then that
    // of B. A folder without an owner graph ends the climb before it is stored, so each stored one
    // has an owner, and the code below relies on that.
    for (QVDGraph* at = &graph; at->isFolder();) {
        QVDNode* const folder = at->folderNode();
        QVDGraph* const owner = folder->ownerGraph();
        if (!owner)
            break;
        folders.push_back(folder);
        at = owner;
    }
    if (!folders.empty() && (folders.back()->foldGraph() || folders.back()->childGraph())) {
        for (const QVDNode* folder : folders)
            for (QVDEdge* edge : folder->edges())
                edge->updateEnds();
        // The nested edges are collected from the graph that holds the outermost folder, which
        // takes in more than the edges directly at the folders.
        QVDEdgeDList edges;
        folders.back()->ownerGraph()->collectEdges(edges, QVDepth::Nested);
        for (QVDEdge* edge : edges)
            edge->updateEnds();
    }

    // The states were pushed in the order of `graphs`, so the same walk pairs each with its graph.
    // The list must not change in between.
    std::size_t i = 0;
    for (QVDGraph* each : graphs)
        each->layoutState(states[i++]);
}

} // namespace qv
