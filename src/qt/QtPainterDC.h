#pragma once

#include "platform/CDC.h"

class QPainter;

namespace qv {

/// Draws with a `QPainter`, which must be active for as long as the context is used.
class QtPainterDC : public CDC {
public:
    QtPainterDC(QPainter& painter, const RECT& bounds) : CDC(bounds), m_painter(painter) {}

    void polyline(std::span<const POINT> points) override;
    void polygon(std::span<const POINT> points) override;
    void rectangle(const RECT& box) override;
    void ellipse(const RECT& box) override;
    void fillSolidRect(const RECT& box, COLORREF color) override;
    void drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                    std::optional<COLORREF> transparentColor) override;
    void textOut(POINT origin, StringView line) override;

    /// Lines narrower than this many of the painter's pixels are drawn one pixel wide on whatever shows them at last,
    /// at any scale: the pages of a print preview, painted at the printer's resolution, are shown much smaller, and a
    /// line of one printer pixel would vanish there. 0, the start, draws every line at its own width.
    void thinnestVisibleLine(double width) { m_thinnestVisibleLine = width; }

private:
    /// How far a path runs from the points that it passes, along both axes.
    double pathShift() const;
    /// The painter, with this context's clip.
    QPainter& clipped();
    /// And with its pen and brush.
    QPainter& tooled();

    QPainter& m_painter;
    std::optional<RECT> m_appliedClip;
    double m_thinnestVisibleLine = 0;
};

} // namespace qv
