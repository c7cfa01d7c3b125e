#pragma once

#include "platform/CBitmap.h"
#include "platform/DrawingTools.h"

#include <span>

namespace qv {

struct TextMask;

/// Sets the pixels that a shape covers to one colour. Made for a single drawing operation.
///
/// A pixel is covered when its coordinates lie inside the shape or on its left or top edge.
/// The work is bounded by the clip, however far the shape reaches.
class Rasterizer {
public:
    /// `clip` must lie within the bitmap, whose top-left pixel is at `origin`.
    Rasterizer(CBitmap& bitmap, POINT origin, const RECT& clip, COLORREF color)
        : m_bitmap(bitmap), m_origin(origin), m_clip(clip), m_pixel(CBitmap::toPixel(color)) {}

    void fillBox(const RECT& box) const;
    /// Fills by the even-odd rule.
    void fillPolygon(std::span<const POINT> points) const;
    void fillEllipse(const RECT& box) const;
    /// The pixels of the ellipse that are within `width` of its outside.
    void fillEllipseRim(const RECT& box, int width) const;

    /// Lines one pixel wide, without the last pixel.
    void thinLines(std::span<const POINT> points, bool closed, PenStyle style) const;
    /// Lines with the pen's width, caps and joins.
    void wideLines(std::span<const POINT> points, bool closed, const CPen& pen) const;

    /// Mixes the colour in by the mask, whose (0, 0) is placed at `position`.
    void blend(const TextMask& mask, POINT position) const;

private:
    struct Offset {
        double x = 0;
        double y = 0;
    };

    CBitmap::Pixel* pixelAt(std::int64_t x, std::int64_t y) const {
        return m_bitmap.row(static_cast<int>(y - m_origin.y)) + (x - m_origin.x);
    }
    void fillRow(LONG y, std::int64_t left, std::int64_t right) const;
    template <class Corner>
    void fillCorners(std::span<const Corner> corners, POINT anchor) const;
    void thinLine(POINT from, POINT to, PenStyle style, std::int64_t& pixelsBefore) const;
    void wideLine(POINT from, POINT to, double halfWidth) const;
    void join(POINT before, POINT corner, POINT after, const CPen& pen) const;
    void cap(POINT inner, POINT end, const CPen& pen) const;
    void disc(POINT center, int diameter) const;
    static Offset along(POINT from, POINT to, double length);

    CBitmap& m_bitmap;
    POINT m_origin;
    RECT m_clip;
    CBitmap::Pixel m_pixel;
};

} // namespace qv
