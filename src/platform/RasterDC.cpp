/*
 * Carries out the drawing calls of a device context on a bitmap in memory. Shapes use the pen,
 * brush and clip that the base context holds; polygons, rectangles and ellipses are filled first
 * and outlined afterwards, each through a `Rasterizer` made for one colour. Bitmaps are copied
 * here directly. Text comes from the font face as coverage masks, which are blended in one by one.
 */
#include "platform/RasterDC.h"

#include "platform/FontFace.h"
#include "platform/Rasterizer.h"

#include <algorithm>

namespace qv {

namespace {

/// What a pen of the given width covers when it runs along the outermost pixels of the box.
RECT strokedBox(const RECT& box, int width) {
    const RECT grown = box.inflated((width - 1) / 2);
    // An even width has no middle pixel, and its spare one goes to the left and top. Width 3
    // reaches one pixel out on each side; width 4 reaches two to the left and top, but one to the
    // right and bottom.
    const LONG extra = 1 - width % 2;
    return {saturatedDifference(grown.left, extra), saturatedDifference(grown.top, extra), grown.right, grown.bottom};
}

/// The source coordinate that the middle of a target pixel falls on.
std::int64_t sampled(std::int64_t offset, LONG targetLength, LONG sourceStart, LONG sourceLength) {
    // Shrinking 4 pixels to 2 reads pixels 1 and 3; stretching 2 to 4 reads 0, 0, 1, 1.
    return sourceStart + (offset * sourceLength + sourceLength / 2) / targetLength;
}

} // namespace

// The bounds are the bitmap's rectangle moved to `origin`, so `bounds().topLeft()` later converts
// drawing coordinates to rows and columns.
RasterDC::RasterDC(CBitmap& bitmap, POINT origin)
    : CDC(bitmap.rect().translated(origin.x, origin.y)), m_bitmap(bitmap) {}

Rasterizer RasterDC::rasterizer(COLORREF color) const {
    return {m_bitmap, bounds().topLeft(), clipRect(), color};
}

void RasterDC::stroke(std::span<const POINT> points, bool closed) {
    if (pen().isNull() || points.size() < 2)
        return;
    if (pen().isWide())
        rasterizer(pen().color).wideLines(points, closed, pen());
    else
        rasterizer(pen().color).thinLines(points, closed, pen().style);
}

void RasterDC::polyline(std::span<const POINT> points) {
    stroke(points, false);
}

void RasterDC::polygon(std::span<const POINT> points) {
    if (!brush().isNull())
        rasterizer(brush().color).fillPolygon(points);
    stroke(points, true);
}

void RasterDC::rectangle(const RECT& box) {
    const RECT area = box.normalized();
    if (area.isEmpty())
        return;
    // The outermost pixels belong to a solid outline, which `frame` paints, so the fill leaves
    // them out.
    if (!brush().isNull())
        rasterizer(brush().color).fillBox(pen().style == PenStyle::Solid ? area.inflated(-1) : area);
    // A solid or wide outline is made of filled boxes, whatever the style of the wide pen. The
    // rest is walked as a line, where `stroke` turns a null pen away.
    if (pen().style == PenStyle::Solid || (pen().isWide() && !pen().isNull())) {
        frame(area);
    } else {
        const POINT corners[] = {area.topLeft(),
                                 {area.right - 1, area.top},
                                 {area.right - 1, area.bottom - 1},
                                 {area.left, area.bottom - 1}};
        stroke(corners, true);
    }
}

void RasterDC::frame(const RECT& box) {
    const Rasterizer ink = rasterizer(pen().color);
    const RECT outer = pen().isWide() ? strokedBox(box, pen().width) : box;
    // With a box from 0 to 10 and width 3, `outer` runs from -1 to 11 and `inner` from 2 to 8.
    // When nothing is left inside, the frame is one full box.
    const RECT inner = outer.inflated(-std::max(pen().width, 1));
    if (inner.isEmpty()) {
        ink.fillBox(outer);
        return;
    }
    for (const RECT& side : frameSides(outer, inner))
        ink.fillBox(side);
}

void RasterDC::ellipse(const RECT& box) {
    const RECT area = box.normalized();
    if (area.isEmpty())
        return;
    if (!brush().isNull())
        rasterizer(brush().color).fillEllipse(area);
    if (!pen().isNull()) {
        const int width = std::max(pen().width, 1);
        rasterizer(pen().color).fillEllipseRim(strokedBox(area, width), width);
    }
}

void RasterDC::fillSolidRect(const RECT& box, COLORREF color) {
    rasterizer(color).fillBox(box.normalized());
}

void RasterDC::drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                          std::optional<COLORREF> transparentColor) {
    // Drawing a bitmap onto itself could read pixels that were already overwritten. The copy has
    // another address, so this recursion goes one level deep.
    if (&bitmap == &m_bitmap) {
        drawBitmap(CBitmap(bitmap), source, target, transparentColor);
        return;
    }
    // Only the loops are clipped. Sampling still refers to the full target, so a part drawn alone
    // reads the same source pixels as the whole.
    const RECT area = target.intersected(clipRect());
    const RECT readable = source.intersected(bitmap.rect());
    // Rows can be copied whole only if no colour is left out, the width is not scaled and every
    // source column exists. The height may be scaled, as each row is sampled by itself.
    const bool copiesRows = !transparentColor && source.width() == target.width() && readable.width() == source.width();
    for (LONG y = area.top; y < area.bottom && !readable.isEmpty(); ++y) {
        const std::int64_t sourceY =
            sampled(std::int64_t{y} - target.top, target.height(), source.top, source.height());
        if (sourceY < readable.top || sourceY >= readable.bottom)
            continue;
        const CBitmap::Pixel* pFrom = bitmap.row(static_cast<int>(sourceY));
        CBitmap::Pixel* pTo = m_bitmap.row(y - bounds().top) + (area.left - bounds().left);
        if (copiesRows) {
            std::copy_n(pFrom + source.left + (area.left - target.left), area.width(), pTo);
            continue;
        }
        for (std::int64_t x = area.left; x < area.right; ++x, ++pTo) {
            const std::int64_t sourceX = sampled(x - target.left, target.width(), source.left, source.width());
            // Without a transparent colour the optional is empty and differs from every colour, so
            // no pixel is left out.
            if (sourceX >= readable.left && sourceX < readable.right &&
                CBitmap::toColor(pFrom[sourceX]) != transparentColor)
                *pTo = pFrom[sourceX];
        }
    }
}

CBitmap RasterDC::readPixels(const RECT& area) const {
    CBitmap copy(area.width(), area.height());
    // The temporary context has the area's corner as its origin, so drawing the whole bitmap at
    // its usual place puts just the wanted part into the copy.
    RasterDC(copy, area.topLeft()).blit(m_bitmap, m_bitmap.rect(), bounds().topLeft());
    return copy;
}

void RasterDC::textOut(POINT origin, StringView line) {
    if (clipRect().isEmpty() || line.empty())
        return;
    const Rasterizer ink = rasterizer(textColor());
    // The face measures from the text's origin, so the clip is moved there. The difference
    // saturates because the smallest LONG has no negative.
    const RECT wanted = clipRect().translated(saturatedDifference(0, origin.x), saturatedDifference(0, origin.y));
    font().face().rasterize(line, wanted, [&](const TextMask& mask, int x) {
        ink.blend(mask, {saturatedSum(origin.x, x), origin.y});
    });
}

} // namespace qv
