#pragma once

#include "platform/CBitmap.h"
#include "platform/CDC.h"

namespace qv {

class Rasterizer;

/// Draws into a bitmap.
///
/// Which pixels a shape covers depends on its coordinates alone, never on the clip or the origin, so a picture
/// redrawn in parts, or scrolled, equals the picture drawn at once.
class RasterDC final : public CDC {
public:
    /// `origin` is the point that falls on the bitmap's top-left pixel. The bitmap must outlive the context and
    /// keep its size.
    explicit RasterDC(CBitmap& bitmap, POINT origin = {});

    /// Lines are walked from their true ends into the clip rectangle, whatever their length.
    bool drawsLinesOfAnyLength() const override { return true; }

    void polyline(std::span<const POINT> points) override;
    void polygon(std::span<const POINT> points) override;
    void rectangle(const RECT& box) override;
    void ellipse(const RECT& box) override;
    void fillSolidRect(const RECT& box, COLORREF color) override;
    void drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                    std::optional<COLORREF> transparentColor) override;
    CBitmap readPixels(const RECT& area) const override;
    void textOut(POINT origin, StringView line) override;

private:
    Rasterizer rasterizer(COLORREF color) const;
    void stroke(std::span<const POINT> points, bool closed);
    void frame(const RECT& box);

    CBitmap& m_bitmap;
};

} // namespace qv
