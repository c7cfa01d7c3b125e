#include "qt/QtImageDecoder.h"

#include "qt/QtConversions.h"

#include <QBuffer>
#include <QImageReader>

namespace qv {
namespace {

std::vector<BYTE> alphasOf(const QImage& image) {
    std::vector<BYTE> alphas;
    alphas.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            alphas.push_back(static_cast<BYTE>(qAlpha(image.pixel(x, y))));
    }
    return alphas;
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
        maskTranslucentPixels(icon, alphasOf(image));
    return icon;
}

} // namespace qv
