/*
 * Builds small bitmap, PNG and JPEG files in memory, damages many of them, and checks what
 * decodeImageFile makes of the bytes. The bitmap files start from one 6 by 4 checkered picture,
 * and a replaced header field or a cut turns them into files to refuse. The PNG files are put
 * together chunk by chunk with matching checksums, so that a refusal is due to the claimed size or
 * the lacking image data. A refused file gives an empty bitmap and writes nothing to standard
 * error.
 */
#include "platform/Bytes.h"
#include "platform/Dib.h"
#include "platform/DrawingTools.h"
#include "platform/JpegFile.h"
#include "platform/pictures/Picture.h"

#include <gtest/gtest.h>

#include <climits>

namespace qv {
namespace {

// The colour follows the parity of x + y, so a 6 by 4 picture that comes back upside down, or
// mirrored, no longer equals the expected one.
CBitmap checkered(int width, int height) {
    CBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.row(y)[x] = CBitmap::toPixel((x + y) % 2 ? RGB(200, 10, 30) : RGB(0, 90, 250));
    }
    return bitmap;
}

// The result of makeDib is dereferenced unchecked, so the depth and compression must be a pair
// that it can produce.
std::string bitmapFileOf(int bitsPerPixel, DibCompression compression) {
    return bitmapFile(*makeDib(checkered(6, 4), bitsPerPixel, compression));
}

/// The file with a number of the info header, which follows the 14 bytes of the file header, replaced.
template <class T>
std::string withHeaderField(std::string file, std::size_t offset, T value) {
    constexpr std::size_t kFileHeaderSize = 14;
    // T decides how many bytes are overwritten, which is why callers spell out DWORD or LONG. An
    // offset of 8 changes bytes 22 to 25 of the file, which must already exist.
    std::memcpy(file.data() + kFileHeaderSize + offset, &value, sizeof value);
    return file;
}

std::uint32_t crcOf(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast a byte such as 0x89 would be sign-extended where char is signed, and
        // would flip the upper 24 bits of the sum too.
        crc ^= static_cast<BYTE>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers the type and the data. IEND thus
    // has length 0 but still a checksum over its four letters.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crcOf(typed));
}

/// A PNG file whose header claims the size, followed by a little image data that cannot fill it.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The length is passed because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string_view emptyDeflate("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return std::string(kSignature) + pngChunk("IHDR", header) + pngChunk("IDAT", emptyDeflate) + pngChunk("IEND", "");
}

/// A JPEG file whose frame claims the size.
std::string jpegClaiming(WORD width, WORD height) {
    std::string file = *jpegFile(*makeDib(checkered(8, 8), 24, DibCompression::Rgb), 75);
    const std::size_t frame = file.find("\xFF\xC0");
    constexpr std::size_t kHeightAt = 5;
    // A JPEG frame stores its height before its width, each with the high byte first, after the
    // marker, a two-byte length and the sample precision: 2 + 2 + 1 = 5.
    file[frame + kHeightAt] = static_cast<char>(height >> 8);
    file[frame + kHeightAt + 1] = static_cast<char>(height);
    file[frame + kHeightAt + 2] = static_cast<char>(width >> 8);
    file[frame + kHeightAt + 3] = static_cast<char>(width);
    return file;
}

TEST(ImageFiles, ReadTheFormatsOfTheLibrary) {
    const CBitmap expected = checkered(6, 4);
    for (const std::string& file : {bitmapFileOf(24, DibCompression::Rgb), bitmapFileOf(8, DibCompression::Rle8),
                                    bitmapFileOf(16, DibCompression::BitFields)}) {
        const CIcon icon = decodeImageFile(file);
        // Only the size is compared here, because 8 and 16 bits per pixel need not keep the exact
        // colours; the 24-bit file is compared pixel by pixel below.
        EXPECT_EQ(icon.bitmap.rect(), expected.rect());
        EXPECT_FALSE(icon.maskColor);
    }
    EXPECT_EQ(decodeImageFile(bitmapFileOf(24, DibCompression::Rgb)).bitmap, expected);
    constexpr std::size_t kRedMaskAt = 40;
    // The masks follow the 40 bytes of the info header. A red mask of all 32 bits overlaps the
    // other two, and the file must still decode to its size.
    const std::string everyBit = withHeaderField(bitmapFileOf(32, DibCompression::BitFields), kRedMaskAt, ~DWORD{0});
    EXPECT_EQ(decodeImageFile(everyBit).bitmap.rect(), expected.rect());
    EXPECT_EQ(decodeImageFile(*jpegFile(*makeDib(checkered(6, 4), 24, DibCompression::Rgb), 90)).bitmap.rect(),
              expected.rect());
}

TEST(ImageFiles, RefuseHostileHeadersBeforeUnpacking) {
    constexpr std::size_t kWidthAt = 4, kHeightAt = 8, kCompressionAt = 16, kColorsUsedAt = 32;
    const std::string plain = bitmapFileOf(24, DibCompression::Rgb);
    const std::string runs = bitmapFileOf(8, DibCompression::Rle8);
    const std::string masks = bitmapFileOf(32, DibCompression::BitFields);
    // The sizes lie just past 2^25 = 33554432 pixels: 8193 * 4096 is 33558528 and 8192 * 4097 is
    // 33562624. A table of 200 colours needs 800 bytes where 100 are left, and 44 bytes after the
    // file header hold one mask of three.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"a file header alone", plain.substr(0, 14)},
        {"bits past the end", withHeaderField(plain, 0, DWORD{0xFFFF}).substr(0, 80)},
        {"negative width", withHeaderField(plain, kWidthAt, LONG{-6})},
        {"no rows", withHeaderField(plain, kHeightAt, LONG{0})},
        {"the most negative height", withHeaderField(plain, kHeightAt, LONG{INT_MIN})},
        {"sides that overflow",
         withHeaderField(withHeaderField(plain, kWidthAt, LONG{INT_MAX}), kHeightAt, LONG{INT_MAX})},
        {"a row past the limit", withHeaderField(plain, kWidthAt, LONG{(1 << 25) + 1})},
        {"runs past the limit", withHeaderField(withHeaderField(runs, kWidthAt, LONG{8193}), kHeightAt, LONG{4096})},
        {"runs from the top", withHeaderField(runs, kHeightAt, LONG{-4})},
        {"truncated bits", plain.substr(0, plain.size() - 1)},
        {"more colours than indexes", withHeaderField(runs, kColorsUsedAt, DWORD{257})},
        {"a truncated colour table", withHeaderField(runs, kColorsUsedAt, DWORD{200}).substr(0, 14 + 40 + 100)},
        {"an unknown compression", withHeaderField(plain, kCompressionAt, DWORD{9})},
        {"masks cut off", masks.substr(0, 14 + 44)},
        {"png past the limit", pngClaiming(1 << 13, (1 << 12) + 1)},
        {"png wider than the limit", pngClaiming(0x7FFFFFFF, 1)},
        {"png without its data", pngClaiming(4, 4)},
        {"jpeg past the limit", jpegClaiming(0xFFFF, 0xFFFF)},
        {"jpeg without a frame", jpegClaiming(8, 8).substr(0, 200)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Each capture must be ended by GetCapturedStderr before the next begins, so the check
        // between them is an EXPECT, which does not leave the test.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(decodeImageFile(bytes).bitmap.isEmpty());
        // A host's standard error is its own: the decoders refuse without a word there.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(ImageFiles, RunsThatLeaveTheBitmapAreClipped) {
    std::string file = bitmapFileOf(8, DibCompression::Rle8);
    const std::size_t bitsAt = ByteReader(file).get<DWORD>(10);
    // Keeps the headers and the colour table and drops the valid runs, so that the runs added next
    // are all the decoder finds.
    file.resize(bitsAt);
    // A run too long for its row, a jump outside, and a run of bytes as they stand that claims more than there are.
    file += std::string("\xFF\x01\x00\x02\xFF\x00\x00\x00\x00\xFF\x01\x02", 12);
    const CBitmap bitmap = decodeImageFile(file).bitmap;
    ASSERT_EQ(bitmap.rect(), (RECT{0, 0, 6, 4}));
    constexpr COLORREF kSecond = RGB(128, 0, 0), kThird = RGB(0, 128, 0);
    // Rows are stored from the bottom up. The run of 255 fills y = 3 and stops at its edge, the
    // end of line leads to y = 2, and the two bytes present there set x = 0 and x = 1. Pixels that
    // no run reaches stay black.
    EXPECT_EQ(bitmap.colorAt(5, 3), kSecond);
    EXPECT_EQ(bitmap.colorAt(0, 2), kSecond);
    EXPECT_EQ(bitmap.colorAt(1, 2), kThird);
    EXPECT_EQ(bitmap.colorAt(5, 2), blackColor);
    EXPECT_EQ(bitmap.colorAt(0, 0), blackColor);
}

} // namespace
} // namespace qv
