#include "commands/QVECopyingCmd.h"

namespace qv {

void QVECopyingCmd::choose(QVEGraph* graph, const QVDNodeDList* nodes, const QVDEdgeDList* edges,
                           const QVEdgeLabelDList* edgeLabels, const QVNodeLabelDList* nodeLabels,
                           const QVGraphLabelDList* graphLabels) {
    m_pGraph = graph;
    m_objects.append(nodes, edges, edgeLabels, nodeLabels, graphLabels);
    if (!nodes && !edges && !edgeLabels && !nodeLabels && !graphLabels && graph) {
        QVESelectionLists lists = listsOf(m_objects);
        graph->appendSelectedObjects(lists);
    }
}

QVRect QVECopyingCmd::areaOf(QVObjectLists& objects) {
    return QVEGraph::boundsOf(listsOf(objects), {.withIncident = true, .withLabels = true});
}

QVESelectionLists QVECopyingCmd::listsOf(QVObjectLists& objects) {
    return {.nodes = &objects.nodes,
            .edges = &objects.edges,
            .graphLabels = &objects.graphLabels,
            .nodeLabels = &objects.nodeLabels,
            .edgeLabels = &objects.edgeLabels};
}

void QVEClipboardCmd::init(QVEGraph* fromGraph, QVCutCopyPasteControl* control, const QVDNodeDList* nodes,
                           const QVDEdgeDList* edges, const QVEdgeLabelDList* edgeLabels,
                           const QVNodeLabelDList* nodeLabels, const QVGraphLabelDList* graphLabels) {
    m_pControl = control;
    choose(fromGraph, nodes, edges, edgeLabels, nodeLabels, graphLabels);
}

} // namespace qv
