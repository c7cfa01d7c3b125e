/*
 * Reroutes a gathered set of edges one by one and then asks for a full redraw. Both `init` forms
 * append to the same list, so edges add up over several calls, while the mode of the last call
 * holds for all of them.
 */
#include "commands/QVEEdgeLayoutCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"

namespace qv {

void QVEEdgeLayoutCmd::init(QVEGraph* graph, QVEEdgeRoutingMode mode) {
    m_mode = mode;
    if (!graph)
        return;
    QVESelectionLists lists;
    lists.edges = &m_edges;
    graph->appendSelectedObjects(lists);
}

void QVEEdgeLayoutCmd::init(const QVDEdgeDList* edges, QVEEdgeRoutingMode mode) {
    m_mode = mode;
    if (edges)
        m_edges.append(*edges);
}

QVEEventPtr QVEEdgeLayoutCmd::doIt() {
    if (m_edges.isEmpty())
        return nullptr;
    const WaitCursor wait;
    // The loop walks a snapshot of counted references, so a change to the list during routing does
    // not disturb it.
    for (const Ref<QVDEdge>& edge : m_edges.snapshotAs<QVDEdge>()) {
        switch (m_mode) {
        case QVEEdgeRoutingMode::OwnStyle: edge->route(); break;
        case QVEEdgeRoutingMode::Straight: edge->routeStraight(); break;
        case QVEEdgeRoutingMode::Polyline: edge->routePolyline(); break;
        case QVEEdgeRoutingMode::Orthogonal: edge->routeOrthogonal(); break;
        }
    }
    return redrawAll();
}

} // namespace qv
