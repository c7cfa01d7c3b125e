/*
 * Supplies what the interface rows of the drawing graph's classes call, and defines their
 * wrappers. Rows that need more than a member of their object use the helpers here, which copy a
 * chain of edges into a list, pick the tailor for a layout style or read an edge's end.
 * logicalOwnerGraph answers a row of its own and also serves the choice of tailor.
 */
#include "automation/BaseLevels.h"

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVPath.h"
#include "toolkit/graph/QVShape.h"
#include "toolkit/graph/QVTailors.h"

namespace qv {
namespace {

constexpr const char16_t* kGraphBaseErrorSource = u"qvlumxu6ag55.dll";
constexpr const char16_t* kDrawingGraphErrorSource = u"qvlumxu6dg55.dll";

QVDEdgeDList edgesOf(const QVEdgeChain& chain) {
    // The list is filled anew for each call, so it does not follow later changes to the chain.
    QVDEdgeDList edges;
    for (QVDEdge* edge : chain)
        edges.add(edge);
    return edges;
}

/// The graph whose layout style decides which tailor an object shows.
const QVDGraph* layoutGraphOf(const QVDGraph& graph) {
    return &graph;
}
// A graph is a graph object too, but the overload above matches it better, so a graph goes by its
// own style and not by its owner's.
const QVDGraph* layoutGraphOf(const QVGraphObject& object) {
    return logicalOwnerGraph(object);
}

/// The object's tailor for the layout style of its graph; null while that graph has no style.
template <class Object>
auto* tailorForLayout(Object& object) {
    const QVDGraph* const graph = layoutGraphOf(object);
    return object.tailor(graph ? graph->layoutStyle() : QVELayoutStyle::None);
}

void endPoint(const QVDEdge& edge, QVEdgeEnd end, LONG& x, LONG& y) {
    const QVPoint point = end == QVEdgeEnd::Source ? edge.sourcePoint() : edge.targetPoint();
    x = point.x;
    y = point.y;
}

} // namespace

QVDGraph* logicalOwnerGraph(const QVGraphObject& object) {
    const QVGraphObject* member = &object;
    // The label of an edge is looked up through that edge, so both get the same answer.
    if (const auto* label = dynamic_cast<const QVLabel*>(&object); label && label->ownerEdge())
        member = label->ownerEdge();
    QVDGraph* const holder = member->ownerGraph();
    // The graph that holds edges between graphs is not given out; the coordinate graph stands in
    // for it. An object in no graph gives null.
    if (holder && holder->isIntergraphGraph())
        return member->coordinateGraph();
    return holder;
}

// The wrappers come after the helpers because their rows name edgesOf, tailorForLayout and
// endPoint, which are visible only in this file.
QV_WRAPPER(AWQVGraphObject, QVGraphObject, kGraphBaseErrorSource);
QV_WRAPPER(AWQVBNode, QVBNode, kGraphBaseErrorSource);
QV_WRAPPER(AWQVBEdge, QVBEdge, kGraphBaseErrorSource);
QV_WRAPPER(AWQVBGraph, QVBGraph, kGraphBaseErrorSource);
QV_WRAPPER(AWQVBGraphManager, QVBGraphManager, kGraphBaseErrorSource);
QV_WRAPPER(AWQVDNode, QVDNode, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVDEdge, QVDEdge, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVDGraph, QVDGraph, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVDConnector, QVDConnector, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVLabel, QVLabel, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVDNodeLabel, QVDNodeLabel, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVDEdgeLabel, QVDEdgeLabel, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVDGraphLabel, QVDGraphLabel, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVPEdge, QVPEdge, kDrawingGraphErrorSource);
QV_WRAPPER(AWQVShape, QVShape, kDrawingGraphErrorSource);

} // namespace qv
