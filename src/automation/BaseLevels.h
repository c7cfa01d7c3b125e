#pragma once

// The interfaces of the drawing graph's classes: the levels that every model object's interface begins with. The
// editor's interfaces pass these rows on to them unchanged.
//
// A row that has only a position keeps its slot and answers E_NOTIMPL; late binding does not know it. Such slots are
// numbered alike on purpose, which is why their interfaces tell clang-tidy that no name is a misspelt override.

#include "automation/InterfaceNames.h"
#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {

/// The graph that holds an object; for an edge between graphs, and its labels, the innermost graph around both ends.
QVDGraph* logicalOwnerGraph(const QVGraphObject& object);

// clang-format off

/// The row with which every level after the graph object's begins.
#define QV_ROWS_LogicalOwner(ROW) \
    ROW(Get, QVDGraph*, logicalOwnerGraph, logicalOwnerGraph(self))

#define QV_ROWS_QVGraphObject(ROW) \
    ROW(Reserved, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11) \
    ROW(GetPut, LONG, userField)
QV_INTERFACE(QVGraphObject, QVObject);

#define QV_ROWS_QVBNode(ROW) \
    QV_ROWS_LogicalOwner(ROW) \
    ROW(Get, LONG, degree) \
    ROW(Reserved, 16) \
    ROW(Get, QVDEdgeDList, inEdgeList, edgesOf(self.inEdges())) \
    ROW(Get, QVDEdgeDList, outEdgeList, edgesOf(self.outEdges())) \
    ROW(Get, QVDGraph*, ownerGraph) \
    ROW(Reserved, 20)
QV_INTERFACE(QVBNode, QVGraphObject); // NOLINT(bugprone-virtual-near-miss)

#define QV_ROWS_QVDNode(ROW) \
    ROW(GetPut, bool, forceClipping) \
    ROW(Get, const QVConnectorDList*, connectorList, &self.connectors()) \
    ROW(Reserved, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45) \
    ROW(Get, QVDGraph*, foldGraph) \
    ROW(Get, const QVNodeLabelDList*, labelList, &self.labels()) \
    ROW(PutGet, String, name) \
    ROW(Get, QVDGraph*, nestedGraph, self.childGraph()) \
    ROW(Get, const QVShape*, shape, &self.shape()) \
    ROW(Reserved, 52, 53) \
    ROW(Get, QVNodeTailor*, tailor, tailorForLayout(self)) \
    ROW(Reserved, 55, 56, 57, 58, 59, 60, 61, 62, 63) \
    ROW(Get, LONG, x, self.center().x) \
    ROW(Put, LONG, x, self.center({value, self.center().y})) \
    ROW(Get, LONG, y, self.center().y) \
    ROW(Put, LONG, y, self.center({self.center().x, value})) \
    ROW(Get, LONG, width, self.size().width) \
    ROW(Put, LONG, width, self.size(QVTuple{value, self.size().height})) \
    ROW(Get, LONG, height, self.size().height) \
    ROW(Put, LONG, height, self.size(QVTuple{self.size().width, value})) \
    ROW(Reserved, 72, 73, 74, 75, 76, 77, 78, 79, 80)
QV_INTERFACE(QVDNode, QVBNode); // NOLINT(bugprone-virtual-near-miss)

#define QV_ROWS_QVBEdge(ROW) \
    QV_ROWS_LogicalOwner(ROW) \
    ROW(Reserved, 15, 16, 17, 18, 19) \
    ROW(Get, QVDNode*, targetNode) \
    ROW(Get, QVDNode*, sourceNode) \
    ROW(Get, QVDGraph*, ownerGraph) \
    ROW(SecondName, get_toNode, get_targetNode, 1) \
    ROW(SecondName, get_fromNode, get_sourceNode, 1)
QV_INTERFACE(QVBEdge, QVGraphObject); // NOLINT(bugprone-virtual-near-miss)

#define QV_ROWS_QVDEdge(ROW) \
    ROW(PutGet, String, name) \
    ROW(Reserved, 27, 28) \
    ROW(Get, bool, clipSourceSide, self.isClipped(QVEdgeEnd::Source)) \
    ROW(Put, bool, clipSourceSide, self.isClipped(QVEdgeEnd::Source, value)) \
    ROW(Get, bool, clipTargetSide, self.isClipped(QVEdgeEnd::Target)) \
    ROW(Put, bool, clipTargetSide, self.isClipped(QVEdgeEnd::Target, value)) \
    ROW(Reserved, 33, 34, 35, 36, 37, 38, 39, 40, 41) \
    ROW(Get, LONG, numberOfBends) \
    ROW(Get, QVConnector*, sourceConnector) \
    ROW(Put, QVConnector*, sourceConnector, self.setSourceConnector(value)) \
    ROW(Get, const QVEdgeLabelDList*, labelList, &self.labels()) \
    ROW(Get, QVPEdge*, sourceEdge) \
    ROW(Get, QVPEdge*, targetEdge) \
    ROW(Get, QVConnector*, targetConnector) \
    ROW(Put, QVConnector*, targetConnector, self.setTargetConnector(value)) \
    ROW(Reserved, 50, 51) \
    ROW(Method, getSourceEnd, (LONG& x, LONG& y), endPoint(self, QVEdgeEnd::Source, x, y)) \
    ROW(Method, getTargetEnd, (LONG& x, LONG& y), endPoint(self, QVEdgeEnd::Target, x, y)) \
    ROW(Reserved, 54) \
    ROW(Get, QVEdgeTailor*, tailor, tailorForLayout(self)) \
    ROW(GetPut, QVCOM::QVEdgeRoutingStyleEnum, desiredRoutingStyle, routingStyle) \
    ROW(Get, QVCOM::QVEdgeRoutingStyleEnum, actualRoutingStyle, self.routingStyle()) \
    ROW(Reserved, 59, 60, 61, 62) \
    ROW(SecondName, get_clipFromSide, get_clipSourceSide, 1) \
    ROW(SecondName, put_clipFromSide, put_clipSourceSide, 1) \
    ROW(SecondName, get_clipToSide, get_clipTargetSide, 1) \
    ROW(SecondName, put_clipToSide, put_clipTargetSide, 1) \
    ROW(SecondName, get_fromConnector, get_sourceConnector, 1) \
    ROW(SecondName, put_fromConnector, put_sourceConnector, 1) \
    ROW(SecondName, get_toConnector, get_targetConnector, 1) \
    ROW(SecondName, put_toConnector, put_targetConnector, 1) \
    ROW(SecondName, getFromEnd, getSourceEnd, 2) \
    ROW(SecondName, getToEnd, getTargetEnd, 2)
QV_INTERFACE(QVDEdge, QVBEdge); // NOLINT(bugprone-virtual-near-miss)

#define QV_ROWS_QVBGraph(ROW) \
    QV_ROWS_LogicalOwner(ROW) \
    ROW(Reserved, 15, 16, 17) \
    ROW(GetPut, bool, disableIntergraphEdgeConnection) \
    ROW(GetPut, bool, disableNeedsSaving) \
    ROW(Reserved, 22, 23, 24, 25) \
    ROW(GetPut, bool, needsSaving) \
    ROW(Get, const QVDEdgeDList*, disconnectedEdgeList, &self.disconnectedEdges()) \
    ROW(Get, const QVDEdgeDList*, edgeList, &self.edges()) \
    ROW(Reserved, 30) \
    ROW(Get, const QVDNodeDList*, nodeList, &self.nodes()) \
    ROW(Get, QVDGraphManager*, ownerGraphManager) \
    ROW(Reserved, 33, 34, 35) \
    ROW(SecondName, get_ownerGraphMgr, get_ownerGraphManager, 1)
QV_INTERFACE(QVBGraph, QVGraphObject); // NOLINT(bugprone-virtual-near-miss)

/// Row 95, the graph's transform, only holds its place: the graph keeps no transform object, only a shift of its own
/// coordinates (`QVDGraph::mapPoint`).
#define QV_ROWS_QVDGraph(ROW) \
    ROW(Reserved, 37, 38, 39) \
    ROW(GetPut, LONG, multiEdgeSpacing) \
    ROW(Reserved, 42, 43) \
    ROW(GetPut, bool, undirected) \
    ROW(PutGet, String, name) \
    ROW(Reserved, 48, 49, 50, 51, 52, 53, 54, 55, 56) \
    ROW(GetPut, bool, disableNeedsLayout) \
    ROW(Reserved, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83) \
    ROW(Get, QVELayoutStyle, layoutStyle) \
    ROW(Reserved, 85) \
    ROW(Get, bool, needsLayout) \
    ROW(Reserved, 87) \
    ROW(Get, QVDNode*, folderNode) \
    ROW(Get, QVDGraph*, hideFromGraph) \
    ROW(Get, QVDGraph*, hideGraph) \
    ROW(Get, const QVGraphLabelDList*, labelList, &self.labels()) \
    ROW(Get, QVDGraph*, nestedWithinGraph) \
    ROW(Get, QVDNode*, nestedWithinNode) \
    ROW(Get, QVGraphTailor*, tailor, tailorForLayout(self)) \
    ROW(Reserved, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112)
QV_INTERFACE(QVDGraph, QVBGraph); // NOLINT(bugprone-virtual-near-miss)

/// The graph manager of the drawing graph; the editor's graph manager adds its own rows.
#define QV_ROWS_QVBGraphManager(ROW)
QV_INTERFACE(QVBGraphManager, QVGraphObject);

#define QV_ROWS_QVDConnector(ROW) \
    QV_ROWS_LogicalOwner(ROW) \
    ROW(PutGet, String, name) \
    ROW(Reserved, 17, 18, 19, 20, 21) \
    ROW(Get, QVDNode*, ownerNode) \
    ROW(Reserved, 23, 24) \
    ROW(GetPut, bool, movable)
QV_INTERFACE(QVDConnector, QVGraphObject); // NOLINT(bugprone-virtual-near-miss)

#define QV_ROWS_QVLabel(ROW) \
    QV_ROWS_LogicalOwner(ROW) \
    ROW(Reserved, 15) \
    ROW(Get, LONG, x, self.center().x) \
    ROW(Put, LONG, x, self.moveCenter({value, self.center().y})) \
    ROW(Get, LONG, y, self.center().y) \
    ROW(Put, LONG, y, self.moveCenter({self.center().x, value})) \
    ROW(Get, LONG, width, self.size().width) \
    ROW(Put, LONG, width, self.setSize({value, self.size().height})) \
    ROW(Get, LONG, height, self.size().height) \
    ROW(Put, LONG, height, self.setSize({self.size().width, value})) \
    ROW(Reserved, 24, 25, 26, 27, 28) \
    ROW(Get, QVDGraph*, graph, self.ownerGraph()) \
    ROW(PutGet, String, name) \
    ROW(Reserved, 32) \
    ROW(GetPut, QVCOM::QVLabelRegionEnum, region)
QV_INTERFACE(QVLabel, QVGraphObject); // NOLINT(bugprone-virtual-near-miss)

/// The place of a node or graph label in thousandths of its owner's box.
#define QV_ROWS_PerMilPlace(ROW) \
    ROW(Get, std::int16_t, perMilX, self.perMilOffset().x) \
    ROW(Put, std::int16_t, perMilX, self.setPerMilOffset({value, self.perMilOffset().y})) \
    ROW(Get, std::int16_t, perMilY, self.perMilOffset().y) \
    ROW(Put, std::int16_t, perMilY, self.setPerMilOffset({self.perMilOffset().x, value}))

#define QV_ROWS_QVDNodeLabel(ROW) \
    ROW(GetPut, QVCOM::QVLabelOrientationEnum, orientation) \
    QV_ROWS_PerMilPlace(ROW) \
    ROW(Get, QVDNode*, ownerNode) \
    ROW(GetPut, QVCOM::QVLabelLocationEnum, location)
QV_INTERFACE(QVDNodeLabel, QVLabel);

#define QV_ROWS_QVDEdgeLabel(ROW) \
    ROW(GetPut, QVCOM::QVLabelAssociationEnum, association) \
    ROW(Get, std::int16_t, perMilDistanceFromSource, self.perMilDistance()) \
    ROW(Put, std::int16_t, perMilDistanceFromSource, self.setPerMilDistance(value)) \
    ROW(Get, QVDEdge*, ownerEdge) \
    ROW(GetPut, QVCOM::QVLabelLocationEnum, location) \
    ROW(GetPut, QVCOM::QVLabelOrientationEnum, orientation)
QV_INTERFACE(QVDEdgeLabel, QVLabel);

#define QV_ROWS_QVDGraphLabel(ROW) \
    QV_ROWS_PerMilPlace(ROW) \
    ROW(GetPut, QVCOM::QVLabelLocationEnum, location)
QV_INTERFACE(QVDGraphLabel, QVLabel);

/// A segment of an edge's route; its rows are those of every graph object.
#define QV_ROWS_QVPEdge(ROW)
QV_INTERFACE(QVPEdge, QVGraphObject);

/// A node's outline; its rows are those of every object.
#define QV_ROWS_QVShape(ROW)
QV_INTERFACE(QVShape, QVObject);

// clang-format on

} // namespace qv
