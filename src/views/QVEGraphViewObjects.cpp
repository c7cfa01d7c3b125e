/*
 * Draws the members of a graph list by list and reports the area that they cover. drawObjects
 * makes one ListPainter per call and runs it over nodes, edges, connectors and labels in that
 * order, so later lists lie over earlier ones. Edges and edge labels go through twice, once for
 * the ordinary layer and once for the intergraph one, and belongs lets an object through in one of
 * the two passes at most. The painter gathers bounds as it draws, and drawObjects hands them out
 * at the end.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "views/MemberPainter.h"
#include "views/QVEGraphView.h"

namespace qv {

namespace {

/// Draws lists of objects, and adds up the area that they cover.
class ListPainter {
public:
    explicit ListPainter(QVEDrawInfo& drawInfo) : m_drawInfo(drawInfo), m_layers(drawInfo.drawingLayerInfo()) {}

    const QVRect& area() const { return m_area; }

    void drawNodes(const QVDList* nodes) {
        for (QVDNode* node : shown<QVDNode>(nodes, Layer::Nodes)) {
            MemberPainter::drawNodeAndConnectors(m_drawInfo, node);
            m_area.unite(editorPart(node)->bounds(QVENodeParts{}));
        }
    }

    void drawEdges(const QVDList* edges, Layer layer) {
        for (QVDEdge* edge : shown<QVDEdge>(edges, layer)) {
            if (belongs(edge, layer == Layer::IntergraphEdges))
                drawAndMeasure(*editorPart(edge));
        }
    }

    // Connectors from this list add nothing to the area, and each has its own switch besides that
    // of the layers.
    void drawConnectors(const QVDList* connectors) {
        if (!connectors || !m_layers.showConnectors())
            return;
        for (QVConnector* connector : connectors->as<QVConnector>()) {
            if (connector->isShown())
                editorPart(connector)->draw(m_drawInfo);
        }
    }

    void drawLabels(const QVDList* labels, Layer layer) {
        for (QVLabel* label : shown<QVLabel>(labels, layer)) {
            if (!belongs(label->ownerEdge(), layer == Layer::IntergraphEdgeLabels))
                continue;
            drawAndMeasure(*editorPart(label));
            // A selected label may have a leader line to its anchor, which can lie outside the
            // label's own bounds. Graph labels have no node or edge to be joined to.
            if (layer != Layer::GraphLabels && m_layers.showBounds() && editorPart(label)->isSelected())
                m_area.unite(QVRect::around(label->anchorPoint(), {}));
        }
    }

private:
    template <class Member>
    QVDListRange<Member> shown(const QVDList* list, Layer layer) const {
        // A null list and a hidden layer both come out as an empty range, so the callers loop
        // without a check.
        return list && isShown(layer, m_layers) ? list->as<Member>() : QVDListRange<Member>{};
    }

    /// Whether an edge, which may be null, is of the kind that a layer draws; an intergraph edge also has to have both
    /// ends on the display.
    bool belongs(const QVDEdge* edge, bool toIntergraphLayer) const {
        // Null counts as ordinary, which lets labels without an edge through.
        if (!edge || !edge->isIntergraph())
            return !toIntergraphLayer;
        // Without a display, or a graph on it, the ends are not checked.
        const QVEGraphDisplay* display = m_drawInfo.graphDisplay();
        const QVDGraph* graph = display ? display->graph() : nullptr;
        return toIntergraphLayer &&
               (!graph || (graph->encloses(edge->sourceNode()) && graph->encloses(edge->targetNode())));
    }

    void drawAndMeasure(QVEGraphObject& object) {
        object.draw(m_drawInfo);
        m_area.unite(object.viewBounds());
    }

    QVEDrawInfo& m_drawInfo;
    const QVEDrawingLayerInfo& m_layers;
    QVRect m_area;
};

} // namespace

void QVEGraphView::drawObjects(QVEDrawInfo& drawInfo, const QVDList* nodes, const QVDList* edges,
                               const QVDList* graphLabels, const QVDList* nodeLabels, const QVDList* edgeLabels,
                               const QVDList* connectors, QVRect& drawnArea) {
    ListPainter painter(drawInfo);
    painter.drawNodes(nodes);
    painter.drawEdges(edges, Layer::Edges);
    painter.drawEdges(edges, Layer::IntergraphEdges);
    painter.drawConnectors(connectors);
    painter.drawLabels(graphLabels, Layer::GraphLabels);
    painter.drawLabels(nodeLabels, Layer::NodeLabels);
    painter.drawLabels(edgeLabels, Layer::EdgeLabels);
    painter.drawLabels(edgeLabels, Layer::IntergraphEdgeLabels);
    // Replaces what the caller had in drawnArea instead of adding to it.
    drawnArea = painter.area();
}

} // namespace qv
