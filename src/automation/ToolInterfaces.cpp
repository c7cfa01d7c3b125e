#include "automation/ToolInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "automation/ToolCursorHandles.h"
#include "model/objects/QVEGraph.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVEPasteTool.h"
#include "tools/QVESelectTool.h"
#include "tools/QVETransferTool.h"

namespace qv {
namespace {

/// One of a tool's cursors, which is named either by an id or by a file.
template <class Tool>
struct CursorSource {
    void (Tool::*id)(LONG);
    void (Tool::*fileName)(StringView);
};

constexpr CursorSource<QVETool> kCursor{&QVETool::cursorID, &QVETool::cursorFileName};
constexpr CursorSource<QVETool> kMouseDownCursor{&QVETool::mouseDownCursorID, &QVETool::mouseDownCursorFileName};
constexpr CursorSource<QVETransferTool> kOverTargetCursor{&QVETransferTool::mouseDownOverTargetCursorID,
                                                          &QVETransferTool::mouseDownOverTargetCursorFileName};

// A client that sets one name of a cursor empties the other, so that the last one set is the one used.

template <class Tool>
void cursorByID(Tool& tool, CursorSource<Tool> cursor, LONG id) {
    (tool.*cursor.id)(id);
    (tool.*cursor.fileName)(StringView());
}

template <class Tool>
void cursorByFile(Tool& tool, CursorSource<Tool> cursor, StringView fileName) {
    (tool.*cursor.fileName)(fileName);
    (tool.*cursor.id)(0);
}

} // namespace

QV_WRAPPER(AWQVETool, QVTool, kEditorErrorSource);
QV_WRAPPER(AWQVEAddNodeTool, QVAddNodeTool, kEditorErrorSource);
QV_WRAPPER(AWQVEAddEdgeTool, QVAddEdgeTool, kEditorErrorSource);
QV_WRAPPER(AWQVEPasteTool, QVPasteTool, kEditorErrorSource);
QV_WRAPPER(AWQVESelectTool, QVSelectTool, kEditorErrorSource);
QV_WRAPPER(AWQVEDrawMarqueeTool, QVDrawMarqueeTool, kEditorErrorSource);
QV_WRAPPER(AWQVEMarqueeZoomTool, QVMarqueeZoomTool, kEditorErrorSource);
QV_WRAPPER(AWQVETransferTool, QVTransferTool, kEditorErrorSource);
QV_WRAPPER(AWQVEEdgeNavigationTool, QVEdgeNavigationTool, kEditorErrorSource);

} // namespace qv
