#pragma once

// The interface of the editor's edge.

#include "automation/CommonRows.h"
#include "automation/TailorInterfaces.h"

namespace qv {

class QVEEdge;

/// What the edge's view paints, and with `withLabels` its labels' views too; without a view, the rectangle that a new
/// one starts as.
QVRect edgeBounds(const QVEEdge& edge, bool withLabels);

// clang-format off

#define QV_ROWS_QVEdge(ROW) \
    QV_ROWS_Clicks(ROW) \
    ROW(Function, QVPEdge*, segmentAt, (LONG x, LONG y), self.segmentAt({x, y})) \
    ROW(Function, QVGraphObject*, bendAt, (LONG x, LONG y), self.bendAt({x, y})) \
    ROW(Get, QVEdgeTailor*, cTailor, self.tailor(QVELayoutStyle::Circular)) \
    ROW(Get, QVHEdgeTailor*, hTailor, tailorOfClass<QVHEdgeTailor>(self)) \
    ROW(Get, QVOEdgeTailor*, oTailor, tailorOfClass<QVOEdgeTailor>(self)) \
    ROW(Get, QVSEdgeTailor*, sTailor, tailorOfClass<QVSEdgeTailor>(self)) \
    ROW(Get, QVTEdgeTailor*, tTailor, tailorOfClass<QVTEdgeTailor>(self)) \
    QV_ROWS_AttachView(ROW, QVEEdgeView) \
    QV_ROWS_GetView(ROW, QVEEdgeView, edgeView) \
    QV_ROWS_SelectionAndTests(ROW) \
    ROW(Function, QVRect, getBounds, (bool withLabels), edgeBounds(self, withLabels)) \
    QV_ROWS_ObjectStrings(ROW) \
    QV_ROWS_ChildGraph(ROW)
QV_INTERFACE(QVEdge, QVDEdge);

// clang-format on

} // namespace qv
