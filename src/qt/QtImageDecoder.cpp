#include "qt/QtImageDecoder.h"

#include "qt/QtConversions.h"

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

} // namespace

CIcon QtImageDecoder::decode(std::string_view bytes) const {
    const QImage image = QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (image.isNull())
        return {};
    CIcon icon{fromQt(image), std::nullopt};
    if (image.hasAlphaChannel())
        maskTransparentPixels(image, icon);
    return icon;
}

} // namespace qv
