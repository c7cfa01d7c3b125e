/*
 * Turns font descriptions and bitmaps into Qt's fonts and images, and images back into bitmaps.
 * Pixels are reached through a QImage laid over the bitmap's own rows, so viewing a bitmap copies
 * nothing. A font gets its pixel size by measurement, after its other attributes are set.
 */
#include "qt/QtConversions.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv {

namespace {

constexpr LONG heaviestWeight = 1000;

int pixelSize(QFont font, LONG height) {
    return characterPixelSize(height, [&font](LONG size) {
        font.setPixelSize(size);
        return QFontMetricsF(font).height();
    });
}

} // namespace

QFont toQt(const LOGFONTW& description) {
    QFont font(description.faceName().empty() ? QStringLiteral("Arial") : toQt(description.faceName()));
    // Qt takes weights from 1 to 1000: 0 or less becomes normal, and 1200 becomes 1000.
    font.setWeight(
        QFont::Weight(description.lfWeight <= 0 ? FW_NORMAL : std::min(description.lfWeight, heaviestWeight)));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    // Letters are placed one by one, at whole pixels.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(description.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias
                                                                          : QFont::NoSubpixelAntialias);
    // The size comes last, as it is measured on a copy that must already have the weight and style
    // set above.
    font.setPixelSize(pixelSize(font, description.lfHeight));
    return font;
}

QImage imageView(const CBitmap& bitmap) {
    // No line length is passed, so the rows must follow one another without gaps, four bytes to a
    // pixel.
    return {reinterpret_cast<const uchar*>(bitmap.row(0)), bitmap.width(), bitmap.height(), QImage::Format_RGB32};
}

QImage withTransparentColor(const CBitmap& bitmap, COLORREF color) {
    QImage image = imageView(bitmap).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The comparison includes alpha, which the conversion from RGB32 has set to 255 in every
        // pixel.
        std::replace(row, row + image.width(), CBitmap::toPixel(color), QRgb{0});
    }
    return image;
}

CBitmap fromQt(const QImage& image) {
    CBitmap bitmap(image.width(), image.height());
    if (!bitmap.isEmpty()) {
        QImage target(reinterpret_cast<uchar*>(bitmap.row(0)), bitmap.width(), bitmap.height(), QImage::Format_RGB32);
        // Blends over what the new bitmap holds, so its initial fill shows through translucent
        // parts.
        QPainter(&target).drawImage(target.rect(), image);
    }
    return bitmap;
}

} // namespace qv
