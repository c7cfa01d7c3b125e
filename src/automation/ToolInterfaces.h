#pragma once

// The interfaces of the tools. Every tool has the tool interface; the tools with an interface of their own begin it
// with the tool interface's rows, which they pass on to it, so that both lead to the same state.

#include "automation/InterfaceNames.h"

namespace qv {

enum QVEToolCursorId : UINT;
namespace QVCOM {
enum class QVEdgeNavigationModeEnum : LONG;
} // namespace QVCOM

// clang-format off

/// A cursor is named by an id or by a file, and setting either empties the other. The library or program whose cursors
/// an id is looked up in first crosses as the number that `ToolCursorHandles` gives its cursors.
#define QV_ROWS_QVTool(ROW) \
    ROW(Get, QVEToolCursorId, cursorID) \
    ROW(Put, QVEToolCursorId, cursorID, cursorByID(self, kCursor, static_cast<LONG>(value))) \
    ROW(Get, QVEToolCursorId, mouseDownCursorID) \
    ROW(Put, QVEToolCursorId, mouseDownCursorID, cursorByID(self, kMouseDownCursor, static_cast<LONG>(value))) \
    ROW(Put, String, cursorFileName, cursorByFile(self, kCursor, value)) \
    ROW(Get, String, cursorFileName) \
    ROW(Put, String, mouseDownCursorFileName, cursorByFile(self, kMouseDownCursor, value)) \
    ROW(Get, String, mouseDownCursorFileName) \
    ROW(Get, LONG, cursorAppHandle, ToolCursorHandles::handleOf(self.cursorAppHandle())) \
    ROW(Put, LONG, cursorAppHandle, self.cursorAppHandle(ToolCursorHandles::resourcesOf(value))) \
    ROW(Get, LONG, mouseDownCursorAppHandle, ToolCursorHandles::handleOf(self.mouseDownCursorAppHandle())) \
    ROW(Put, LONG, mouseDownCursorAppHandle, self.mouseDownCursorAppHandle(ToolCursorHandles::resourcesOf(value))) \
    ROW(GetPut, LONG, userData) \
    ROW(GetPut, IUnknown*, userObject, pUserObject) \
    ROW(Get, LONG, ID, self.serialNumber()) \
    ROW(GetPut, bool, disableHitTestOnMouseMove)
QV_INTERFACE(QVTool, IDispatch);

#define QV_ROWS_QVAddNodeTool(ROW) \
    ROW(PutGet, String, defaultNodeName) \
    ROW(PutGet, String, defaultToolTipText) \
    ROW(GetPut, bool, createDefaultConnectors)
QV_INTERFACE(QVAddNodeTool, QVTool);

#define QV_ROWS_QVAddEdgeTool(ROW) \
    ROW(PutGet, String, defaultEdgeName) \
    ROW(PutGet, String, defaultToolTipText) \
    ROW(GetPut, bool, createBends) \
    ROW(GetPut, bool, alwaysShowConnectors) \
    ROW(GetPut, bool, alwaysShowPorts)
QV_INTERFACE(QVAddEdgeTool, QVTool);

#define QV_ROWS_QVPasteTool(ROW) \
    ROW(Method, init, (QVCutCopyPasteControl& cutCopyPasteControl), self.init(&cutCopyPasteControl))
QV_INTERFACE(QVPasteTool, QVTool);

#define QV_ROWS_QVSelectTool(ROW) \
    ROW(GetPut, bool, disableDrag) \
    ROW(GetPut, bool, disableMarqueeSelection) \
    ROW(GetPut, bool, disableTransfer) \
    ROW(GetPut, double, dragTolerance)
QV_INTERFACE(QVSelectTool, QVTool);

/// The graph may be Nothing, or any object that is no graph, which counts as Nothing.
#define QV_ROWS_QVDrawMarqueeTool(ROW) \
    ROW(Method, init, (LONG startX, LONG startY, LONG endX, LONG endY, bool pointsInWorld, IfFits<QVEGraph> graph), \
        self.init(QVPoint{startX, startY}, QVPoint{endX, endY}, pointsInWorld, graph)) \
    ROW(GetPut, bool, clipCursorInNestedGraph) \
    ROW(GetPut, LONG, borderSize)
QV_INTERFACE(QVDrawMarqueeTool, QVTool);

#define QV_ROWS_QVMarqueeZoomTool(ROW) \
    ROW(GetPut, LONG, borderSize)
QV_INTERFACE(QVMarqueeZoomTool, QVTool);

#define QV_ROWS_QVTransferTool(ROW) \
    ROW(Get, QVEToolCursorId, mouseDownOverTargetCursorID) \
    ROW(Put, QVEToolCursorId, mouseDownOverTargetCursorID, \
        cursorByID(self, kOverTargetCursor, static_cast<LONG>(value))) \
    ROW(Put, String, mouseDownOverTargetCursorFileName, cursorByFile(self, kOverTargetCursor, value)) \
    ROW(Get, String, mouseDownOverTargetCursorFileName) \
    ROW(Get, LONG, mouseDownOverTargetCursorAppHandle, \
        ToolCursorHandles::handleOf(self.mouseDownOverTargetCursorAppHandle())) \
    ROW(Put, LONG, mouseDownOverTargetCursorAppHandle, \
        self.mouseDownOverTargetCursorAppHandle(ToolCursorHandles::resourcesOf(value)))
QV_INTERFACE(QVTransferTool, QVTool);

#define QV_ROWS_QVEdgeNavigationTool(ROW) \
    ROW(Get, QVCOM::QVEdgeNavigationModeEnum, edgeNavigationMode) \
    ROW(Put, QVCOM::QVEdgeNavigationModeEnum, edgeNavigationMode, self.edgeNavigationMode(static_cast<LONG>(value)))
QV_INTERFACE(QVEdgeNavigationTool, QVTool);

// clang-format on

} // namespace qv
