#pragma once

// The interfaces of the views. Every view answers the object view's interface, through a wrapper of its own, and that
// of its class; the class's interface begins with the object view's rows, which it passes on to that wrapper, so that
// both answer alike. A view's boolean properties are bits of its flags; the others are its fields, which a view stores
// unchecked.

#include "automation/InterfaceNames.h"
#include "platform/com/Font.h"

namespace qv {

namespace QVCOM {
enum class QVNameFitModeEnum : LONG;
enum class QVGridTypeEnum : LONG;
enum class QVJustificationEnum : LONG;
} // namespace QVCOM

// clang-format off

#define QV_ROWS_QVObjectView(ROW) \
    ROW(Get, String, className, String(plainClassName(typeid(self)))) \
    ROW(PutGet, bool, showDefaultProperties)
QV_INTERFACE(QVObjectView, IDispatch);

/// The rows of a view's name font.
#define QV_ROWS_NameFont(ROW) \
    ROW(Get, IFontDisp*, nameFont, nameFontOf(self.nameFont())) \
    ROW(Method, setNameFont, (IFontDisp* font, QVEFactory* factory), self.nameFont(logFontFromFontDisp(font), factory))

/// The last row of every view's interface. An owner of another class is as good as none, and so is a connector or a
/// label of the drawing graph that is not the editor's.
#define QV_ROWS_Clone(ROW, View, Owner, owner) \
    ROW(Function, View*, clone, (QVEFactory& factory, IfFits<Owner> owner), self.clone(&factory, editorOwner(owner.object)))

#define QV_ROWS_QVNodeView(ROW) \
    ROW(Get, LONG, viewIndex) \
    ROW(Function, LONG, addView, (QVENodeView& view, LONG id), addToViewSet(self, view, id)) \
    ROW(Function, bool, deleteView, (LONG index), self.removeView(index)) \
    ROW(Function, QVENodeView*, getView, (LONG index), self.view(index)) \
    ROW(Function, bool, activateView, (LONG index), self.activateView(index)) \
    ROW(Get, LONG, numberOfViews) \
    ROW(Function, LONG, getViewIndex, (LONG id), self.indexOfID(id)) \
    ROW(Function, LONG, getViewID, (LONG index), self.viewID(index)) \
    ROW(Function, bool, setViewID, (LONG index, LONG id), self.viewID(index, id) != -1) \
    ROW(GetPut, bool, disableInPlaceEditing) \
    ROW(GetPut, COLORREF, backgroundColor) \
    ROW(GetPut, COLORREF, nameColor) \
    ROW(Get, QVENode*, ownerNode) \
    ROW(GetPut, bool, resizable) \
    QV_ROWS_NameFont(ROW) \
    QV_ROWS_Clone(ROW, QVENodeView, QVENode, ownerNode)
QV_INTERFACE(QVNodeView, QVObjectView);

#define QV_ROWS_QVEdgeView(ROW) \
    ROW(GetPut, bool, disableDragEdge) \
    ROW(GetPut, bool, disableReconnectEdge) \
    ROW(GetPut, LONG, width) \
    ROW(Method, getArrowHeadSize, (LONG& width, LONG& height), arrowHeadSizeOf(self, width, height)) \
    ROW(Method, setArrowHeadSize, (LONG width, LONG height), self.arrowHeadSize(QVTuple{width, height})) \
    ROW(Get, QVEEdge*, ownerEdge) \
    QV_ROWS_Clone(ROW, QVEEdgeView, QVEEdge, ownerEdge)
QV_INTERFACE(QVEdgeView, QVObjectView);

#define QV_ROWS_QVConnectorView(ROW) \
    ROW(Get, QVEConnector*, ownerConnector) \
    QV_ROWS_Clone(ROW, QVEConnectorView, QVConnector, ownerConnector)
QV_INTERFACE(QVConnectorView, QVObjectView);

#define QV_ROWS_QVLabelView(ROW) \
    ROW(GetPut, bool, disableInPlaceEditing) \
    ROW(GetPut, COLORREF, backgroundColor) \
    ROW(GetPut, COLORREF, borderColor) \
    ROW(GetPut, LONG, borderWidth) \
    ROW(GetPut, LONG, maxWidth) \
    ROW(GetPut, COLORREF, nameColor) \
    ROW(Get, QVLabel*, ownerLabel) \
    QV_ROWS_NameFont(ROW) \
    ROW(GetPut, bool, resizable) \
    QV_ROWS_Clone(ROW, QVELabelView, QVLabel, ownerLabel) \
    ROW(GetPut, QVCOM::QVNameFitModeEnum, fitToNameMode) \
    ROW(Get, QVCOM::QVJustificationEnum, horizontalJustification) \
    ROW(Put, QVCOM::QVJustificationEnum, horizontalJustification, \
        self.horizontalJustification(static_cast<LONG>(value)))
QV_INTERFACE(QVLabelView, QVObjectView);

#define QV_ROWS_QVGraphView(ROW) \
    ROW(GetPut, bool, showGrid) \
    ROW(GetPut, LONG, gridSize) \
    ROW(GetPut, QVCOM::QVGridTypeEnum, gridType) \
    ROW(GetPut, LONG, gridMinCellPixels) \
    ROW(GetPut, LONG, cellsPerSubGrid) \
    ROW(GetPut, LONG, numSubGrids) \
    ROW(GetPut, COLORREF, lineGridColorA) \
    ROW(GetPut, COLORREF, lineGridColorB) \
    ROW(GetPut, COLORREF, lineGridColorC) \
    ROW(GetPut, COLORREF, pointGridColorA) \
    ROW(GetPut, COLORREF, pointGridColorB) \
    ROW(GetPut, COLORREF, pointGridColorC) \
    ROW(GetPut, COLORREF, backgroundColor) \
    ROW(Get, QVEGraph*, ownerGraph) \
    QV_ROWS_Clone(ROW, QVEGraphView, QVEGraph, ownerGraph)
QV_INTERFACE(QVGraphView, QVObjectView);

// clang-format on

} // namespace qv
