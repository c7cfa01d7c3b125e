#pragma once

// The interface of the editor's graph.

#include "automation/CommonRows.h"
#include "automation/TailorInterfaces.h"

namespace qv {

/// A search of this graph alone, or of it and the graphs nested in it.
constexpr QVDepth depthOf(bool recursive) {
    return recursive ? QVDepth::Nested : QVDepth::ThisGraph;
}

/// Appends the graph's selection to the lists that a client gives, each of which must be writable and of its kind.
void appendSelectionForClient(const QVEGraph& graph, Given<QVDList*> nodeList, Given<QVDList*> edgeList,
                              Given<QVDList*> nodeLabelList, Given<QVDList*> edgeLabelList,
                              Given<QVDList*> graphLabelList, Given<QVDList*> connectorList);

// clang-format off

#define QV_ROWS_QVGraph(ROW) \
    QV_ROWS_Clicks(ROW) \
    ROW(Get, QVCGraphTailor*, cTailor, tailorOfClass<QVCGraphTailor>(self)) \
    ROW(Get, QVHGraphTailor*, hTailor, tailorOfClass<QVHGraphTailor>(self)) \
    ROW(Get, QVOGraphTailor*, oTailor, tailorOfClass<QVOGraphTailor>(self)) \
    ROW(Get, QVSGraphTailor*, sTailor, tailorOfClass<QVSGraphTailor>(self)) \
    ROW(Get, QVTGraphTailor*, tTailor, tailorOfClass<QVTGraphTailor>(self)) \
    ROW(Function, const QVEdgeLabelDList*, selectedEdgeLabels, (bool includeIntergraph), \
        self.selectedEdgeLabels(includeIntergraph)) \
    ROW(Function, const QVDEdgeDList*, selectedEdges, (bool includeIntergraph), self.selectedEdges(includeIntergraph)) \
    ROW(Function, const QVGraphLabelDList*, selectedGraphLabels, (), &self.selectedGraphLabels()) \
    ROW(Function, const QVNodeLabelDList*, selectedNodeLabels, (), &self.selectedNodeLabels()) \
    ROW(Function, const QVDNodeDList*, selectedNodes, (), &self.selectedNodes()) \
    ROW(Function, const QVConnectorDList*, selectedConnectors, (), &self.selectedConnectors()) \
    ROW(Function, QVRect, findBounds, \
        (const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, const QVEdgeLabelDList* edgeLabelList, \
         const QVNodeLabelDList* nodeLabelList, const QVGraphLabelDList* graphLabelList, bool withIncidentEdges, \
         bool withLabels), \
        QVEGraph::boundsOf(listsOf(nodeList, edgeList, edgeLabelList, nodeLabelList, graphLabelList), \
                           {withIncidentEdges, withLabels})) \
    ROW(Method, appendSelectedObjects, \
        (Given<QVDList*> nodeList, Given<QVDList*> edgeList, Given<QVDList*> nodeLabelList, \
         Given<QVDList*> edgeLabelList, Given<QVDList*> graphLabelList, Given<QVDList*> connectorList), \
        appendSelectionForClient(self, nodeList, edgeList, nodeLabelList, edgeLabelList, graphLabelList, \
                                 connectorList)) \
    ROW(Method, deselectAll, (QVRect* rect), self.deselectAll(rect)) \
    ROW(Function, bool, hasSelectedObjects, (bool recursive, bool includeIntergraph), \
        self.hasSelectedObjects(depthOf(recursive), includeIntergraph)) \
    ROW(Function, bool, hasSelectedEdges, (bool recursive, bool includeIntergraph), \
        self.hasSelectedEdges(depthOf(recursive), includeIntergraph)) \
    ROW(Function, bool, hasSelectedLabels, (bool recursive, bool includeIntergraph), \
        self.hasSelectedLabels(depthOf(recursive), includeIntergraph)) \
    ROW(Function, bool, hasSelectedNodes, (bool recursive), self.hasSelectedNodes(depthOf(recursive))) \
    ROW(Function, bool, hasSelectedConnectors, (bool recursive), self.hasSelectedConnectors(depthOf(recursive))) \
    ROW(Method, selectAll, \
        (bool nodes, bool edges, bool nodeLabels, bool edgeLabels, bool graphLabels, bool connectors), \
        self.selectAll({nodes, edges, nodeLabels, edgeLabels, graphLabels, connectors})) \
    ROW(Function, QVRect, findSelectedBounds, (bool withIncidentEdges, bool withLabels, bool recursive), \
        self.selectionBounds({withIncidentEdges, withLabels}, depthOf(recursive))) \
    ROW(Function, QVRect, findSelectedEdgesBounds, (bool withLabels, bool recursive), \
        self.selectedEdgesBounds(withLabels, depthOf(recursive))) \
    ROW(Function, QVRect, findSelectedLabelsBounds, (bool recursive), self.selectedLabelsBounds(depthOf(recursive))) \
    ROW(Function, QVRect, findSelectedNodesBounds, (bool withIncidentEdges, bool withLabels, bool recursive), \
        self.selectedNodesBounds({withIncidentEdges, withLabels}, depthOf(recursive))) \
    QV_ROWS_AttachView(ROW, QVEGraphView) \
    QV_ROWS_GetView(ROW, QVEGraphView, graphView) \
    QV_ROWS_ObjectStrings(ROW) \
    ROW(GetPut, bool, disableInvalidation) \
    ROW(Get, QVGraphObject*, parentObject, drawingPartOf(self.parentObject()))
QV_INTERFACE(QVGraph, QVDGraph);

// clang-format on

} // namespace qv
