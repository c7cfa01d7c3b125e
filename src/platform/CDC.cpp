/*
 * Builds the convenience operations of a surface on the few virtual ones that each device
 * supplies. Lines, single pixels and copies are passed on as polylines, filled rectangles and
 * unstretched bitmaps. Drag frames read pixels back and blit them inverted, while text goes line
 * by line from a `TextLayout` to `textOut`.
 */
#include "platform/CDC.h"

#include "platform/CBitmap.h"
#include "platform/TextLayout.h"

namespace qv {

namespace {

LONG alignedLeft(const RECT& box, int lineWidth, UINT format) {
    // Negative when the line is wider than the box, so centred text sticks out on both sides: a
    // line of 120 in a box of 100 starts 10 to the left.
    const std::int64_t spare = std::int64_t{box.width()} - lineWidth;
    if (format & DT_CENTER)
        return saturate(box.left + spare / 2);
    return format & DT_RIGHT ? saturate(box.left + spare) : box.left;
}

void invertCheckered(CDC& dc, const RECT& area, POINT patternOrigin) {
    const RECT visible = area.intersected(dc.clipRect());
    CBitmap pixels = dc.readPixels(visible);
    // Ties the pattern to the surface instead of the clipped area, so that a second pass under
    // another clip meets the same pixels. With the visible corner at (3, 2) and the origin at (0,
    // 0), the phase is 1 and the first row starts at x = 4.
    const LONG phase = (visible.left ^ visible.top ^ patternOrigin.x ^ patternOrigin.y) & 1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = (y + phase) & 1; x < pixels.width(); x += 2)
            pixels.row(y)[x] ^= whiteColor;
    }
    if (!pixels.isEmpty())
        dc.blit(pixels, pixels.rect(), visible.topLeft());
}

} // namespace

void CDC::clipRect(const RECT& rect) {
    m_clipRect = rect.intersected(m_bounds);
}

int CDC::getDeviceCaps(DeviceCap cap) const {
    switch (cap) {
    case HORZRES: return m_bounds.width();
    case VERTRES: return m_bounds.height();
    case LOGPIXELSX: return resolution().cx;
    case LOGPIXELSY: return resolution().cy;
    }
    return 0;
}

bool CDC::escape(PrinterEscape question, POINT& result) const {
    if (!m_printerSheet)
        return false;
    if (question == GETPHYSPAGESIZE)
        result = {m_printerSheet->paperSize.cx, m_printerSheet->paperSize.cy};
    else if (question == GETPRINTINGOFFSET)
        result = m_printerSheet->printableOffset;
    else
        return false;
    return true;
}

void CDC::line(POINT from, POINT to) {
    const POINT ends[] = {from, to};
    polyline(ends);
}

void CDC::setPixel(POINT point, COLORREF color) {
    fillSolidRect(RECT::at(point, {1, 1}), color);
}

void CDC::blit(const CBitmap& bitmap, const RECT& source, POINT target) {
    drawBitmap(bitmap, source, RECT::at(target, source.size()), std::nullopt);
}

CBitmap CDC::readPixels(const RECT&) const {
    return {};
}

void CDC::drawDragRect(const RECT& box, int thickness, POINT patternOrigin) {
    const RECT outer = box.normalized();
    const RECT inner = outer.inflated(-std::max(thickness, 0));
    if (inner.isEmpty()) {
        invertCheckered(*this, outer, patternOrigin);
        return;
    }
    // The sides must not overlap, because a pixel inverted twice would look untouched.
    for (const RECT& side : frameSides(outer, inner))
        invertCheckered(*this, side, patternOrigin);
}

void CDC::drawText(StringView text, const RECT& box, UINT format) {
    const bool isClipped = !(format & DT_NOCLIP);
    // Lines that start below this show nothing, unless the font turns them back up.
    const LONG end = m_font.logFont().lfEscapement != 0 ? std::numeric_limits<LONG>::max()
                     : isClipped                        ? std::min(box.bottom, m_clipRect.bottom)
                                                        : m_clipRect.bottom;
    const ScopedClip clip(*this, isClipped ? box : m_clipRect);
    const bool hidesPartialLines = isClipped && (format & (DT_EDITCONTROL | DT_END_ELLIPSIS));
    const int lineHeight = m_font.lineHeight();
    TextLayout layout(m_font.face(), text, box.width(), format);
    // The saturating sum stops at the largest LONG instead of wrapping round, so the loop ends
    // even for turned text, whose `end` is that value.
    for (LONG y = box.top; !layout.atEnd() && y < end; y = saturatedSum(y, lineHeight)) {
        const TextLayout::Line line = layout.nextLine();
        // True when the next line would cross the bottom. In a box from 0 to 50 with lines of 20,
        // the line at 20 is the last, since another would end at 60. The first line is not held
        // back by this test.
        const bool isLastShown = hidesPartialLines && y + std::int64_t{2} * lineHeight > box.bottom;
        // `nextLine` has already moved the layout on, so `atEnd` tells here whether text remains
        // after this line.
        const bool isCut = line.width > box.width() || (isLastShown && !layout.atEnd());
        if (isCut && (format & DT_END_ELLIPSIS)) {
            const String shortened = layout.withEllipsis(line.text);
            textOut({alignedLeft(box, m_font.textExtent(shortened).cx, format), y}, shortened);
        } else {
            textOut({alignedLeft(box, line.width, format), y}, line.text);
        }
        if (isLastShown)
            break;
    }
}

ScopedClip::ScopedClip(CDC& dc, const RECT& rect) : m_dc(dc), m_clipRect(dc.clipRect()) {
    // The setter limits a clip only to the bounds, so the intersection with the old clip is made
    // here; nested guards can then only narrow it.
    dc.clipRect(rect.intersected(m_clipRect));
}

} // namespace qv
