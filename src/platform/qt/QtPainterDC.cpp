/*
 * Carries out device context calls on a QPainter. Outlined shapes go through tooled, which loads
 * the current pen and brush and then calls clipped; fills, bitmaps and text need neither and call
 * clipped directly. Either way the painter has the current clip before anything is drawn.
 */
#include "platform/qt/QtPainterDC.h"

#include "platform/qt/QtConversions.h"

#include <QPainter>

namespace qv {
namespace {

QPen toQPen(const CPen& pen) {
    if (pen.isNull())
        return Qt::NoPen;
    const Qt::PenCapStyle cap = pen.cap == PenCap::Round    ? Qt::RoundCap
                                : pen.cap == PenCap::Square ? Qt::SquareCap
                                                            : Qt::FlatCap;
    // Width 0 is raised to 1 because Qt takes it for a cosmetic pen. Qt measures dashes in pen
    // widths, so at width 1 the dot length counts pixels.
    QPen qtPen(toQColor(pen.color), static_cast<qreal>(std::max(pen.width, 1)), Qt::SolidLine, cap,
               pen.join == PenJoin::Round ? Qt::RoundJoin : Qt::BevelJoin);
    // Dots as a bitmap shows them, on thin lines only.
    if (pen.style == PenStyle::Dot && !pen.isWide())
        qtPen.setDashPattern({CPen::dotLength, CPen::dotLength});
    return qtPen;
}

/// Lines run through the centres of their pixels.
QPointF centerOf(POINT pixel) {
    return {pixel.x + 0.5, pixel.y + 0.5};
}

QPolygonF throughCenters(std::span<const POINT> points) {
    QPolygonF polygon;
    for (const POINT point : points)
        polygon << centerOf(point);
    return polygon;
}

// Right and bottom lie just outside a RECT, so the far corner steps back by one: a box from 0 to
// 10 is outlined from 0.5 to 9.5. An empty box would come out with a negative size, hence the
// tests in rectangle and ellipse.
QRectF throughCenters(const RECT& box) {
    const RECT upright = box.normalized();
    return {centerOf(upright.topLeft()), centerOf({upright.right, upright.bottom}) - QPointF(1, 1)};
}

} // namespace

void QtPainterDC::polyline(std::span<const POINT> points) {
    tooled().drawPolyline(throughCenters(points));
}

void QtPainterDC::polygon(std::span<const POINT> points) {
    tooled().drawPolygon(throughCenters(points));
}

void QtPainterDC::rectangle(const RECT& box) {
    if (!box.normalized().isEmpty())
        tooled().drawRect(throughCenters(box));
}

void QtPainterDC::ellipse(const RECT& box) {
    if (!box.normalized().isEmpty())
        tooled().drawEllipse(throughCenters(box));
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
    // The clip is applied before the save. Applied after it, restore would undo the clip while
    // m_appliedClip still recorded it.
    QPainter& painter = clipped();
    painter.save();
    painter.setFont(toQt(font().logFont()));
    painter.setPen(toQColor(textColor()));
    painter.translate(toQt(origin));
    // The escapement runs anticlockwise and Qt turns clockwise, hence the minus: 900 becomes -90,
    // and the text runs upwards.
    painter.rotate(-font().logFont().lfEscapement / tenthsPerDegree);
    // Qt places text by its baseline, so the line moves down by the ascent, within the turned
    // axes.
    painter.drawText(0, font().ascent(), toQt(line));
    painter.restore();
}

QPainter& QtPainterDC::clipped() {
    // The exchange stores the new clip and yields the old one, so Qt hears only of changes.
    if (std::exchange(m_appliedClip, clipRect()) != clipRect())
        m_painter.setClipRect(toQt(clipRect()));
    return m_painter;
}

QPainter& QtPainterDC::tooled() {
    m_painter.setPen(toQPen(pen()));
    m_painter.setBrush(brush().isNull() ? QBrush() : QBrush(toQColor(brush().color)));
    return clipped();
}

} // namespace qv
