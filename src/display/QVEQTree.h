#pragma once

#include "toolkit/graph/QVQTree.h"

namespace qv {

class QVEConnector;
class QVEDrawInfo;
class QVEDrawingLayerInfo;
class QVEEdge;
class QVEGraph;
class QVEGraphDisplay;
class QVEGraphObject;
class QVELabel;
class QVENode;

/// The quad tree of an editor graph. It hit-tests and draws as the graph view's operations of the same names do, but
/// looks only at the members near the point or the rectangle. Once its graph has given it up it finds nothing.
class QVEQTree : public QVQTree {
public:
    QVEQTree(QVEGraph* graph, LONG depth);

    virtual QVENode* nodeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                            QVEGraphDisplay* display) const;
    virtual QVEEdge* edgeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                            QVEGraphDisplay* display) const;
    virtual QVELabel* labelAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                              QVEGraphDisplay* display) const;
    virtual QVEConnector* connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                      QVEGraphDisplay* display) const;
    virtual QVEGraphObject* objectAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                     QVEGraphDisplay* display) const;
    /// Appends kind by kind: nodes with their connectors, node labels, intergraph edges, their labels, edges, edge
    /// labels, graph labels.
    virtual void collectObjectsInRect(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers,
                                      bool recursive) const;

    /// Draws every layer that is switched on.
    virtual void drawGraph(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    /// Each draws one layer, if that is switched on.
    virtual void drawNodes(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    virtual void drawEdges(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    virtual void drawGraphLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    virtual void drawNodeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    virtual void drawEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    virtual void drawIntergraphEdges(QVEDrawInfo& drawInfo, const QVRect& rect) const;
    virtual void drawIntergraphEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) const;
};

} // namespace qv
