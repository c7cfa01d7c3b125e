#pragma once

// Device-independent bitmaps: the block of a header, a colour table and pixel bits that bitmap files, metafiles and
// image encoders exchange.

#include "platform/CBitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// How the pixel bits of a device-independent bitmap are stored.
enum class DibCompression : DWORD {
    Rgb = 0,       ///< Plain rows.
    Rle8 = 1,      ///< Runs of 8-bit colour indexes.
    Rle4 = 2,      ///< Runs of 4-bit colour indexes.
    BitFields = 3, ///< 16 or 32 bits, with three masks in place of the colour table.
};

/// A device-independent bitmap in one block: a 40-byte header, the colour table (or masks) and the bits, rows from
/// the bottom up, each padded to 4 bytes.
struct Dib {
    static constexpr DWORD kHeaderSize = 40;

    std::string block;

    /// Bytes between the header and the bits.
    DWORD colorTableSize() const;
    int width() const;
    /// Positive: the rows run from the bottom up.
    int height() const;
    int bitsPerPixel() const;
    DibCompression compression() const;
    std::string_view bits() const;

    /// Whether the bits per pixel and the compression go together: 1, 4, 8, 16, 24 or 32 bits plain, RLE8 with 8,
    /// RLE4 with 4, bit fields with 16 or 32.
    static bool isFormat(int bitsPerPixel, DibCompression compression);

    /// Bytes in a row of plain bits.
    static std::size_t rowBytes(int bitsPerPixel, int width) {
        return (static_cast<std::size_t>(bitsPerPixel) * static_cast<std::size_t>(width) + 31) / 32 * 4;
    }
};

/// The picture with 1, 4, 8, 16, 24 or 32 bits per pixel, or 0 for the bitmap's own 32. Colour indexes refer to the
/// default palette: black and white, the 16 standard colours, or those, a 6×6×6 colour cube and 24 greys. RLE8 needs
/// 8 bits, RLE4 4 bits, bit fields 16 or 32. Nothing for a combination that does not exist or an empty bitmap.
std::optional<Dib> makeDib(const CBitmap& bitmap, int bitsPerPixel, DibCompression compression);

/// The contents of a bitmap file that holds the bitmap: the 14-byte file header, then the block.
std::string bitmapFile(const Dib& dib);

/// The picture of a block of header (of 12 bytes or of 40 and more), colour table and bits: 1, 4 or 8 bits of colour
/// indexes, plain or as runs, 16 bits of 5-5-5 colour, 24 or 32 bits, or 16 or 32 bits with masks. Empty for anything
/// else, for more than `kMostPicturePixels`, which is refused from the header before anything is unpacked, for a colour
/// table that is cut off or larger than the indexes reach, and for plain bits that are too short for what the header
/// says. Indexes past the colour table are black; pixels that runs skip take the table's first colour.
CBitmap decodeDib(std::string_view header, std::string_view bits);

/// The picture in a bitmap file: a 14-byte file header, then a block as `decodeDib` reads it.
CBitmap decodeBitmapFile(std::string_view file);

} // namespace qv
