#pragma once

// The interfaces of the editing commands. A client makes a command through the factory, prepares it through one of
// its init methods, has the graph manager run it and reads what it made through its getters. No row runs, undoes or
// redoes a command, and none changes a graph.
//
// Every command crosses as its own interface, which derives from `QVCommand`; both count on the command's one count.

#include "automation/InterfaceNames.h"
#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

QV_DECLARE_INTERFACE(QVAddBendCmd, QVEAddBendCmd);
QV_DECLARE_INTERFACE(QVAddChildGraphCmd, QVEAddChildGraphCmd);
QV_DECLARE_INTERFACE(QVAddConnectorCmd, QVEAddConnectorCmd);
QV_DECLARE_INTERFACE(QVAddEdgeCmd, QVEAddEdgeCmd);
QV_DECLARE_INTERFACE(QVAddLabelCmd, QVEAddLabelCmd);
QV_DECLARE_INTERFACE(QVAddNodeCmd, QVEAddNodeCmd);
QV_DECLARE_INTERFACE(QVClearAllCmd, QVEClearAllCmd);
QV_DECLARE_INTERFACE(QVDeleteChildGraphCmd, QVEDeleteChildGraphCmd);
QV_DECLARE_INTERFACE(QVDeleteConnectorCmd, QVEDeleteConnectorCmd);
QV_DECLARE_INTERFACE(QVDeleteObjectsCmd, QVEDeleteObjectsCmd);
QV_DECLARE_INTERFACE(QVMoveCmd, QVEMoveCmd);
QV_DECLARE_INTERFACE(QVMoveSelectedCmd, QVEMoveSelectedCmd);
QV_DECLARE_INTERFACE(QVReconnectEdgeCmd, QVEReconnectEdgeCmd);
QV_DECLARE_INTERFACE(QVResizeCmd, QVEResizeCmd);
QV_DECLARE_INTERFACE(QVSnapToGridCmd, QVESnapToGridCmd);
QV_DECLARE_INTERFACE(QVEdgeLayoutCmd, QVEEdgeLayoutCmd);
QV_DECLARE_INTERFACE(QVLabelLayoutCmd, QVELabelLayoutCmd);
QV_DECLARE_INTERFACE(QVLayoutCmd, QVELayoutCmd);
QV_DECLARE_INTERFACE(QVCopyCmd, QVECopyCmd);
QV_DECLARE_INTERFACE(QVCutCmd, QVECutCmd);
QV_DECLARE_INTERFACE(QVPasteCmd, QVEPasteCmd);
QV_DECLARE_INTERFACE(QVDuplicateCmd, QVEDuplicateCmd);
QV_DECLARE_INTERFACE(QVCollapseCmd, QVECollapseCmd);
QV_DECLARE_INTERFACE(QVExpandCmd, QVEExpandCmd);
QV_DECLARE_INTERFACE(QVFoldCmd, QVEFoldCmd);
QV_DECLARE_INTERFACE(QVUnfoldCmd, QVEUnfoldCmd);
QV_DECLARE_INTERFACE(QVHideCmd, QVEHideCmd);
QV_DECLARE_INTERFACE(QVUnhideCmd, QVEUnhideCmd);

// The codes that rows hand on as numbers.
enum class QVEEdgeRoutingMode : LONG;
enum class QVEResizeHandle : LONG;
enum class QVPortStyle : LONG;

class QVEGraphObject;
class QVEObject;

// What the bodies of the command rows share. Each records its message when the object does not fit.

/// The editor's graph, node or edge, asked in that order; a graph wins over the other kinds. Any other kind fails the
/// call with E_FAIL.
QVEObject* graphNodeOrEdge(QVGraphObject& object, StringView message);
/// The editor's node, edge, label or connector.
QVEGraphObject* editorMember(QVGraphObject& object);
/// Whether a command that takes a node list and an edge list was given at least one of them.
bool requireNodesOrEdges(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList);

// clang-format off

/// The option that a display reads when a command that may lay a graph out has run.
#define QV_ROWS_FitInWindow(ROW) \
    ROW(GetPut, bool, fitInWindowAfterLayout)

/// Copy and cut take the same arguments.
#define QV_ROWS_ClipboardInit(ROW) \
    ROW(Method, init, (QVEGraph& fromGraph, QVCutCopyPasteControl& cutCopyPasteControl, \
                       const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, \
                       const QVEdgeLabelDList* edgeLabelList, const QVNodeLabelDList* nodeLabelList, \
                       const QVGraphLabelDList* graphLabelList), \
        self.init(&fromGraph, &cutCopyPasteControl, nodeList, edgeList, edgeLabelList, nodeLabelList, graphLabelList))

/// The move command's init methods differ only in what their two numbers are.
#define QV_ROWS_MoveInit(ROW, Lists, Object, relative, first, second) \
    ROW(Method, Lists, (Given<const QVDList*> nodeList, Given<const QVDList*> edgeLabelList, \
                        Given<const QVDList*> nodeLabelList, Given<const QVDList*> graphLabelList, LONG first, \
                        LONG second, Given<QVEGraphDisplay*> graphDisplay), \
        initMoveLists(self, nodeList, edgeLabelList, nodeLabelList, graphLabelList, QVPoint{first, second}, relative, \
                      graphDisplay)) \
    ROW(Method, Object, (QVGraphObject& graphObject, LONG first, LONG second, Given<QVEGraphDisplay&> graphDisplay), \
        initMoveObject(self, graphObject, QVPoint{first, second}, relative, graphDisplay))

#define QV_ROWS_QVCommand(ROW)
QV_INTERFACE(QVCommand, IDispatch);

// Creation.

#define QV_ROWS_QVAddBendCmd(ROW) \
    ROW(Method, init, (QVPEdge& pathEdge, LONG x, LONG y, bool snapToSegment), \
        self.init(&pathEdge, QVPoint{x, y}, snapToSegment))
QV_INTERFACE(QVAddBendCmd, QVCommand);

#define QV_ROWS_QVAddChildGraphCmd(ROW) \
    ROW(Method, init, (QVGraphObject& graphObject, QVELayoutStyle option), initAddChildGraph(self, graphObject, option)) \
    ROW(Get, QVEGraph*, createdGraph)
QV_INTERFACE(QVAddChildGraphCmd, QVCommand);

#define QV_ROWS_QVAddConnectorCmd(ROW) \
    ROW(Method, init, (QVENode& node, LONG x, LONG y, LONG width, LONG height), \
        self.init(&node, QVPoint{x, y}, QVTuple{width, height}, false)) \
    ROW(Method, initDefaultConnectors, (QVENode& node), self.init(&node, QVPoint{}, QVTuple{}, true)) \
    ROW(Get, QVEConnector*, createdConnector)
QV_INTERFACE(QVAddConnectorCmd, QVCommand);

#define QV_ROWS_QVAddEdgeCmd(ROW) \
    ROW(Method, init, (QVENode& fromNode, QVENode& toNode, QVEConnector* fromConnector, QVEConnector* toConnector, \
                       bool select), \
        self.init(&fromNode, &toNode, fromConnector, toConnector, select)) \
    ROW(Get, QVEEdge*, createdEdge)
QV_INTERFACE(QVAddEdgeCmd, QVCommand);

#define QV_ROWS_QVAddLabelCmd(ROW) \
    ROW(Method, init, (QVGraphObject& ownerObject, StringView text, bool select), \
        initAddLabel(self, ownerObject, text, select)) \
    ROW(Get, QVLabel*, createdLabel, dynamic_cast<QVLabel*>(self.createdLabel()))
QV_INTERFACE(QVAddLabelCmd, QVCommand);

#define QV_ROWS_QVAddNodeCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, LONG x, LONG y, bool select), self.init(QVPoint{x, y}, &graph, select)) \
    ROW(Get, QVENode*, createdNode)
QV_INTERFACE(QVAddNodeCmd, QVCommand);

// Deletion, movement and layout.

#define QV_ROWS_QVClearAllCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph), self.init(&graph))
QV_INTERFACE(QVClearAllCmd, QVCommand);

#define QV_ROWS_QVDeleteChildGraphCmd(ROW) \
    ROW(Method, init, (QVGraphObject& graphObject), initDeleteChildGraph(self, graphObject))
QV_INTERFACE(QVDeleteChildGraphCmd, QVCommand);

#define QV_ROWS_QVDeleteConnectorCmd(ROW) \
    ROW(Method, init, (QVEConnector& connectorToDelete), self.init(&connectorToDelete)) \
    ROW(Method, initForNode, (QVENode& node), self.init(&node))
QV_INTERFACE(QVDeleteConnectorCmd, QVCommand);

#define QV_ROWS_QVDeleteObjectsCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, \
                       const QVEdgeLabelDList* edgeLabelList, const QVNodeLabelDList* nodeLabelList, \
                       const QVGraphLabelDList* graphLabelList, const QVConnectorDList* connectorList), \
        initDeleteObjects(self, graph, nodeList, edgeList, edgeLabelList, nodeLabelList, graphLabelList, \
                          connectorList))
QV_INTERFACE(QVDeleteObjectsCmd, QVCommand);

#define QV_ROWS_QVMoveCmd(ROW) \
    QV_ROWS_MoveInit(ROW, initListsBy, initBy, true, dx, dy) \
    QV_ROWS_MoveInit(ROW, initListsTo, initTo, false, x, y)
QV_INTERFACE(QVMoveCmd, QVCommand);

#define QV_ROWS_QVMoveSelectedCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, LONG dx, LONG dy, QVEGraphDisplay* graphDisplay, bool nested), \
        self.init(&graph, QVPoint{dx, dy}, graphDisplay, nested))
QV_INTERFACE(QVMoveSelectedCmd, QVCommand);

#define QV_ROWS_QVReconnectEdgeCmd(ROW) \
    ROW(Method, init, (QVEEdge& movingEdge, QVENode& newNode, QVEConnector* connector, bool end), \
        self.init(&movingEdge, &newNode, connector, end ? QVEdgeEnd::Target : QVEdgeEnd::Source)) \
    ROW(Method, initTo, (QVEEdge& movingEdge, QVENode& newNode, QVPortStyle portStyle, LONG portNumber, \
                         bool end), \
        self.init(&movingEdge, &newNode, portStyle, portNumber, end ? QVEdgeEnd::Target : QVEdgeEnd::Source))
QV_INTERFACE(QVReconnectEdgeCmd, QVCommand);

#define QV_ROWS_QVResizeCmd(ROW) \
    ROW(Method, init, (QVGraphObject& graphObject, LONG width, LONG height, QVEResizeHandle handle, \
                       Given<QVEGraphDisplay&> graphDisplay, bool keepAspectRatio), \
        initResize(self, graphObject, QVTuple{width, height}, handle, graphDisplay, keepAspectRatio))
QV_INTERFACE(QVResizeCmd, QVCommand);

#define QV_ROWS_QVSnapToGridCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, bool deep), self.init(&graph, deep)) \
    ROW(Method, initObjects, (const QVDList& objectList), self.init(&objectList))
QV_INTERFACE(QVSnapToGridCmd, QVCommand);

#define QV_ROWS_QVEdgeLayoutCmd(ROW) \
    ROW(Method, init, (Given<QVEGraph*> graph, const QVDEdgeDList* edgeList, QVEEdgeRoutingMode mode), \
        initEdgeLayout(self, graph, edgeList, mode))
QV_INTERFACE(QVEdgeLayoutCmd, QVCommand);

#define QV_ROWS_QVLabelLayoutCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, QVLabelLayoutKinds option, bool throughManager), \
        self.init(&graph, option, throughManager))
QV_INTERFACE(QVLabelLayoutCmd, QVCommand);

#define QV_ROWS_QVLayoutCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, QVELayoutStyle style, bool throughGraphManager, bool incremental, \
                       bool randomPlacement), \
        self.init(&graph, style, throughGraphManager, incremental, randomPlacement)) \
    ROW(Get, bool, styleChanged) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVLayoutCmd, QVCommand);

// The clipboard.

#define QV_ROWS_QVCopyCmd(ROW) \
    QV_ROWS_ClipboardInit(ROW)
QV_INTERFACE(QVCopyCmd, QVCommand);

#define QV_ROWS_QVCutCmd(ROW) \
    QV_ROWS_ClipboardInit(ROW)
QV_INTERFACE(QVCutCmd, QVCommand);

#define QV_ROWS_QVPasteCmd(ROW) \
    ROW(Method, init, (LONG x, LONG y, QVGraphObject& graphObject, \
                       Given<QVCutCopyPasteControl&> cutCopyPasteControl, \
                       bool select, bool pasteOption), \
        initPaste(self, QVPoint{x, y}, graphObject, cutCopyPasteControl, select, pasteOption))
QV_INTERFACE(QVPasteCmd, QVCommand);

#define QV_ROWS_QVDuplicateCmd(ROW) \
    ROW(Method, init, (QVEGraph& graph, const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, \
                       const QVEdgeLabelDList* edgeLabelList, const QVNodeLabelDList* nodeLabelList, \
                       const QVGraphLabelDList* graphLabelList, bool select), \
        self.init(&graph, nodeList, edgeList, edgeLabelList, nodeLabelList, graphLabelList, select)) \
    ROW(Get, QVDNodeDList*, newNodeList) \
    ROW(Get, QVDEdgeDList*, newEdgeList) \
    ROW(Get, QVNodeLabelDList*, newNodeLabelList) \
    ROW(Get, QVEdgeLabelDList*, newEdgeLabelList) \
    ROW(Get, QVGraphLabelDList*, newGraphLabelList)
QV_INTERFACE(QVDuplicateCmd, QVCommand);

// Nesting and hiding.

#define QV_ROWS_QVCollapseCmd(ROW) \
    ROW(Method, init, (QVENode& node, bool relayout, bool prepare), self.init(&node, relayout, prepare)) \
    ROW(Method, initForGraph, (QVEGraph& graph, bool selectedOnly, bool recursive, bool relayout, bool prepare), \
        self.init(&graph, selectedOnly, recursive, relayout, prepare)) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVCollapseCmd, QVCommand);

#define QV_ROWS_QVExpandCmd(ROW) \
    ROW(Method, init, (QVENode& node, bool relayout), self.init(&node, relayout)) \
    ROW(Method, initForGraph, (QVEGraph& graph, bool selectedOnly, bool recursive, bool relayout, \
                               bool includeUnassociated), \
        self.init(&graph, selectedOnly, recursive, relayout, includeUnassociated)) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVExpandCmd, QVCommand);

#define QV_ROWS_QVFoldCmd(ROW) \
    ROW(Method, init, (const QVDNodeDList& nodeList, bool relayout, StringView name, QVENodeView* nodeView, \
                       QVEEdgeView* edgeView), \
        self.init(&nodeList, name, nodeView, edgeView, relayout)) \
    ROW(Method, initFromSelection, (QVEGraph& graph, bool recursive, bool relayout, StringView name, \
                                    QVENodeView* nodeView, QVEEdgeView* edgeView), \
        self.init(&graph, name, nodeView, edgeView, relayout, recursive)) \
    ROW(Get, QVDNodeDList*, createdFolderNodeList) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVFoldCmd, QVCommand);

#define QV_ROWS_QVUnfoldCmd(ROW) \
    ROW(Method, initForGraph, (QVEGraph& graph, bool selectedOnly, bool recursive, bool selectUnfolded, \
                               bool relayout), \
        self.init(&graph, selectedOnly, recursive, selectUnfolded, relayout)) \
    ROW(Method, init, (const QVDNodeDList* metaNodeList, bool selectUnfolded, bool relayout), \
        initUnfoldList(self, metaNodeList, selectUnfolded, relayout)) \
    ROW(Get, QVDEdgeDList*, unfoldedEdgeList) \
    ROW(Get, QVDNodeDList*, unfoldedNodeList) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVUnfoldCmd, QVCommand);

#define QV_ROWS_QVHideCmd(ROW) \
    ROW(Method, initObjects, (QVEGraph& graph, bool recursive, bool relayout), self.init(&graph, recursive, relayout)) \
    ROW(Method, init, (const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool relayout), \
        requireNodesOrEdges(nodeList, edgeList) ? self.init(nodeList, edgeList, relayout) : void()) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVHideCmd, QVCommand);

#define QV_ROWS_QVUnhideCmd(ROW) \
    ROW(Method, initWholeGraph, (QVEGraph& graph, bool recursive, bool unhideOption, bool relayout), \
        self.init(&graph, recursive, unhideOption, relayout)) \
    ROW(Method, init, (const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool unhideOption, \
                       bool relayout), \
        requireNodesOrEdges(nodeList, edgeList) ? self.init(nodeList, edgeList, unhideOption, relayout) : void()) \
    ROW(Get, QVDEdgeDList*, unhiddenEdgeList) \
    ROW(Get, QVDNodeDList*, unhiddenNodeList) \
    QV_ROWS_FitInWindow(ROW)
QV_INTERFACE(QVUnhideCmd, QVCommand);

// clang-format on

} // namespace qv
