/*
 * Measures text with Qt's font metrics and turns it into coverage masks. To rasterize, a generous
 * box around the line is turned by the font's escapement, cut down if it is huge, and drawn into a
 * transparent image; maskOf then trims the image to its marked pixels and keeps their alpha. The
 * engine is the current one from its construction until it is destroyed or another is installed.
 */
#include "platform/qt/QtTextEngine.h"

#include "platform/qt/QtConversions.h"

#include <QFontMetrics>
#include <QPainter>

namespace qv {

namespace {

constexpr double escapementUnitsPerDegree = 10;

/// A box around everything that the text can mark, with room for glyphs that overhang their cell.
QRectF inkBox(const QFontMetrics& metrics, const QString& text) {
    // At a height of 20, each side gains 11 pixels.
    const double overhang = metrics.height() / 2.0 + 1;
    return QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height())
        .adjusted(-overhang, -overhang, overhang, overhang);
}

/// Cutting a glyph can change the shade of its edge, so only huge text is cut to what is wanted.
RECT areaToRasterize(const RECT& ink, const RECT& wanted) {
    // The limit is 262144 pixels: a line of 1000 by 200 is drawn whole, one of 2000 by 200 is cut.
    // Text that misses the wanted area also takes the cut, which leaves nothing to draw.
    constexpr std::int64_t mostUncutPixels = 1 << 18;
    const bool isHuge = std::int64_t{ink.width()} * ink.height() > mostUncutPixels;
    return isHuge || !ink.intersects(wanted) ? ink.intersected(wanted) : ink;
}

/// The smallest rectangle around the pixels that are not fully transparent.
RECT markedArea(const QImage& image) {
    RECT area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto isMarked = [](QRgb pixel) { return qAlpha(pixel) != 0; };
        const QRgb* pFirst = std::find_if(pRow, pRow + image.width(), isMarked);
        // The search from the right stops at pFirst, so a blank row yields a box of no width at
        // the right edge of the image.
        const QRgb* pEnd =
            std::find_if(std::reverse_iterator(pRow + image.width()), std::reverse_iterator(pFirst), isMarked).base();
        area = area.united({static_cast<LONG>(pFirst - pRow), y, static_cast<LONG>(pEnd - pRow), y + 1});
    }
    return area.isEmpty() ? RECT{} : area;
}

TextMask maskOf(const QImage& image, POINT position) {
    const RECT area = markedArea(image);
    // The area moves from image coordinates to those of the caller, while the loops below still
    // read by image coordinates.
    TextMask mask{area.translated(position.x, position.y), {}};
    mask.coverage.reserve(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()));
    for (int y = area.top; y < area.bottom; ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left; x < area.right; ++x)
            mask.coverage.push_back(static_cast<std::uint8_t>(qAlpha(pRow[x])));
    }
    return mask;
}

} // namespace

QtTextEngine::QtTextEngine() {
    install(this);
}

QtTextEngine::~QtTextEngine() {
    // An engine installed later stays in place.
    if (&current() == this)
        install(nullptr);
}

FontMetrics QtTextEngine::metrics(const LOGFONTW& font) {
    const QFontMetrics metrics(toQt(font));
    return {std::max(metrics.ascent(), 1), metrics.descent()};
}

int QtTextEngine::advance(const LOGFONTW& font, StringView text) {
    return QFontMetrics(toQt(font)).horizontalAdvance(toQt(text));
}

TextMask QtTextEngine::rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) {
    const QFont qtFont = toQt(font);
    const QFontMetrics metrics(qtFont);
    const QString line = toQt(text);
    const QTransform turn = QTransform().rotate(-font.lfEscapement / escapementUnitsPerDegree);
    const RECT area = areaToRasterize(fromQt(turn.mapRect(inkBox(metrics, line)).toAlignedRect()), wanted);
    QImage image(area.width(), area.height(), QImage::Format_ARGB32_Premultiplied);
    // An area without pixels gives a null image, and so an empty mask.
    if (image.isNull())
        return {};

    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The turn applies first and the shift second, which brings the corner of the turned area to
    // the image's origin. The other way round, the shift would be turned too.
    painter.setTransform(turn * QTransform::fromTranslate(-area.left, -area.top));
    painter.setFont(qtFont);
    // Only alpha reaches the mask, so any opaque colour would do.
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, metrics.ascent()), line);
    painter.end();
    return maskOf(image, area.topLeft());
}

} // namespace qv
