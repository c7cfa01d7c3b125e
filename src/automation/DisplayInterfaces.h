#pragma once

// The interfaces of the display and of what it shares with other displays: its scroll state, its preferences and their
// drawing layers. The display itself offers only an identity, which rows of other interfaces take to name a display.

#include "automation/InterfaceNames.h"

namespace qv {

QV_DECLARE_INTERFACE(QVRangeModel, QVE2DRangeModel);
QV_DECLARE_INTERFACE(QVDisplayPreferences, QVEDisplayPreferences);

// clang-format off
#define QV_ROWS_QVGraphDisplay(ROW)
QV_INTERFACE(QVGraphDisplay, IDispatch);

#define QV_ROWS_QVDrawingLayerInfo(ROW) \
    ROW(GetPut, bool, showBackground) \
    ROW(GetPut, bool, showConnectors) \
    ROW(GetPut, bool, showEdgeLabels) \
    ROW(GetPut, bool, showEdges) \
    ROW(GetPut, bool, showGraphLabels) \
    ROW(GetPut, bool, showIntergraphEdgeLabels) \
    ROW(GetPut, bool, showIntergraphEdges) \
    ROW(GetPut, bool, showNodeLabels) \
    ROW(GetPut, bool, showNodes) \
    ROW(GetPut, bool, showPorts) \
    ROW(GetPut, bool, showVisualCues) \
    ROW(GetPut, LONG, arrowHeadLowResolutionDeviceThreshold) \
    ROW(GetPut, LONG, edgeLowResolutionDeviceThreshold) \
    ROW(GetPut, LONG, nodeLowResolutionDeviceThreshold)
QV_INTERFACE(QVDrawingLayerInfo, IDispatch);

/// A limit of one axis. Setting it proposes that axis with only this limit changed, which the model then normalizes.
#define QV_ROWS_RangeLimit(ROW, axis, Limit, limit) \
    ROW(PutNamed, axis##Limit, (double value), proposeLimit(self, Axis::axis, &QVERangeModel::limit, value)) \
    ROW(Get, double, axis##Limit, self.axis##RangeModel().limit())

#define QV_ROWS_QVRangeModel(ROW) \
    QV_ROWS_RangeLimit(ROW, x, PageMax, pageMax) \
    QV_ROWS_RangeLimit(ROW, x, PageMin, pageMin) \
    QV_ROWS_RangeLimit(ROW, x, RangeMax, rangeMax) \
    QV_ROWS_RangeLimit(ROW, x, RangeMin, rangeMin) \
    QV_ROWS_RangeLimit(ROW, y, PageMax, pageMax) \
    QV_ROWS_RangeLimit(ROW, y, PageMin, pageMin) \
    QV_ROWS_RangeLimit(ROW, y, RangeMax, rangeMax) \
    QV_ROWS_RangeLimit(ROW, y, RangeMin, rangeMin)
QV_INTERFACE(QVRangeModel, IDispatch);

#define QV_ROWS_QVDisplayPreferences(ROW) \
    ROW(GetPut, bool, autoHideScrollBars) \
    ROW(GetPut, bool, autoFitInWindow) \
    ROW(GetPut, bool, blinkSelectedAfterLayout) \
    ROW(GetPut, bool, keepFocalPointSingleSelected) \
    ROW(GetPut, bool, blinkUnfoldedNodes) \
    ROW(GetPut, bool, blinkUnhiddenNodes) \
    ROW(GetPut, bool, blinkNewFolders) \
    ROW(GetPut, bool, disableAutoScrolling) \
    ROW(GetPut, bool, disableScrollRangeGrowing) \
    ROW(GetPut, bool, showToolTips) \
    ROW(GetPut, LONG, blinkInterval) \
    ROW(GetPut, LONG, blinkSequences) \
    ROW(GetPut, double, minZoomLevel) \
    ROW(GetPut, double, maxZoomLevel) \
    ROW(GetPut, double, minInPlaceTextEditZoomLevel) \
    ROW(GetPut, double, maxInPlaceTextEditZoomLevel) \
    ROW(GetPut, LONG, edgeNavigationInterval) \
    ROW(GetPut, bool, edgeNavigationFollowPath) \
    ROW(GetPut, bool, fitInWindowOnSwitchGraph) \
    ROW(GetPut, COLORREF, selectedColor) \
    ROW(GetPut, bool, comicStyleToolTips) \
    ROW(Get, QVEDrawingLayerInfo*, drawingLayerInfo)
QV_INTERFACE(QVDisplayPreferences, IDispatch);
// clang-format on

} // namespace qv
