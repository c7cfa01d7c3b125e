#pragma once

// The interface of the editor's node.

#include "automation/CommonRows.h"
#include "automation/TailorInterfaces.h"

namespace qv {

enum class QVPortStyle : LONG;

// clang-format off
#define QV_ROWS_QVNode(ROW) \
    QV_ROWS_Clicks(ROW) \
    ROW(Method, arrangeConnectors, (), self.arrangeConnectors()) \
    ROW(Function, bool, hasConnectorRules, (), self.hasConnectorRules()) \
    ROW(Get, QVCNodeTailor*, cTailor, tailorOfClass<QVCNodeTailor>(self)) \
    ROW(Get, QVHNodeTailor*, hTailor, tailorOfClass<QVHNodeTailor>(self)) \
    ROW(Get, QVONodeTailor*, oTailor, tailorOfClass<QVONodeTailor>(self)) \
    ROW(Get, QVSNodeTailor*, sTailor, tailorOfClass<QVSNodeTailor>(self)) \
    ROW(Get, QVTNodeTailor*, tTailor, tailorOfClass<QVTNodeTailor>(self)) \
    ROW(Function, QVEConnector*, findConnectorAt, (const QVPoint& point, const QVEDrawingLayerInfo& drawingLayerInfo), \
        self.connectorAt(point, &drawingLayerInfo)) \
    ROW(Method, portAt, (const QVPoint& point, LONG& portNumber, EnumeratedPlace<QVPortStyle> portStyle), \
        portAt(self, point, portNumber, portStyle)) \
    QV_ROWS_AttachView(ROW, QVENodeView) \
    ROW(Get, QVENodeView*, collapsedView) \
    ROW(Get, QVENodeView*, expandedView) \
    QV_ROWS_GetView(ROW, QVENodeView, nodeView) \
    QV_ROWS_SelectionAndTests(ROW) \
    ROW(Function, QVRect, getBounds, (bool withEdges, bool withLabels, bool withEdgeLabels), \
        nodeBounds(self, QVENodeParts{withEdges, withLabels, withEdgeLabels})) \
    QV_ROWS_ObjectStrings(ROW) \
    QV_ROWS_ChildGraph(ROW)
QV_INTERFACE(QVNode, QVDNode);
// clang-format on

} // namespace qv
