// The interfaces of the clipboard commands and of the commands that nest, fold and hide.

#include "automation/CommandInterfaces.h"
#include "automation/EditorErrorSource.h"
#include "commands/QVECollapseCmd.h"
#include "commands/QVECopyCmd.h"
#include "commands/QVECutCmd.h"
#include "commands/QVEDuplicateCmd.h"
#include "commands/QVEExpandCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEHideCmd.h"
#include "commands/QVEPasteCmd.h"
#include "commands/QVEUnfoldCmd.h"
#include "commands/QVEUnhideCmd.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVENode.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/util/automation/ArgumentChecks.h"
#include "views/QVEEdgeView.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

void initPaste(QVEPasteCmd& command, QVPoint point, QVGraphObject& graphObject,
               Given<QVCutCopyPasteControl&> cutCopyPasteControl, bool select, bool pasteOption) {
    QVEObject* const target = graphNodeOrEdge(graphObject, u"graphObject must be a graph, node, or edge.");
    if (!target)
        return;
    if (auto* const control = argumentAs<QVCutCopyPasteControl>(cutCopyPasteControl, u"cutCopyPasteControl"))
        command.init(point, target, control, select, pasteOption);
}

void initUnfoldList(QVEUnfoldCmd& command, const QVDNodeDList* metaNodeList, bool selectUnfolded, bool relayout) {
    if (metaNodeList)
        command.init(metaNodeList, selectUnfolded, relayout);
    else
        QVErrorInfoScope::setError(u"Argument metaNodeList should not be Nothing.");
}

} // namespace

QV_WRAPPER(AWQVECopyCmd, QVCopyCmd, kEditorErrorSource);
QV_WRAPPER(AWQVECutCmd, QVCutCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEPasteCmd, QVPasteCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEDuplicateCmd, QVDuplicateCmd, kEditorErrorSource);
QV_WRAPPER(AWQVECollapseCmd, QVCollapseCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEExpandCmd, QVExpandCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEFoldCmd, QVFoldCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEUnfoldCmd, QVUnfoldCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEHideCmd, QVHideCmd, kEditorErrorSource);
QV_WRAPPER(AWQVEUnhideCmd, QVUnhideCmd, kEditorErrorSource);

} // namespace qv
