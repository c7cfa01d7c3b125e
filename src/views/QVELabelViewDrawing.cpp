/*
 * Draws a label as a framed, filled box with its name inside, then its selection handles and
 * leader line on top. draw converts the owner's text rectangle to pixels, limits the pen and pulls
 * the box in, and drawName chooses by fit mode how the text is drawn. Handles appear on screen
 * only, and the leader line just for a selected, hidden label of a node or edge.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVERectTracker.h"
#include "model/Utilities.h"
#include "model/objects/QVELabel.h"
#include "toolkit/graph/QVLabel.h"
#include "views/NameText.h"
#include "views/QVELabelView.h"

namespace qv {

namespace {

/// In pixels.
constexpr LONG kLeaderDotRadius = 2;

/// The rectangle to draw so that a frame of the given width lies just inside the box.
RECT pulledIn(const RECT& box, LONG penWidth) {
    // A pen is centred on the outline, and GDI leaves out the right and bottom edges of a
    // rectangle. For sides at 0 and 100, a pen of 4 gives 2 and 99, and a pen of 5 gives 2 and 98.
    const LONG before = penWidth / 2;
    const LONG after = std::max(penWidth - 1, 0) / 2;
    return {saturatedSum(box.left, before), saturatedSum(box.top, before), saturatedDifference(box.right, after),
            saturatedDifference(box.bottom, after)};
}

} // namespace

void QVELabelView::draw(QVEDrawInfo& drawInfo) {
    if (!m_pOwner || isEditing())
        return;
    const RECT outer = drawInfo.transform().transformSize(ownerLabel()->textRect());
    // A frame that is wider than half the box would reach outside it.
    const LONG widestPen = saturatedSum(std::min(outer.width(), outer.height()), 1) / 2;
    // With a shorter side of 10 pixels the limit is 5.
    const LONG penWidth = std::clamp(truncateToLong(m_borderWidth * drawInfo.zoomLevel()), 0, widestPen);
    const RECT box = pulledIn(outer, penWidth);

    // The test is on the world width: a thin border may come out as 0 pixels when zoomed out, and
    // GDI draws a pen of width 0 one pixel wide.
    const ScopedTools tools(drawInfo.dc(), m_borderWidth > 0 ? CPen{m_borderColor, penWidth} : CPen::null(),
                            isTransparent(m_backgroundColor) ? CBrush::null() : CBrush{m_backgroundColor});
    drawInfo.dc().rectangle(box);
    drawName(drawInfo, box);
    drawSelection(drawInfo);
    drawLeaderLine(drawInfo);
}

void QVELabelView::drawName(QVEDrawInfo& drawInfo, const RECT& box) const {
    const QVLabel& label = *ownerLabel();
    // These modes draw into the whole text rectangle in world units; the others draw in device
    // units and end a text that is too long with an ellipsis.
    if (m_fitMode == QVCOM::QVNameFitModeEnum::TightFit ||
        m_fitMode == QVCOM::QVNameFitModeEnum::TightFitPreserveAspect) {
        QVRect rect = label.textRect();
        drawInfo.drawText(rect, label.name(), m_pNameFont, m_nameColor, m_justification);
        return;
    }
    CDC& dc = drawInfo.dc();
    const ScopedFont font(dc, nameFontAt(m_pNameFont, drawInfo.zoomLevel()), m_nameColor);
    const UINT format = kNameFormat | DT_END_ELLIPSIS | textAlignment(m_justification);
    dc.drawText(label.name(), centeredBand(box, dc.font(), label.name(), format), format);
}

void QVELabelView::drawOutline(QVEDrawInfo& drawInfo, const RECT&) {
    drawSelection(drawInfo);
}

void QVELabelView::drawSelection(QVEDrawInfo& drawInfo) {
    if (!m_pOwner || !m_pOwner->isSelected() || !drawInfo.onScreen())
        return;
    QVERectTracker tracker;
    setupTracker(tracker, drawInfo.graphDisplay());
    // An export has a transform of its own.
    tracker.rect = drawInfo.transform().transformSize(ownerLabel()->textRect());
    tracker.draw(drawInfo.dc());
}

void QVELabelView::drawLeaderLine(QVEDrawInfo& drawInfo) {
    const QVEDrawingLayerInfo& layers = drawInfo.drawingLayerInfo();
    if (!m_pOwner || !m_pOwner->isSelected() || !m_pOwner->isHidden() || !drawInfo.graphDisplay() ||
        !layers.showBounds())
        return;
    const QVLabel& label = *ownerLabel();
    if (!label.ownerEdge() && !label.ownerNode())
        return;

    const QVPoint anchor = label.anchorPoint();
    // The second end is where the way from the label's centre to the anchor leaves the box, so the
    // line stays off the text.
    const POINT ends[] = {drawInfo.transform().devicePoint(anchor),
                          drawInfo.transform().devicePoint(label.textRect().lineExit(label.center(), anchor))};
    CDC& dc = drawInfo.dc();
    const ScopedTools tools(dc, CPen{layers.boundsColor(), 1, PenStyle::Dot}, CBrush{layers.boundsColor()});
    dc.polyline(ends);
    for (const POINT end : ends)
        dc.ellipse(RECT::at(end, {}).inflated(kLeaderDotRadius));
}

} // namespace qv
