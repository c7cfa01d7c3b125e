/*
 * Decodes the same image files with decodeImageFile and with Qt and expects equal mask colours and
 * pixels. One small picture is the source of all cases: it becomes a Dib for the bitmap files and
 * one of the JPEGs, and a QImage for what QImageWriter writes, in several depths, palettes and
 * compressions. Qt's result serves as the reference, so even lossy formats need no expected values
 * of their own.
 */
#include "qt/QtImageDecoder.h"

#include "platform/Dib.h"
#include "platform/JpegFile.h"
#include "qt/QtConversions.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The odd width makes rows need padding at every depth here below 32 bits: 13 pixels of 24 bits
// take 39 bytes and are padded to 40. Neither side fills whole 8 by 8 JPEG blocks.
constexpr int kWidth = 13;
constexpr int kHeight = 7;

/// Colours that differ in every channel from pixel to pixel, with a few of the standard ones.
CBitmap colourful() {
    CBitmap bitmap(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // At x 1, y 0 the levels are 111, 37 and 74. Every fifth column is pure blue instead.
            const auto level = [&](int a, int b) { return static_cast<BYTE>((a * x + b * y) * 37 % 256); };
            bitmap.row(y)[x] =
                CBitmap::toPixel(x % 5 == 0 ? RGB(0, 0, 255) : RGB(level(3, 1), level(1, 4), level(2, 7)));
        }
    }
    return bitmap;
}

QImage colourfulImage() {
    // The bitmap is a temporary that dies with this statement, so copy() gives the image pixels of
    // its own.
    return imageView(colourful()).copy();
}

/// The same colours with alpha running from clear to opaque, and the mask colour in one pixel.
QImage translucent() {
    QImage image = colourfulImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Alpha reaches 255 at x 12, y 5 and wraps to 2 one row further down.
            image.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), (x * 20 + y * 3) % 256));
        }
    }
    image.setPixel(kWidth - 1, 0, qRgba(255, 0, 254, 255));
    return image;
}

std::string bitmapFileOf(int bitsPerPixel, DibCompression compression, bool isTopDown = false) {
    std::optional<Dib> dib = makeDib(colourful(), bitsPerPixel, compression);
    if (isTopDown) {
        const LONG height = -dib->height();
        // Byte 8 of the header is where the height starts, and a negative one marks rows that run
        // from the top.
        std::memcpy(dib->block.data() + 8, &height, sizeof height);
        // The rows stay as they are: read from the top, the picture is upside down, for both decoders alike.
    }
    return bitmapFile(*dib);
}

/// The same bits behind the oldest header: 16-bit sides, and three bytes for each colour of the table.
std::string coreBitmapFileOf(int bitsPerPixel) {
    const Dib dib = *makeDib(colourful(), bitsPerPixel, DibCompression::Rgb);
    // The low byte comes first: 300 becomes 0x2C, 0x01.
    const auto word = [](int value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
    // The explicit length keeps the null bytes of the header size, 12, which a plain literal would
    // cut off.
    std::string block =
        std::string("\x0C\0\0\0", 4) + word(dib.width()) + word(dib.height()) + word(1) + word(bitsPerPixel);
    const std::string_view table = std::string_view(dib.block).substr(Dib::kHeaderSize, dib.colorTableSize());
    // Table entries have four bytes here; the fourth carries no colour and is dropped.
    for (std::size_t at = 0; at < table.size(); at += 4)
        block += table.substr(at, 3);
    block += dib.bits();
    constexpr int kFileHeaderSize = 14, kCoreHeaderSize = 12;
    // A table of 256 colours puts the bits at 14 + 12 + 768 = 794, an empty one at 26.
    const int bitsAt = kFileHeaderSize + kCoreHeaderSize + static_cast<int>(table.size() / 4 * 3);
    // Size and offset are 32-bit fields written as a low word and a zero high word, which holds as
    // long as the file stays below 65536 bytes.
    return "BM" + word(kFileHeaderSize + static_cast<int>(block.size())) + word(0) + word(0) + word(0) + word(bitsAt) +
           word(0) + block;
}

std::string written(const QImage& image, const char* format, bool isProgressive = false) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return buffer.data().toStdString();
}

QImage withPalette(QImage::Format format, bool isTranslucent) {
    QImage image = colourfulImage().convertToFormat(format, Qt::ThresholdDither);
    if (isTranslucent) {
        QList<QRgb> table = image.colorTable();
        // 97 is odd, so up to 256 entries get distinct alphas: 0, 97, 194, 35 and so on.
        for (qsizetype i = 0; i < table.size(); ++i)
            table[i] = qRgba(qRed(table[i]), qGreen(table[i]), qBlue(table[i]), static_cast<int>(i * 97 % 256));
        image.setColorTable(table);
    }
    return image;
}

struct ImageCase {
    const char* name;
    std::string bytes;
};

std::vector<ImageCase> imageCases() {
    return {
        {"bmp 1 bit", bitmapFileOf(1, DibCompression::Rgb)},
        {"bmp 4 bits", bitmapFileOf(4, DibCompression::Rgb)},
        {"bmp 8 bits", bitmapFileOf(8, DibCompression::Rgb)},
        {"bmp 16 bits", bitmapFileOf(16, DibCompression::Rgb)},
        {"bmp 16 bits 5-6-5", bitmapFileOf(16, DibCompression::BitFields)},
        {"bmp 24 bits", bitmapFileOf(24, DibCompression::Rgb)},
        {"bmp 24 bits top down", bitmapFileOf(24, DibCompression::Rgb, true)},
        {"bmp 32 bits", bitmapFileOf(32, DibCompression::Rgb)},
        {"bmp 32 bits with masks", bitmapFileOf(32, DibCompression::BitFields)},
        {"bmp oldest header 8 bits", coreBitmapFileOf(8)},
        {"bmp oldest header 24 bits", coreBitmapFileOf(24)},
        {"bmp runs of 8 bits", bitmapFileOf(8, DibCompression::Rle8)},
        {"bmp runs of 4 bits", bitmapFileOf(4, DibCompression::Rle4)},
        {"png grey", written(colourfulImage().convertToFormat(QImage::Format_Grayscale8), "png")},
        {"png grey 16 bits", written(colourfulImage().convertToFormat(QImage::Format_Grayscale16), "png")},
        {"png rgb", written(colourfulImage().convertToFormat(QImage::Format_RGB888), "png")},
        {"png palette", written(withPalette(QImage::Format_Indexed8, false), "png")},
        {"png palette with alpha", written(withPalette(QImage::Format_Indexed8, true), "png")},
        {"png 1-bit palette", written(withPalette(QImage::Format_Mono, false), "png")},
        {"png alpha", written(translucent(), "png")},
        {"png alpha 16 bits", written(translucent().convertToFormat(QImage::Format_RGBA64), "png")},
        {"jpeg baseline", written(colourfulImage(), "jpeg")},
        {"jpeg progressive", written(colourfulImage(), "jpeg", true)},
        {"jpeg grey", written(colourfulImage().convertToFormat(QImage::Format_Grayscale8), "jpeg")},
        {"jpeg 4:1:1", *jpegFile(*makeDib(colourful(), 24, DibCompression::Rgb), 75)},
    };
}

TEST(ImageFiles, DecodeAsQtDoes) {
    const QtImageDecoder qt;
    for (const ImageCase& image : imageCases()) {
        SCOPED_TRACE(image.name);
        const CIcon expected = qt.decode(image.bytes);
        // Without this, two decoders that both read nothing would agree.
        ASSERT_FALSE(expected.bitmap.isEmpty());
        const CIcon decoded = decodeImageFile(image.bytes);
        EXPECT_EQ(decoded.maskColor, expected.maskColor);
        // The loops below read both bitmaps at the same places, so a difference in size ends the
        // test here.
        ASSERT_EQ(decoded.bitmap.rect(), expected.bitmap.rect());
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                differing += decoded.bitmap.colorAt(x, y) != expected.bitmap.colorAt(x, y);
                // The count has risen already, so only the first three differences are printed;
                // the check after the loops still sees all of them.
                if (decoded.bitmap.colorAt(x, y) != expected.bitmap.colorAt(x, y) && differing < 4)
                    ADD_FAILURE() << "at " << x << ", " << y << std::hex << ": " << decoded.bitmap.colorAt(x, y)
                                  << " for " << expected.bitmap.colorAt(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
} // namespace qv
