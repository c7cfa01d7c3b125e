/*
 * Paints a node view: shape, name, selection handles and child graph, plus the outline and the
 * see-through ghost. World boxes go through the transform of the `QVEDrawInfo` to become device
 * rectangles. Drawing the name also records where it went, and the input code uses that rectangle
 * to place the editor and to decide whether a double click edits the name.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVERectTracker.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVENode.h"
#include "platform/CBitmap.h"
#include "views/NameText.h"
#include "views/QVENodeView.h"

namespace qv {

namespace {

constexpr LONG kCentered = 1;
/// Between the name and the inner rectangle of the shape, in world units.
constexpr LONG kNameMargin = 2;

// Shape points are relative to the centre, with `kPerMil` reaching the edge of the box. For a box
// with left 100 and width 200 the centre is 200, so x = `kPerMil` gives 300 and x = -`kPerMil`
// gives 100. The y term is subtracted because device y grows downwards. Products are formed in 64
// bits and clamped at the end.
std::vector<POINT> deviceCorners(const QVShape& shape, const RECT& box) {
    constexpr std::int64_t unitsPerBox = 2 * QVShape::kPerMil;
    // Measured from a corner, so that rounding does not depend on which side of the origin the box lies.
    const std::int64_t centerX = std::int64_t{box.left} + box.width() / 2;
    const std::int64_t centerY = std::int64_t{box.top} + box.height() / 2;
    std::vector<POINT> corners;
    corners.reserve(shape.points().size());
    for (const QVPoint point : shape.points()) {
        corners.push_back({saturate(centerX + std::int64_t{box.width()} * point.x / unitsPerBox),
                           saturate(centerY - std::int64_t{box.height()} * point.y / unitsPerBox)});
    }
    return corners;
}

/// Makes a side that is less than two pixels long reach one pixel to either side of its end.
void widenToShow(LONG& start, LONG& end) {
    // From 10 to 11 becomes 10 to 12, and from 10 to 10 becomes 9 to 11. The start is set first
    // because it needs the old end.
    if (std::abs(std::int64_t{end} - start) < 2) {
        start = saturatedDifference(end, 1);
        end = saturatedSum(end, 1);
    }
}

} // namespace

void QVENodeView::draw(QVEDrawInfo& drawInfo) {
    // `drawShape` and `drawChildGraph` use the owner unchecked and rely on this test.
    if (!m_pOwner)
        return;
    drawShape(drawInfo);
    drawName(drawInfo, kCentered);
    drawSelectionHandles(drawInfo);
    drawChildGraph(drawInfo);
}

void QVENodeView::drawShape(QVEDrawInfo& drawInfo) const {
    CDC& dc = drawInfo.dc();
    const ScopedTools tools(dc, CPen{}, CBrush{m_backgroundColor});
    const RECT box = drawInfo.transform().transformSize(m_pOwner->box());
    const QVShape& shape = m_pOwner->shape();
    if (shape.kind() == QVShapeKind::Rectangle)
        dc.rectangle(box);
    else if (shape.kind() == QVShapeKind::Ellipse)
        dc.ellipse(box);
    else
        dc.polygon(deviceCorners(shape, box));
}

void QVENodeView::drawName(QVEDrawInfo& drawInfo, LONG justification) {
    // While the name is being edited, its rectangle stays as last drawn.
    if (isEditing() || !m_pOwner)
        return;
    const QVRect box = m_pOwner->box();
    const String& name = m_pOwner->name();
    // Set before the early return, so that an empty name, or one without room, still has a place
    // where it can be edited.
    m_nameRect = m_pOwner->shape().innerRect(box.center(), box.size());
    // The margin takes 2 units from each side, so an inner rectangle 4 units wide would leave no
    // width for text.
    if (name.empty() || std::min(m_nameRect.width(), m_nameRect.height()) <= 2 * kNameMargin)
        return;

    CDC& dc = drawInfo.dc();
    const ScopedFont font(dc, nameFontAt(m_pNameFont, drawInfo.zoomLevel()), m_nameColor);
    const UINT format = kNameFormat | textAlignment(justification);
    const RECT room = drawInfo.transform().transformSize(m_nameRect.inflated(-kNameMargin));
    const RECT band = centeredBand(room, dc.font(), name, format);
    // Narrows the record from the whole inner rectangle to the band that the text takes, back in
    // world units.
    m_nameRect = drawInfo.transform().transformRectLong(band).inflated(kNameMargin);
    dc.drawText(name, band, format);
}

void QVENodeView::drawSelectionHandles(QVEDrawInfo& drawInfo) {
    if (!m_pOwner || !m_pOwner->isSelected() || !drawInfo.onScreen())
        return;
    QVERectTracker tracker;
    setupTracker(tracker, drawInfo.graphDisplay());
    // An export has a transform of its own.
    tracker.rect = drawInfo.transform().transformSize(m_pOwner->box());
    tracker.draw(drawInfo.dc());
}

void QVENodeView::drawChildGraph(QVEDrawInfo& drawInfo) const {
    QVEGraph* child = editorPart(m_pOwner->childGraph());
    if (!child)
        return;
    // The qualified call uses the bounds of `QVDGraph` itself and bypasses any override.
    const RECT area = drawInfo.transform().transformSize(child->QVDGraph::bounds()).intersected(drawInfo.clipRect());
    if (area.isEmpty())
        return;
    const ScopedClip clip(drawInfo.dc(), area);
    // The child draws with the same `QVEDrawInfo`, so its clip rectangle is narrowed for the child
    // and then put back for whatever is drawn next.
    const RECT outerClip = drawInfo.clipRect();
    drawInfo.deviceClipRect(area);
    child->draw(drawInfo);
    drawInfo.deviceClipRect(outerClip);
}

void QVENodeView::drawOutline(QVEDrawInfo& drawInfo, const RECT& deviceRect) {
    RECT outline = deviceRect;
    widenToShow(outline.top, outline.bottom);
    widenToShow(outline.left, outline.right);
    drawInfo.dc().rectangle(outline);
    drawSelectionHandles(drawInfo);
}

void QVENodeView::drawGhost(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    CDC& dc = drawInfo.dc();
    const RECT box = drawInfo.transform().transformSize(bounds().inflated(-1));
    const RECT area = box.inflated(0, -1).intersected(dc.clipRect());
    // Must be read before the node is drawn over it; the stripes below are copied from here.
    const CBitmap behind = dc.readPixels(area);
    draw(drawInfo);

    // Restores the rows at an odd distance from the top of the box, however much is clipped. With
    // `box.top` 10, an area from 11 starts at its row 0 and one from 14 at its row 1, which is
    // device row 15. The pattern therefore does not shift with the clip.
    const int firstStripe = (area.top ^ box.top) & 1 ? 0 : 1;
    for (int row = firstStripe; row < behind.height(); row += 2)
        dc.blit(behind, {0, row, behind.width(), row + 1}, {area.left, area.top + row});
}

} // namespace qv
