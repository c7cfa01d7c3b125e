#pragma once

#include "views/Layers.h"

#include <span>

namespace qv {

class QVEDrawInfo;
class QVEGraphObject;

/// Draws the members of a graph that show in a rectangle. Both the graph view and the quad tree draw with it.
class MemberPainter {
public:
    /// Nothing is drawn for a null graph.
    MemberPainter(QVEDrawInfo& drawInfo, const QVDGraph* graph, const QVRect& rect);

    /// Whether it is switched on or not.
    void drawLayer(Layer layer) const;
    void drawShownLayers(std::span<const Layer> layers) const;
    /// For a rectangle that covers the graph: walks its lists once, and tests nothing against the rectangle.
    void drawWholeGraph() const;

    /// The node as a ghost if it is one, and otherwise with its connectors.
    static void drawNodeAndConnectors(QVEDrawInfo& drawInfo, QVDNode* node);

private:
    void drawLayer(Layer layer, const QVQueryResult& near) const;
    template <class Members>
    void drawThoseInRect(const Members& members) const;
    template <class Owners>
    void drawOwners(const Owners& owners, Layer layer, std::vector<QVLabel*>& labels, Layer labelLayer) const;

    bool shows(const QVEGraphObject& member) const;
    QVQueryResult membersNearRect() const;
    void draw(QVDNode* node) const;
    void draw(QVDEdge* edge) const;
    void draw(QVLabel* label) const;

    QVEDrawInfo& m_drawInfo;
    const QVEDrawingLayerInfo& m_layers;
    const QVDGraph* m_pGraph;
    /// With room for what members draw around their geometry.
    QVRect m_rect;
    bool m_hidesSelection;
};

} // namespace qv
