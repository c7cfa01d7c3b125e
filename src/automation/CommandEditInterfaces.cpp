// The interfaces of the commands that delete, move, resize, snap, reconnect and lay out.

#include "automation/CommandInterfaces.h"
#include "automation/EditorErrorSource.h"
#include "commands/QVEClearAllCmd.h"
#include "commands/QVEDeleteChildGraphCmd.h"
#include "commands/QVEDeleteConnectorCmd.h"
#include "commands/QVEDeleteObjectsCmd.h"
#include "commands/QVEEdgeLayoutCmd.h"
#include "commands/QVELabelLayoutCmd.h"
#include "commands/QVELayoutCmd.h"
#include "commands/QVEMoveCmd.h"
#include "commands/QVEMoveSelectedCmd.h"
#include "commands/QVEReconnectEdgeCmd.h"
#include "commands/QVEResizeCmd.h"
#include "commands/QVESnapToGridCmd.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "toolkit/util/automation/ArgumentChecks.h"

namespace qv {
namespace {

constexpr StringView kNodeOrLabel = u"The input graph object must be either a node or label.";

void initDeleteChildGraph(QVEDeleteChildGraphCmd& command, QVGraphObject& graphObject) {
    if (QVEGraphObject* const member = editorMember(graphObject))
        command.init(member);
}

void initDeleteObjects(QVEDeleteObjectsCmd& command, QVEGraph& graph, const QVDNodeDList* nodeList,
                       const QVDEdgeDList* edgeList, const QVEdgeLabelDList* edgeLabelList,
                       const QVNodeLabelDList* nodeLabelList, const QVGraphLabelDList* graphLabelList,
                       const QVConnectorDList* connectorList) {
    if (!nodeList && !edgeList && !edgeLabelList && !nodeLabelList && !graphLabelList && !connectorList) {
        command.init(&graph);
        return;
    }
    // The command only reads the lists that the record names.
    const QVESelectionLists lists{const_cast<QVDNodeDList*>(nodeList),
                                  const_cast<QVDEdgeDList*>(edgeList),
                                  const_cast<QVGraphLabelDList*>(graphLabelList),
                                  const_cast<QVNodeLabelDList*>(nodeLabelList),
                                  const_cast<QVEdgeLabelDList*>(edgeLabelList),
                                  const_cast<QVConnectorDList*>(connectorList)};
    command.init(&graph, &lists);
}

void initMoveLists(QVEMoveCmd& command, Given<const QVDList*> nodeList, Given<const QVDList*> edgeLabelList,
                   Given<const QVDList*> nodeLabelList, Given<const QVDList*> graphLabelList, QVPoint point,
                   bool relative, Given<QVEGraphDisplay*> graphDisplay) {
    if (!nodeList && !edgeLabelList && !nodeLabelList && !graphLabelList) {
        QVErrorInfoScope::setError(
            u"One of nodeList, edgeLabelList, nodeLabelList, and graphLabelList must not be Nothing.");
        return;
    }
    if (!requireArgument(graphDisplay, u"graphDisplay"))
        return;
    const auto* const nodes = argumentAs<const QVDNodeDList>(nodeList, u"nodeList");
    const auto* const edgeLabels = argumentAs<const QVEdgeLabelDList>(edgeLabelList, u"edgeLabelList");
    const auto* const nodeLabels = argumentAs<const QVNodeLabelDList>(nodeLabelList, u"nodeLabelList");
    const auto* const graphLabels = argumentAs<const QVGraphLabelDList>(graphLabelList, u"graphLabelList");
    QVEGraphDisplay* const display = argumentAs<QVEGraphDisplay>(graphDisplay, u"graphDisplay");
    if (!QVErrorInfoScope::hasError())
        command.init(nodes, edgeLabels, nodeLabels, graphLabels, point, relative, display);
}

/// A node, or else a label: the objects that can be moved and resized alone. Null after refusing any other.
QVGraphObject* nodeOrLabel(QVGraphObject& graphObject) {
    if (dynamic_cast<QVENode*>(&graphObject) || dynamic_cast<QVELabel*>(&graphObject))
        return &graphObject;
    QVErrorInfoScope::setError(kNodeOrLabel);
    return nullptr;
}

void initMoveObject(QVEMoveCmd& command, QVGraphObject& graphObject, QVPoint point, bool relative,
                    Given<QVEGraphDisplay&> graphDisplay) {
    if (!nodeOrLabel(graphObject))
        return;
    QVEGraphDisplay* const display = argumentAs<QVEGraphDisplay>(graphDisplay, u"graphDisplay");
    if (!display)
        return;
    if (auto* const node = dynamic_cast<QVENode*>(&graphObject))
        command.init(node, point, relative, display);
    else
        command.init(dynamic_cast<QVLabel*>(&graphObject), point, relative, display);
}

void initResize(QVEResizeCmd& command, QVGraphObject& graphObject, QVTuple size, QVEResizeHandle handle,
                Given<QVEGraphDisplay&> graphDisplay, bool keepAspectRatio) {
    if (!nodeOrLabel(graphObject))
        return;
    QVEGraphDisplay* const display = argumentAs<QVEGraphDisplay>(graphDisplay, u"graphDisplay");
    if (!display)
        return;
    if (size.width < 0 || size.height < 0)
        QVErrorInfoScope::setError(u"An object cannot have a negative width or height.");
    else if (auto* const node = dynamic_cast<QVENode*>(&graphObject))
        command.init(node, size, handle, keepAspectRatio, display);
    else
        command.init(dynamic_cast<QVELabel*>(&graphObject), size, handle, keepAspectRatio, display);
}

/// A given list is used, and the graph is not looked at.
void initEdgeLayout(QVEEdgeLayoutCmd& command, Given<QVEGraph*> graph, const QVDEdgeDList* edgeList,
                    QVEEdgeRoutingMode mode) {
    if (edgeList)
        command.init(edgeList, mode);
    else if (requireArgument(graph, u"graph"))
        if (QVEGraph* const editorGraph = argumentAs<QVEGraph>(graph, u"graph"))
            command.init(editorGraph, mode);
}

} // namespace

QV_WRAPPER(AWQVEClearAllCmd, QVClearAllCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEDeleteChildGraphCmd, QVDeleteChildGraphCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEDeleteConnectorCmd, QVDeleteConnectorCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEDeleteObjectsCmd, QVDeleteObjectsCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEMoveCmd, QVMoveCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEMoveSelectedCmd, QVMoveSelectedCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEReconnectEdgeCmd, QVReconnectEdgeCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEResizeCmd, QVResizeCmd, kEditorErrorSource);
QV_WRAPPER(AWQVESnapToGridCmd, QVSnapToGridCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEEdgeLayoutCmd, QVEdgeLayoutCmd, kEditorErrorSource);
QV_WRAPPER(AWQVELabelLayoutCmd, QVLabelLayoutCmd, kEditorErrorSource);
QV_WRAPPER(AWQVELayoutCmd, QVLayoutCmd, kEditorErrorSource);

} // namespace qv
