#include "automation/CommandInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "commands/QVEAddBendCmd.h"
#include "commands/QVEAddChildGraphCmd.h"
#include "commands/QVEAddConnectorCmd.h"
#include "commands/QVEAddEdgeCmd.h"
#include "commands/QVEAddLabelCmd.h"
#include "commands/QVEAddNodeCmd.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "toolkit/graph/QVPath.h"
#include "toolkit/util/automation/ArgumentChecks.h"

namespace qv {

QVEObject* graphNodeOrEdge(QVGraphObject& object, StringView message) {
    switch (object.kind()) {
    case QVObjectKind::Graph:
    case QVObjectKind::Node:
    case QVObjectKind::Edge:
        if (auto* const editorObject = dynamic_cast<QVEObject*>(&object))
            return editorObject;
        break;
    default: break;
    }
    QVErrorInfoScope::setError(message, E_FAIL);
    return nullptr;
}

QVEGraphObject* editorMember(QVGraphObject& object) {
    auto* const member = dynamic_cast<QVEGraphObject*>(&object);
    if (!member)
        QVErrorInfoScope::setError(u"The input graph object must be either a node, edge, label, or connector.");
    return member;
}

bool requireNodesOrEdges(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList) {
    if (nodeList || edgeList)
        return true;
    QVErrorInfoScope::setError(u"One of nodeList and edgeList must not be Nothing.");
    return false;
}

namespace {

void initAddChildGraph(QVEAddChildGraphCmd& command, QVGraphObject& graphObject, QVELayoutStyle style) {
    if (QVEGraphObject* const member = editorMember(graphObject))
        command.init(member, style);
}

void initAddLabel(QVEAddLabelCmd& command, QVGraphObject& ownerObject, StringView text, bool select) {
    if (QVEObject* const owner = graphNodeOrEdge(ownerObject, u"ownerObject must be a graph, node, or edge."))
        command.init(owner, text, select);
}

} // namespace

QV_WRAPPER(AWQVECommand, QVCommand, kEditorErrorSource);
QV_WRAPPER(AWQVEAddBendCmd, QVAddBendCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEAddChildGraphCmd, QVAddChildGraphCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEAddConnectorCmd, QVAddConnectorCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEAddEdgeCmd, QVAddEdgeCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEAddLabelCmd, QVAddLabelCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEAddNodeCmd, QVAddNodeCmd, kEditorErrorSource);

} // namespace qv
