/*
 * Answers hit tests, rectangle searches and drawing for one graph by building a short-lived helper
 * in each call. Point queries go to MemberFinder, rectangle searches to MemberCollector and
 * drawing to MemberPainter; the methods differ in the kind of member or the layers they ask for.
 * No result is kept between calls, and graph() is read anew each time, so a call sees the graph
 * the tree has at that moment.
 */
#include "display/QVEQTree.h"

#include "model/objects/QVEGraph.h"
#include "views/MemberCollector.h"
#include "views/MemberFinder.h"
#include "views/MemberPainter.h"

namespace qv {

QVEQTree::QVEQTree(QVEGraph* graph, LONG depth) : QVQTree(graph, depth) {}

// The five point queries hand the same arguments to the finder and differ only in the result they
// take from it. A change to one set of arguments belongs in all five, or the queries will disagree
// about what lies under a point.
QVENode* QVEQTree::nodeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                          QVEGraphDisplay* display) const {
    return MemberFinder(graph(), point, layers, includeInvisible, display).node();
}

QVEEdge* QVEQTree::edgeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                          QVEGraphDisplay* display) const {
    return MemberFinder(graph(), point, layers, includeInvisible, display).edge();
}

QVELabel* QVEQTree::labelAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                            QVEGraphDisplay* display) const {
    return MemberFinder(graph(), point, layers, includeInvisible, display).label();
}

QVEConnector* QVEQTree::connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                    QVEGraphDisplay* display) const {
    return MemberFinder(graph(), point, layers, includeInvisible, display).connector();
}

QVEGraphObject* QVEQTree::objectAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                   QVEGraphDisplay* display) const {
    return MemberFinder(graph(), point, layers, includeInvisible, display).object();
}

void QVEQTree::collectObjectsInRect(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers,
                                    bool recursive) const {
    // collectByKind takes a reference, so a missing graph has to be caught here. The list then
    // stays as the caller passed it.
    if (graph())
        MemberCollector(rect, found, layers, recursive).collectByKind(*graph());
}

void QVEQTree::drawGraph(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(kAllLayers);
}

// This and the methods below pass a list of a single layer where drawGraph passes them all.
void QVEQTree::drawNodes(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::Nodes});
}

void QVEQTree::drawEdges(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::Edges});
}

void QVEQTree::drawGraphLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::GraphLabels});
}

void QVEQTree::drawNodeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::NodeLabels});
}

void QVEQTree::drawEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::EdgeLabels});
}

void QVEQTree::drawIntergraphEdges(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::IntergraphEdges});
}

void QVEQTree::drawIntergraphEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const {
    MemberPainter(drawInfo, graph(), rect).drawShownLayers(std::array{Layer::IntergraphEdgeLabels});
}

} // namespace qv
