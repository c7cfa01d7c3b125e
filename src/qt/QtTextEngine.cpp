#include "qt/QtTextEngine.h"

#include "qt/QtConversions.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace qv {

namespace {

constexpr double escapementUnitsPerDegree = 10;

/// A box around everything that the text can mark, with room for glyphs that overhang their cell.
QRectF inkBox(const QFontMetrics& metrics, const QString& text) {
    const double overhang = metrics.height() / 2.0 + 1;
    return QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height())
        .adjusted(-overhang, -overhang, overhang, overhang);
}

/// Cutting a glyph can change the shade of its edge, so only huge text is cut to what is wanted, and that in squares
/// of this side laid from the text's origin: a pixel then comes out the same whatever part of the text is wanted, as
/// when a strip drawn after a scroll meets the pixels that the scroll moved.
constexpr LONG kTileSide = 512;

bool isHuge(const RECT& ink) {
    return std::int64_t{ink.width()} * ink.height() > std::int64_t{kTileSide} * kTileSide;
}

/// The start of the square that holds a coordinate.
LONG tileStart(LONG coordinate) {
    const std::int64_t wide = coordinate;
    return static_cast<LONG>(wide - ((wide % kTileSide) + kTileSide) % kTileSide);
}

/// The text's pixels in `area`, with the text's origin at the top-left of its cell.
QImage drawnText(const QFont& font, const QFontMetrics& metrics, const QString& line, const QTransform& turn,
                 const RECT& area) {
    QImage image(area.width(), area.height(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(turn * QTransform::fromTranslate(-area.left, -area.top));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, metrics.ascent()), line);
    painter.end();
    return image;
}

/// The smallest rectangle around the pixels that are not fully transparent.
RECT markedArea(const QImage& image) {
    RECT area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto isMarked = [](QRgb pixel) { return qAlpha(pixel) != 0; };
        const QRgb* pFirst = std::find_if(pRow, pRow + image.width(), isMarked);
        const QRgb* pEnd =
            std::find_if(std::reverse_iterator(pRow + image.width()), std::reverse_iterator(pFirst), isMarked).base();
        area = area.united({static_cast<LONG>(pFirst - pRow), y, static_cast<LONG>(pEnd - pRow), y + 1});
    }
    return area.isEmpty() ? RECT{} : area;
}

TextMask maskOf(const QImage& image, POINT position) {
    const RECT area = markedArea(image);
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

bool QtTextEngine::drawsGlyphs() {
    // Qt lists families of its own even where there is no font, but resolves none of them.
    return !QFontInfo(QFont()).family().isEmpty();
}

TextMask QtTextEngine::rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) {
    const QFont qtFont = toQt(font);
    const QFontMetrics metrics(qtFont);
    const QString line = toQt(text);
    const QTransform turn = QTransform().rotate(-(font.lfEscapement / escapementUnitsPerDegree));
    const RECT ink = fromQt(turn.mapRect(inkBox(metrics, line)).toAlignedRect());
    if (!ink.intersects(wanted))
        return {};
    if (!isHuge(ink)) {
        const QImage image = drawnText(qtFont, metrics, line, turn, ink);
        return image.isNull() ? TextMask{} : maskOf(image, ink.topLeft());
    }

    const RECT cut = ink.intersected(wanted);
    QImage image(cut.width(), cut.height(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter stitcher(&image);
    stitcher.setCompositionMode(QPainter::CompositionMode_Source);
    for (LONG top = tileStart(cut.top); top < cut.bottom; top = saturatedSum(top, kTileSide)) {
        for (LONG left = tileStart(cut.left); left < cut.right; left = saturatedSum(left, kTileSide)) {
            const RECT tile =
                RECT{left, top, saturatedSum(left, kTileSide), saturatedSum(top, kTileSide)}.intersected(ink);
            stitcher.drawImage(QPoint(tile.left - cut.left, tile.top - cut.top),
                               drawnText(qtFont, metrics, line, turn, tile));
        }
    }
    stitcher.end();
    return maskOf(image, cut.topLeft());
}

} // namespace qv
