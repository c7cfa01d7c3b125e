/*
 * Paints a graph from back to front: background, grid, then members, each over what came before.
 * Members are drawn through the quad tree if there is one, or by a single painter when the whole
 * graph is in view. Without a tree, one virtual pass per layer draws them. A metafile without
 * background gets only the members and two corner marks.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEQTree.h"
#include "model/objects/QVEGraph.h"
#include "views/MemberPainter.h"
#include "views/QVEGraphView.h"

namespace qv {

namespace {

/// A metafile's extent is that of what it draws, so one without a background marks its corners.
void markCorners(const QVEDrawInfo& drawInfo) {
    // For a clip rectangle from (0,0) to (200,100), the marks are at (-1,-1) and (201,101), just
    // outside on both sides. The first is fixed, so it fits a rectangle that begins at the origin.
    const RECT outside = drawInfo.clipRect().inflated(1);
    drawInfo.dc().setPixel({-1, -1}, blackColor);
    drawInfo.dc().setPixel({outside.right, outside.bottom}, blackColor);
}

} // namespace

void QVEGraphView::draw(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    if (drawInfo.drawTarget() == QVEDrawTarget::MetafileWithoutBackground) {
        drawMembers(drawInfo);
        markCorners(drawInfo);
        return;
    }
    // The clip rectangle is filled in either case, since members alone would leave earlier pixels
    // showing between them.
    if (drawInfo.drawingLayerInfo().showBackground())
        drawBackground(drawInfo);
    else
        drawInfo.dc().fillSolidRect(drawInfo.clipRect(), whiteColor);
    if (drawInfo.drawingLayerInfo().showGridLayer())
        drawGrid(drawInfo);
    drawMembers(drawInfo);
}

void QVEGraphView::drawBackground(QVEDrawInfo& drawInfo) {
    drawInfo.dc().fillSolidRect(drawInfo.clipRect(), m_backgroundColor);
}

void QVEGraphView::drawMembers(QVEDrawInfo& drawInfo) {
    const QVRect rect = drawInfo.worldClipRect();
    // The slack below is one device pixel in world units: 4 at zoom 0.25, and 0 at zoom 2, where
    // 0.5 is truncated. With the whole extent in view, searching the tree by rectangle would leave
    // out next to nothing.
    if (const QVEQTree* tree = quadTree()) {
        // A fitted graph may fall short of the window by a rounded pixel.
        if (rect.inflated(truncateToLong(1 / drawInfo.zoomLevel())).contains(m_pOwner->extent()))
            drawWholeGraph(drawInfo, rect);
        else
            tree->drawGraph(drawInfo, rect);
        return;
    }
    // In the order of `kAllLayers`.
    constexpr std::array passes{&QVEGraphView::drawNodes,
                                &QVEGraphView::drawEdges,
                                &QVEGraphView::drawIntergraphEdges,
                                &QVEGraphView::drawGraphLabels,
                                &QVEGraphView::drawNodeLabels,
                                &QVEGraphView::drawEdgeLabels,
                                &QVEGraphView::drawIntergraphEdgeLabels};
    // Pass and layer are matched by index alone, so a layer added to or moved in one list needs
    // the same change in the other. Calling through a member pointer still dispatches virtually,
    // so a derived view's override of a pass is the one that runs.
    for (std::size_t i = 0; i < passes.size(); ++i) {
        if (isShown(kAllLayers[i], drawInfo.drawingLayerInfo()))
            (this->*passes[i])(drawInfo, rect);
    }
}

// Like the passes after it, this makes a painter for a single layer. Whether the layer is switched
// on is tested in `drawMembers` before the call, not here.
void QVEGraphView::drawNodes(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::Nodes);
}

void QVEGraphView::drawEdges(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::Edges);
}

void QVEGraphView::drawIntergraphEdges(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::IntergraphEdges);
}

void QVEGraphView::drawGraphLabels(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::GraphLabels);
}

void QVEGraphView::drawNodeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::NodeLabels);
}

void QVEGraphView::drawEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::EdgeLabels);
}

void QVEGraphView::drawIntergraphEdgeLabels(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawLayer(Layer::IntergraphEdgeLabels);
}

// Leaves all layers to one painter instead of going through the passes. It is not virtual, and
// overrides of the single passes are not called from here.
void QVEGraphView::drawWholeGraph(QVEDrawInfo& drawInfo, const QVRect& rect) {
    MemberPainter(drawInfo, m_pOwner, rect).drawWholeGraph();
}

} // namespace qv
