#include "automation/GraphInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVEGraphObject.h"
#include "toolkit/graph/QVTailors.h"
#include "toolkit/util/automation/ArgumentChecks.h"
#include "views/QVEGraphView.h"

namespace qv {
namespace {

QVGraphObject* drawingPartOf(const QVEGraphObject* object) {
    return object ? &object->drawingObject() : nullptr;
}

/// The lists that a client names, which the measuring only reads.
QVESelectionLists listsOf(const QVDNodeDList* nodes, const QVDEdgeDList* edges, const QVEdgeLabelDList* edgeLabels,
                          const QVNodeLabelDList* nodeLabels, const QVGraphLabelDList* graphLabels) {
    return {.nodes = const_cast<QVDNodeDList*>(nodes),
            .edges = const_cast<QVDEdgeDList*>(edges),
            .graphLabels = const_cast<QVGraphLabelDList*>(graphLabels),
            .nodeLabels = const_cast<QVNodeLabelDList*>(nodeLabels),
            .edgeLabels = const_cast<QVEdgeLabelDList*>(edgeLabels)};
}

/// Whether a list that is to be filled, if one is given, is of its kind and writable.
template <class List>
bool takesSelection(Given<QVDList*> given, List*& list, StringView name) {
    if (!given)
        return true;
    list = argumentAs<List>(given, name);
    if (list && list->isReadOnly())
        rejectArgument(name, u"cannot be read-only.");
    return !QVErrorInfoScope::hasError();
}

} // namespace

void appendSelectionForClient(const QVEGraph& graph, Given<QVDList*> nodeList, Given<QVDList*> edgeList,
                              Given<QVDList*> nodeLabelList, Given<QVDList*> edgeLabelList,
                              Given<QVDList*> graphLabelList, Given<QVDList*> connectorList) {
    QVESelectionLists lists;
    if (!takesSelection(nodeList, lists.nodes, u"nodeList") || !takesSelection(edgeList, lists.edges, u"edgeList") ||
        !takesSelection(edgeLabelList, lists.edgeLabels, u"edgeLabelList") ||
        !takesSelection(nodeLabelList, lists.nodeLabels, u"nodeLabelList") ||
        !takesSelection(graphLabelList, lists.graphLabels, u"graphLabelList") ||
        !takesSelection(connectorList, lists.connectors, u"connectorList"))
        return;
    graph.appendSelectedObjects(lists);
    // A client that counts through a list finds the new items; the connectors' list is left as it was told.
    for (QVDList* const list : std::initializer_list<QVDList*>{lists.nodes, lists.edges, lists.nodeLabels,
                                                               lists.edgeLabels, lists.graphLabels})
        if (list)
            AWQVDList::of(*list).contentsChanged();
}

QV_WRAPPER(AWQVEGraph, QVGraph, kEditorErrorSource);

} // namespace qv
