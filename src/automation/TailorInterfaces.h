#pragma once

// The interfaces of the layouts' tailors: the options that a graph, a node or an edge gives each layout style.

#include "automation/InterfaceNames.h"
#include "toolkit/graph/QVTailors.h"

namespace qv {

// The tailors that hold no options of their own are instances of one template.
QV_DECLARE_INTERFACE_OF(QVCGraphTailor, QVCGraphTailor);
QV_DECLARE_INTERFACE_OF(QVSGraphTailor, QVSGraphTailor);
QV_DECLARE_INTERFACE_OF(QVTGraphTailor, QVTGraphTailor);
QV_DECLARE_INTERFACE_OF(QVOGraphTailor, QVOGraphTailor);
QV_DECLARE_INTERFACE_OF(QVCEdgeTailor, QVCEdgeTailor);
QV_DECLARE_INTERFACE_OF(QVOEdgeTailor, QVOEdgeTailor);

/// The object's tailor for the style of the class asked for, when it is of that class; else null.
template <class Tailor, class Object>
Tailor* tailorOfClass(Object& object) {
    return dynamic_cast<Tailor*>(object.tailor(Tailor::kStyle));
}

// clang-format off

#define QV_ROWS_QVTailor(ROW) \
    ROW(Get, QVELayoutStyle, layoutStyle)
QV_INTERFACE(QVTailor, QVObject);

#define QV_ROWS_QVGraphTailor(ROW)
QV_INTERFACE(QVGraphTailor, QVTailor);
#define QV_ROWS_QVNodeTailor(ROW)
QV_INTERFACE(QVNodeTailor, QVTailor);
#define QV_ROWS_QVEdgeTailor(ROW)
QV_INTERFACE(QVEdgeTailor, QVTailor);

#define QV_ROWS_QVHGraphTailor(ROW) \
    ROW(GetPut, bool, usesPorts) \
    ROW(GetPut, LONG, numberOfLevels)
QV_INTERFACE(QVHGraphTailor, QVGraphTailor);

#define QV_ROWS_QVCGraphTailor(ROW)
QV_INTERFACE(QVCGraphTailor, QVGraphTailor);
#define QV_ROWS_QVSGraphTailor(ROW)
QV_INTERFACE(QVSGraphTailor, QVGraphTailor);
#define QV_ROWS_QVTGraphTailor(ROW)
QV_INTERFACE(QVTGraphTailor, QVGraphTailor);
#define QV_ROWS_QVOGraphTailor(ROW)
QV_INTERFACE(QVOGraphTailor, QVGraphTailor);

#define QV_ROWS_QVHNodeTailor(ROW) \
    ROW(GetPut, LONG, leftPorts) \
    ROW(GetPut, LONG, rightPorts) \
    ROW(GetPut, LONG, topPorts) \
    ROW(GetPut, LONG, bottomPorts) \
    ROW(GetPut, LONG, actualLevelNumber) \
    ROW(GetPut, bool, invertible) \
    ROW(GetPut, bool, stretchable) \
    ROW(GetPut, LONG, minStretchableSize) \
    ROW(GetPut, LONG, sideOffset)
QV_INTERFACE(QVHNodeTailor, QVNodeTailor);

#define QV_ROWS_QVCNodeTailor(ROW) \
    ROW(GetPut, LONG, groupID)
QV_INTERFACE(QVCNodeTailor, QVNodeTailor);

#define QV_ROWS_QVSNodeTailor(ROW) \
    ROW(GetPut, bool, constrained)
QV_INTERFACE(QVSNodeTailor, QVNodeTailor);

#define QV_ROWS_QVTNodeTailor(ROW) \
    ROW(GetPut, bool, desiredRootNode) \
    ROW(GetPut, bool, isRootNode)
QV_INTERFACE(QVTNodeTailor, QVNodeTailor);

#define QV_ROWS_QVONodeTailor(ROW) \
    ROW(GetPut, QVResizeStyle, resizeStyle)
QV_INTERFACE(QVONodeTailor, QVNodeTailor);

#define QV_ROWS_QVHEdgeTailor(ROW) \
    ROW(GetPut, QVPortStyle, sourcePortStyle) \
    ROW(GetPut, LONG, sourcePortNumber) \
    ROW(GetPut, QVPortStyle, targetPortStyle) \
    ROW(GetPut, LONG, targetPortNumber) \
    ROW(GetPut, bool, nonLeveling)
QV_INTERFACE(QVHEdgeTailor, QVEdgeTailor);

#define QV_ROWS_QVCEdgeTailor(ROW)
QV_INTERFACE(QVCEdgeTailor, QVEdgeTailor);

#define QV_ROWS_QVSEdgeTailor(ROW) \
    ROW(GetPut, LONG, desiredEdgeLength)
QV_INTERFACE(QVSEdgeTailor, QVEdgeTailor);

#define QV_ROWS_QVTEdgeTailor(ROW) \
    ROW(GetPut, bool, desiredTreeEdge) \
    ROW(GetPut, bool, isTreeEdge)
QV_INTERFACE(QVTEdgeTailor, QVEdgeTailor);

#define QV_ROWS_QVOEdgeTailor(ROW)
QV_INTERFACE(QVOEdgeTailor, QVEdgeTailor);

// clang-format on

} // namespace qv
