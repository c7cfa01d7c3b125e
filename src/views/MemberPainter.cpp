/*
 * Paints a graph's members either by layer or as a whole. By layer, a query gathers the members
 * near a widened rectangle, and those that intersect it go on to the draw overload for their kind.
 * For the whole graph the lists are walked directly and the labels kept back until the end. Both
 * ways end in the same draw overloads, which apply the visibility and selection rules. The draw
 * info, its layer settings and the graph are borrowed, so they must outlive the painter.
 */
#include "views/MemberPainter.h"

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVEEdge.h"
#include "model/objects/QVELabel.h"
#include "model/objects/QVENode.h"
#include "toolkit/graph/QVDGraph.h"
#include "views/QVEEdgeView.h"

#include <algorithm>

namespace qv {

namespace {

// An end whose node has no owner graph counts as lying outside. The qualified call picks
// QVDGraph's own bounds, whatever a derived graph may define.
bool endLiesInItsGraph(const QVDEdge& edge, QVEdgeEnd end) {
    const QVDGraph* graph = edge.node(end)->ownerGraph();
    return graph &&
           graph->QVDGraph::bounds().contains(end == QVEdgeEnd::Source ? edge.sourcePoint() : edge.targetPoint());
}

// An edge without a view, or a drawing that is not on screen, never counts as too short. The
// comparison is strict, so an edge exactly at the threshold is still drawn.
bool isTooShortToSee(const QVEEdge& edge, const QVEDrawInfo& drawInfo) {
    const QVEEdgeView* view = edge.edgeView();
    return view && drawInfo.onScreen() &&
           view->deviceLength(drawInfo) < drawInfo.drawingLayerInfo().edgeLowResolutionDeviceThreshold();
}

} // namespace

// The zoom level must not be zero, as its reciprocal is the scale of the widening: a zoom of 2
// passes 0.5.
MemberPainter::MemberPainter(QVEDrawInfo& drawInfo, const QVDGraph* graph, const QVRect& rect)
    : m_drawInfo(drawInfo), m_layers(drawInfo.drawingLayerInfo()), m_pGraph(graph),
      m_rect(rect.inflated(decorationReach(1 / drawInfo.zoomLevel(), drawInfo.graphDisplay()))),
      m_hidesSelection(drawInfo.hidesSelection()) {}

bool MemberPainter::shows(const QVEGraphObject& member) const {
    return member.visible() && !(m_hidesSelection && member.isSelected());
}

// Makes no visibility or selection test of its own, so a direct caller has to decide that first,
// as draw does through shows.
void MemberPainter::drawNodeAndConnectors(QVEDrawInfo& drawInfo, QVDNode* node) {
    if (node->isGhost()) {
        editorPart(node)->drawGhost(drawInfo);
        return;
    }
    editorPart(node)->draw(drawInfo);
    if (!drawInfo.drawingLayerInfo().showConnectors())
        return;
    // Connectors follow the node so that they are painted over it.
    for (QVConnector* connector : node->connectors()) {
        if (connector->isShown())
            editorPart(connector)->draw(drawInfo);
    }
}

void MemberPainter::draw(QVDNode* node) const {
    if (shows(*editorPart(node)))
        drawNodeAndConnectors(m_drawInfo, node);
}

void MemberPainter::draw(QVDEdge* edge) const {
    QVEEdge& editorEdge = *editorPart(edge);
    if (!shows(editorEdge))
        return;
    // An intergraph edge is judged by its ends alone, both of which must lie within their graphs,
    // and is drawn however short it is. Any other edge is judged by its length on the screen.
    const bool isDrawn = edge->isIntergraph() ? endLiesInItsGraph(*edge, QVEdgeEnd::Source) &&
                                                    endLiesInItsGraph(*edge, QVEdgeEnd::Target)
                                              : !isTooShortToSee(editorEdge, m_drawInfo);
    if (isDrawn)
        editorEdge.draw(m_drawInfo);
}

void MemberPainter::draw(QVLabel* label) const {
    if (QVELabel* editorLabel = editorPart(label); shows(*editorLabel))
        editorLabel->draw(m_drawInfo);
}

template <class Members>
void MemberPainter::drawThoseInRect(const Members& members) const {
    for (auto* member : members) {
        // The query yields candidates only, so each is tested against the widened rectangle before
        // it is drawn.
        if (editorPart(member)->intersects(m_rect, &m_layers, false))
            draw(member);
    }
}

// Takes no notice of whether the layer is switched on; drawShownLayers checks that before it
// calls.
void MemberPainter::drawLayer(Layer layer, const QVQueryResult& near) const {
    switch (layer) {
    case Layer::Nodes: return drawThoseInRect(near.nodes);
    case Layer::Edges: return drawThoseInRect(near.edges);
    case Layer::IntergraphEdges: return drawThoseInRect(near.intergraphEdges);
    case Layer::GraphLabels: return drawThoseInRect(near.graphLabels);
    case Layer::NodeLabels: return drawThoseInRect(near.nodeLabels);
    case Layer::EdgeLabels: return drawThoseInRect(near.edgeLabels);
    case Layer::IntergraphEdgeLabels: return drawThoseInRect(near.intergraphEdgeLabels);
    }
}

/// The members tell their reach in the pixels of their graph, and draw in those of the drawing.
QVQueryResult MemberPainter::membersNearRect() const {
    // The larger scale wins, so the query reaches far enough in both units: with a device scale of
    // 1, a zoom of 0.25 gives 4, and a zoom of 2 gives 1. A null graph has no scale to ask for and
    // takes 0.
    const double scale = m_pGraph ? std::max(m_pGraph->deviceScale(), 1 / m_drawInfo.zoomLevel()) : 0;
    return membersNear(m_pGraph, m_rect, scale);
}

void MemberPainter::drawLayer(Layer layer) const {
    drawLayer(layer, membersNearRect());
}

void MemberPainter::drawShownLayers(std::span<const Layer> layers) const {
    // One query serves all the layers, rather than one for each.
    const QVQueryResult near = membersNearRect();
    for (const Layer layer : layers) {
        if (isShown(layer, m_layers))
            drawLayer(layer, near);
    }
}

/// Draws nodes or edges, and sets their labels aside to be drawn above all of them.
template <class Owners>
void MemberPainter::drawOwners(const Owners& owners, Layer layer, std::vector<QVLabel*>& labels,
                               Layer labelLayer) const {
    // The two switches are independent: labels are gathered even when their owners' layer is off,
    // or when draw skips the owner. Each label is tested by itself once its turn comes.
    const bool showsOwners = isShown(layer, m_layers);
    const bool showsLabels = isShown(labelLayer, m_layers);
    if (!showsOwners && !showsLabels)
        return;
    for (auto* owner : owners) {
        if (showsOwners)
            draw(owner);
        if (const auto& own = owner->labels(); showsLabels && !own.isEmpty())
            labels.insert(labels.end(), own.begin(), own.end());
    }
}

void MemberPainter::drawWholeGraph() const {
    if (!m_pGraph)
        return;
    // Labels are painted in the order they are gathered: those of the graph at the bottom, then
    // those of nodes, edges and intergraph edges.
    std::vector<QVLabel*> labels;
    if (m_layers.showGraphLabels())
        labels.assign(m_pGraph->labels().begin(), m_pGraph->labels().end());
    drawOwners(m_pGraph->nodes(), Layer::Nodes, labels, Layer::NodeLabels);
    drawOwners(m_pGraph->edges(), Layer::Edges, labels, Layer::EdgeLabels);
    drawOwners(m_pGraph->intergraphEdges(), Layer::IntergraphEdges, labels, Layer::IntergraphEdgeLabels);
    for (QVLabel* label : labels)
        draw(label);
}

} // namespace qv
