#include "qt/QtPainterDC.h"

#include "qt/QtConversions.h"

#include <QPainter>

namespace qv {
namespace {

QPen toQPen(const CPen& pen, double thinnestVisibleLine) {
    if (pen.isNull())
        return Qt::NoPen;
    // A thin line leaves out its last pixel, whatever its cap.
    const Qt::PenCapStyle cap = !pen.isWide()               ? Qt::FlatCap
                                : pen.cap == PenCap::Round  ? Qt::RoundCap
                                : pen.cap == PenCap::Square ? Qt::SquareCap
                                                            : Qt::FlatCap;
    QPen qtPen(toQColor(pen.color), static_cast<qreal>(std::max(pen.width, 1)), Qt::SolidLine, cap,
               pen.join == PenJoin::Round ? Qt::RoundJoin : Qt::BevelJoin);
    // Dots as a bitmap shows them, on thin lines only.
    if (pen.style == PenStyle::Dot && !pen.isWide())
        qtPen.setDashPattern({CPen::dotLength, CPen::dotLength});
    // A cosmetic pen of width 1 is one pixel of the final device, whatever the transform between.
    if (qtPen.widthF() < thinnestVisibleLine) {
        qtPen.setWidth(1);
        qtPen.setCosmetic(true);
    }
    return qtPen;
}

/// Where a line through the point runs. Qt draws aliased lines right of and below their points already; drawn
/// smooth, they must run through the centres of the pixels.
QPointF pathPoint(POINT point, qreal shift) {
    return {point.x + shift, point.y + shift};
}

QPolygonF pathThrough(std::span<const POINT> points, qreal shift) {
    QPolygonF polygon;
    for (const POINT point : points)
        polygon << pathPoint(point, shift);
    return polygon;
}

/// The path that an outline takes inside the box, or without one the box itself.
QRectF pathAround(const RECT& box, const CPen& pen, qreal shift) {
    const RECT upright = box.normalized();
    if (pen.isNull())
        return QRectF(toQt(upright));
    return {pathPoint(upright.topLeft(), shift), pathPoint({upright.right - 1, upright.bottom - 1}, shift)};
}

} // namespace

void QtPainterDC::polyline(std::span<const POINT> points) {
    tooled().drawPolyline(pathThrough(points, pathShift()));
}

void QtPainterDC::polygon(std::span<const POINT> points) {
    tooled().drawPolygon(pathThrough(points, pathShift()));
}

void QtPainterDC::rectangle(const RECT& box) {
    if (box.normalized().isEmpty())
        return;
    // A frame has square corners, whatever the pen's joins.
    QPainter& painter = tooled();
    QPen framing = painter.pen();
    framing.setJoinStyle(Qt::MiterJoin);
    painter.setPen(framing);
    painter.drawRect(pathAround(box, pen(), pathShift()));
}

void QtPainterDC::ellipse(const RECT& box) {
    if (!box.normalized().isEmpty())
        tooled().drawEllipse(pathAround(box, pen(), pathShift()));
}

void QtPainterDC::fillSolidRect(const RECT& box, COLORREF color) {
    clipped().fillRect(toQt(box.normalized().intersected(clipRect())), toQColor(color));
}

void QtPainterDC::drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                             std::optional<COLORREF> transparentColor) {
    if (source.isEmpty() || target.isEmpty())
        return;
    const QImage image = transparentColor ? withTransparentColor(bitmap, *transparentColor) : imageView(bitmap);
    clipped().drawImage(toQt(target), image, toQt(source));
}

void QtPainterDC::textOut(POINT origin, StringView line) {
    constexpr double tenthsPerDegree = 10;
    QPainter& painter = clipped();
    painter.save();
    painter.setFont(toQt(font().logFont()));
    painter.setPen(toQColor(textColor()));
    painter.translate(toQt(origin));
    painter.rotate(-(font().logFont().lfEscapement / tenthsPerDegree));
    painter.drawText(0, font().ascent(), toQt(line));
    painter.restore();
}

double QtPainterDC::pathShift() const {
    return m_painter.testRenderHint(QPainter::Antialiasing) ? 0.5 : 0;
}

QPainter& QtPainterDC::clipped() {
    if (std::exchange(m_appliedClip, clipRect()) != clipRect())
        m_painter.setClipRect(toQt(clipRect()));
    return m_painter;
}

QPainter& QtPainterDC::tooled() {
    m_painter.setPen(toQPen(pen(), m_thinnestVisibleLine));
    m_painter.setBrush(brush().isNull() ? QBrush() : QBrush(toQColor(brush().color)));
    return clipped();
}

} // namespace qv
