/*
 * Lists the members of the factory's interface, each row with the expression that runs on the
 * factory, `self`. The rows that take a description let the factory make the object first and then
 * pass the result through describedObject, which returns it or records an error. Points,
 * rectangles and lists are made without asking the factory. The row expressions use newValue,
 * newRectangle and makeList, which are local to FactoryInterface.cpp, and describedObject has its
 * body there too, so the wrapper has to be expanded in that file, after them.
 */
#pragma once

// The automation interface of the factory, through which a client makes everything else: views, tools, commands, and
// the points, rectangles and lists that other interfaces take.

#include "automation/CommandInterfaces.h"
#include "automation/ToolInterfaces.h"
#include "model/extensions/QVEExtensionFactory.h"

namespace qv {

/// Makes one of the objects that a description names, or records why it could not: `kind` is the interface that the
/// client asked for, in the message.
template <class T>
Ref<T> describedObject(QVEFactory& factory, Ref<T> made, StringView kind, StringView description);

// clang-format off

#define QV_ROWS_QVFactory(ROW) \
    ROW(PutNamed, defaultEdgeView, (QVEEdgeView& edgeView), self.defaultEdgeView(&edgeView)) \
    ROW(Get, QVEEdgeView*, defaultEdgeView) \
    ROW(PutNamed, defaultExpandedNodeView, (QVENodeView& nodeView), self.defaultExpandedNodeView(&nodeView)) \
    ROW(Get, QVENodeView*, defaultExpandedNodeView) \
    ROW(PutNamed, defaultGraphView, (QVEGraphView& graphView), self.defaultGraphView(&graphView)) \
    ROW(Get, QVEGraphView*, defaultGraphView) \
    ROW(PutNamed, defaultLabelView, (QVELabelView& labelView), self.defaultLabelView(&labelView)) \
    ROW(Get, QVELabelView*, defaultLabelView) \
    ROW(PutNamed, defaultNodeView, (QVENodeView& nodeView), self.defaultNodeView(&nodeView)) \
    ROW(Get, QVENodeView*, defaultNodeView) \
    ROW(PutNamed, defaultConnectorView, (QVEConnectorView& connectorView), self.defaultConnectorView(&connectorView)) \
    ROW(Get, QVEConnectorView*, defaultConnectorView) \
    ROW(Function, QVEGraphView*, newGraphView, (const String& description), \
        describedObject(self, self.newGraphView(description), u"QVGraphView", description)) \
    ROW(Function, QVENodeView*, newNodeView, (const String& description), \
        describedObject(self, self.newNodeView(description), u"QVNodeView", description)) \
    ROW(Function, QVEEdgeView*, newEdgeView, (const String& description), \
        describedObject(self, self.newEdgeView(description), u"QVEdgeView", description)) \
    ROW(Function, QVELabelView*, newLabelView, (const String& description), \
        describedObject(self, self.newLabelView(description), u"QVLabelView", description)) \
    ROW(Function, QVEConnectorView*, newConnectorView, (const String& description), \
        describedObject(self, self.newConnectorView(description), u"QVConnectorView", description)) \
    ROW(Function, QVETool*, newTool, (const String& description), \
        describedObject(self, self.newTool(description), u"QVTool", description)) \
    ROW(Function, QVECommand*, newCommand, (const String& description), \
        describedObject(self, self.newCommand(description), u"QVCommand", description)) \
    ROW(Function, QVXPoint*, newPoint, (LONG x, LONG y), newValue<QVXPoint>(QVPoint{x, y})) \
    ROW(Function, QVXRect*, newRect, (LONG left, LONG top, LONG right, LONG bottom), \
        newRectangle(left, top, right, bottom)) \
    ROW(Function, QVDList*, newNodeList, (), makeList<QVDNodeDList>()) \
    ROW(Function, QVDList*, newEdgeList, (), makeList<QVDEdgeDList>()) \
    ROW(Function, QVDList*, newGraphList, (), makeList<QVDGraphDList>()) \
    ROW(Function, QVDList*, newNodeLabelList, (), makeList<QVNodeLabelDList>()) \
    ROW(Function, QVDList*, newEdgeLabelList, (), makeList<QVEdgeLabelDList>()) \
    ROW(Function, QVDList*, newGraphLabelList, (), makeList<QVGraphLabelDList>()) \
    ROW(Function, QVDList*, newPointList, (), makeList<QVPointDList>()) \
    ROW(Function, QVDList*, newList, (), makeList<QVDList>()) \
    ROW(Function, QVCOM::QVEExtensionFactoryInterface*, loadExtensionFactory, (const String& ProgID), \
        ComPtr(self.extensionFactoryManager().factoryInterface(ProgID)))
// The rows for default views take a reference and pass on its address, so they never hand the
// factory a null view. The list rows all answer a plain QVDList, but the type that each one makes
// matters: the graph's selection call checks that a list is of the expected kind, so a list from
// newEdgeList does not serve where nodes are wanted. loadExtensionFactory goes past
// describedObject and so adds no message of its own when it gets no factory.
QV_INTERFACE(QVFactory, QVObject);

// clang-format on

} // namespace qv
