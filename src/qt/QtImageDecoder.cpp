#include "qt/QtImageDecoder.h"

#include "qt/QtConversions.h"

#include <QBuffer>
#include <QImageReader>

namespace qv {
namespace {

constexpr COLORREF kMaskColor = RGB(255, 0, 254);
/// What a pixel of the picture becomes when it happens to have the mask colour.
constexpr COLORREF kNearlyMaskColor = RGB(255, 0, 255);
constexpr int kHalfOpaque = 128;

void maskTransparentPixels(const QImage& image, CIcon& icon) {
    icon.maskColor = kMaskColor;
    for (int y = 0; y < icon.bitmap.height(); ++y) {
        CBitmap::Pixel* const row = icon.bitmap.row(y);
        for (int x = 0; x < icon.bitmap.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < kHalfOpaque)
                row[x] = CBitmap::toPixel(kMaskColor);
            else if (row[x] == CBitmap::toPixel(kMaskColor))
                row[x] = CBitmap::toPixel(kNearlyMaskColor);
        }
    }
}

/// The image, unless it has more pixels than a picture may have; one whose header tells its size is not even unpacked.
QImage boundedImage(std::string_view bytes) {
    constexpr int kBytesPerPixel = 4;
    constexpr int kBitsOfMegabyte = 20;
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Qt refuses an image whose buffer reaches its limit, and the size checked below is the bound that counts, so
    // Qt's limit lies a megabyte above the largest image allowed.
    reader.setAllocationLimit(static_cast<int>((kMostPicturePixels * kBytesPerPixel >> kBitsOfMegabyte) + 1));
    if (const QSize size = reader.size();
        size.isValid() && std::int64_t{size.width()} * size.height() > kMostPicturePixels)
        return {};
    return reader.read();
}

} // namespace

CIcon QtImageDecoder::decode(std::string_view bytes) const {
    const QImage image = boundedImage(bytes);
    if (image.isNull() || std::int64_t{image.width()} * image.height() > kMostPicturePixels)
        return {};
    CIcon icon{fromQt(image), std::nullopt};
    if (image.hasAlphaChannel())
        maskTransparentPixels(image, icon);
    return icon;
}

} // namespace qv
