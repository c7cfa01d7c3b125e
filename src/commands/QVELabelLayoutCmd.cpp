/*
 * Places the labels of one graph, by a direct call or through its manager, and asks for a redraw.
 * Both ways need a manager; without one nothing happens.
 */
#include "commands/QVELabelLayoutCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"

namespace qv {

void QVELabelLayoutCmd::init(QVEGraph* graph, LONG labelOption, bool throughGraphManager) {
    m_pGraph = graph;
    m_labelOption = labelOption;
    m_throughGraphManager = throughGraphManager;
}

QVEEventPtr QVELabelLayoutCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    const Ref<QVEGraphManager> manager = managerOf(graph);
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    if (m_throughGraphManager) {
        const Ref<QVEGraph> previous = manager->currentGraph();
        if (previous != graph)
            manager->currentGraph(graph);
        manager->labelLayout(m_labelOption);
        // A former current graph is put back. If there was none, this graph stays current.
        if (previous && previous != graph)
            manager->currentGraph(previous);
    } else {
        graph->labelLayout(m_labelOption);
    }
    return redrawAll();
}

} // namespace qv
