#pragma once

// The interfaces that the rows of the model objects pass, declared once, so that every list of rows can name them
// whether or not its own header defines them.

#include "toolkit/util/automation/UtilityInterfaces.h"

namespace qv {

// The drawing graph's classes. A node, an edge and a graph cross as their drawing level; their base level is a
// further level of the same class.
QV_DECLARE_INTERFACE(QVGraphObject, QVGraphObject);
QV_DECLARE_LEVEL(QVBNode, QVDNode);
QV_DECLARE_INTERFACE(QVDNode, QVDNode);
QV_DECLARE_LEVEL(QVBEdge, QVDEdge);
QV_DECLARE_INTERFACE(QVDEdge, QVDEdge);
QV_DECLARE_LEVEL(QVBGraph, QVDGraph);
QV_DECLARE_INTERFACE(QVDGraph, QVDGraph);
QV_DECLARE_INTERFACE(QVBGraphManager, QVDGraphManager);
QV_DECLARE_INTERFACE(QVDConnector, QVConnector);
QV_DECLARE_INTERFACE(QVLabel, QVLabel);
QV_DECLARE_INTERFACE(QVDNodeLabel, QVNodeLabel);
QV_DECLARE_INTERFACE(QVDEdgeLabel, QVEdgeLabel);
QV_DECLARE_INTERFACE(QVDGraphLabel, QVGraphLabel);
QV_DECLARE_INTERFACE(QVPEdge, QVPEdge);
QV_DECLARE_INTERFACE(QVShape, QVShape);

// The tailors of the five layouts, as far as they are classes of their own.
QV_DECLARE_INTERFACE(QVTailor, QVTailor);
QV_DECLARE_INTERFACE(QVGraphTailor, QVGraphTailor);
QV_DECLARE_INTERFACE(QVNodeTailor, QVNodeTailor);
QV_DECLARE_INTERFACE(QVEdgeTailor, QVEdgeTailor);
QV_DECLARE_INTERFACE(QVHGraphTailor, QVHGraphTailor);
QV_DECLARE_INTERFACE(QVHNodeTailor, QVHNodeTailor);
QV_DECLARE_INTERFACE(QVCNodeTailor, QVCNodeTailor);
QV_DECLARE_INTERFACE(QVSNodeTailor, QVSNodeTailor);
QV_DECLARE_INTERFACE(QVTNodeTailor, QVTNodeTailor);
QV_DECLARE_INTERFACE(QVONodeTailor, QVONodeTailor);
QV_DECLARE_INTERFACE(QVHEdgeTailor, QVHEdgeTailor);
QV_DECLARE_INTERFACE(QVSEdgeTailor, QVSEdgeTailor);
QV_DECLARE_INTERFACE(QVTEdgeTailor, QVTEdgeTailor);

// The editor's model objects.
QV_DECLARE_INTERFACE(QVNode, QVENode);
QV_DECLARE_INTERFACE(QVEdge, QVEEdge);
QV_DECLARE_INTERFACE(QVGraph, QVEGraph);
QV_DECLARE_INTERFACE(QVConnector, QVEConnector);
QV_DECLARE_INTERFACE(QVNodeLabel, QVENodeLabel);
QV_DECLARE_INTERFACE(QVEdgeLabel, QVEEdgeLabel);
QV_DECLARE_INTERFACE(QVGraphLabel, QVEGraphLabel);

// What the model objects' rows take besides.
QV_DECLARE_INTERFACE(QVGraphDisplay, QVEGraphDisplay);
QV_DECLARE_INTERFACE(QVDrawingLayerInfo, QVEDrawingLayerInfo);
QV_DECLARE_INTERFACE(QVObjectView, QVEObjectView);
QV_DECLARE_INTERFACE(QVNodeView, QVENodeView);
QV_DECLARE_INTERFACE(QVEdgeView, QVEEdgeView);
QV_DECLARE_INTERFACE(QVConnectorView, QVEConnectorView);
QV_DECLARE_INTERFACE(QVLabelView, QVELabelView);
QV_DECLARE_INTERFACE(QVGraphView, QVEGraphView);

// The tools. One that has no interface of its own crosses as the tool interface that every tool begins with.
QV_DECLARE_INTERFACE(QVTool, QVETool);
QV_DECLARE_INTERFACE(QVAddNodeTool, QVEAddNodeTool);
QV_DECLARE_INTERFACE(QVAddEdgeTool, QVEAddEdgeTool);
QV_DECLARE_INTERFACE(QVPasteTool, QVEPasteTool);
QV_DECLARE_INTERFACE(QVSelectTool, QVESelectTool);
QV_DECLARE_INTERFACE(QVDrawMarqueeTool, QVEDrawMarqueeTool);
QV_DECLARE_INTERFACE(QVMarqueeZoomTool, QVEMarqueeZoomTool);
QV_DECLARE_INTERFACE(QVTransferTool, QVETransferTool);
QV_DECLARE_INTERFACE(QVEdgeNavigationTool, QVEEdgeNavigationTool);

// The factory, through which a client makes everything else.
QV_DECLARE_INTERFACE(QVFactory, QVEFactory);

// The base of every command's interface, which the factory hands out.
QV_DECLARE_INTERFACE(QVCommand, QVECommand);

// The controls library's cut-copy-paste control crosses as the plain object that it is.
class QVCutCopyPasteControl;
QV_PASS_AS(QVCutCopyPasteControl, QVObject);

} // namespace qv
