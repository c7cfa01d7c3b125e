// Reading device-independent bitmaps: every depth and compression that bitmap files and metafile records hold, bounded
// before anything is unpacked.

#include "platform/Bytes.h"
#include "platform/Dib.h"

#include <bit>
#include <vector>

namespace qv {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kBitsOffsetAt = 10;
/// A header of this size or more holds the masks of bit fields itself; a smaller one is followed by them.
constexpr DWORD kHeaderWithMasks = 52;
constexpr std::size_t kMaskCount = 3;
/// The oldest header, of 16-bit sides and no compression, whose colour table has three bytes an entry.
constexpr DWORD kCoreHeaderSize = 12;
constexpr std::size_t kPaletteEntrySize = 4;
constexpr std::size_t kCorePaletteEntrySize = 3;

/// What the header of a block says.
struct DibLayout {
    DWORD headerSize = 0;
    LONG width = 0;
    LONG rows = 0;
    bool isTopDown = false;
    int bitsPerPixel = 0;
    DibCompression compression = DibCompression::Rgb;
    DWORD colorsUsed = 0;
    std::size_t paletteEntrySize = kPaletteEntrySize;

    bool hasIndexes() const { return bitsPerPixel <= 8; }
    std::size_t stride() const { return Dib::rowBytes(bitsPerPixel, width); }
};

// The sides are unsigned 16-bit values, so the height is never negative and the rows run from the
// bottom up. Compression and colours used keep their defaults: plain rows and a full table.
DibLayout readCoreHeader(ByteReader& reader, LONG& height) {
    DibLayout layout;
    layout.headerSize = kCoreHeaderSize;
    layout.width = reader.get<WORD>(4);
    height = reader.get<WORD>(6);
    layout.bitsPerPixel = reader.get<WORD>(10);
    layout.paletteEntrySize = kCorePaletteEntrySize;
    return layout;
}

DibLayout readInfoHeader(ByteReader& reader, LONG& height) {
    DibLayout layout;
    layout.headerSize = reader.get<DWORD>(0);
    layout.width = reader.get<LONG>(4);
    height = reader.get<LONG>(8);
    layout.bitsPerPixel = reader.get<WORD>(14);
    layout.compression = static_cast<DibCompression>(reader.get<DWORD>(16));
    layout.colorsUsed = reader.get<DWORD>(32);
    return layout;
}

/// Nothing for a header that describes no bitmap this reader knows, or one of more than `kMostPicturePixels`.
std::optional<DibLayout> readLayout(ByteReader& reader) {
    LONG height = 0;
    DibLayout layout =
        reader.get<DWORD>(0) == kCoreHeaderSize ? readCoreHeader(reader, height) : readInfoHeader(reader, height);
    layout.isTopDown = height < 0;
    // The negation is done in 64 bits because a height of -2147483648 has no positive counterpart
    // in a 32-bit LONG.
    const std::int64_t rows = layout.isTopDown ? -std::int64_t{height} : height;
    const bool isRle = layout.compression == DibCompression::Rle8 || layout.compression == DibCompression::Rle4;
    // A header that is too short shows up here, in one test after all the reads. The pixel count
    // is formed in 64 bits, since 65536 by 65536 would wrap to 0 in 32.
    if (reader.failed() || (layout.headerSize < Dib::kHeaderSize && layout.headerSize != kCoreHeaderSize) ||
        !Dib::isFormat(layout.bitsPerPixel, layout.compression) || (isRle && layout.isTopDown) || layout.width <= 0 ||
        rows <= 0 || rows > kMostPicturePixels || std::int64_t{layout.width} * rows > kMostPicturePixels)
        return std::nullopt;
    layout.rows = static_cast<LONG>(rows);
    return layout;
}

/// The colour table as pixels; nothing when the header names more colours than the indexes reach, or the block ends
/// inside the table.
std::optional<std::vector<CBitmap::Pixel>> readPalette(ByteReader& reader, const DibLayout& layout) {
    const DWORD reach = DWORD{1} << layout.bitsPerPixel;
    const DWORD count = layout.colorsUsed ? layout.colorsUsed : reach;
    if (count > reach || !reader.holds(layout.headerSize, std::size_t{count} * layout.paletteEntrySize))
        return std::nullopt;
    // The table gets an entry for each index that the depth can express, 2, 16 or 256, with black
    // after the ones read. The row and run readers rely on this: they look up indexes without a
    // bounds check.
    std::vector<CBitmap::Pixel> palette(reach, CBitmap::toPixel(0));
    for (DWORD i = 0; i < count; ++i) {
        const std::size_t at = layout.headerSize + std::size_t{i} * layout.paletteEntrySize;
        palette[i] = CBitmap::toPixel(RGB(reader.get<BYTE>(at + 2), reader.get<BYTE>(at + 1), reader.get<BYTE>(at)));
    }
    return palette;
}

/// One channel of a pixel that bit fields or 5-5-5 colour hold, scaled to 8 bits.
class Channel {
public:
    // Works out how to bring the masked bits to 8. The mask 0x7C00 has shift 10 and largest value
    // 31, so the scale is 256 / 32 = 8 and 31 becomes 248; an 8-bit mask has scale 1. An empty
    // mask gets shift 0, because countr_zero would answer 32, more than a DWORD can be shifted by;
    // its channel is then 0.
    explicit Channel(DWORD mask) : m_mask(mask), m_shift(mask ? std::countr_zero(mask) : 0) {
        const DWORD largest = mask >> m_shift;
        // With a mask of all 32 bits, largest + 1 would wrap to 0 in a DWORD and the division
        // would be by zero.
        m_scale = static_cast<DWORD>(256 / (std::uint64_t{largest} + 1));
        m_isWide = largest > 0xFF;
    }

    BYTE operator()(DWORD value) const {
        const DWORD part = (value & m_mask) >> m_shift;
        // A channel of more than 8 bits keeps its top 8: with 10 bits, 1023 >> 2 gives 255. Its
        // scale is 0 and could not be used.
        if (m_isWide)
            return static_cast<BYTE>(part >> (std::bit_width(m_mask >> m_shift) - 8));
        return static_cast<BYTE>(part * m_scale);
    }

private:
    DWORD m_mask;
    int m_shift;
    DWORD m_scale = 0;
    bool m_isWide = false;
};

struct ColorMasks {
    Channel red;
    Channel green;
    Channel blue;
};

std::optional<ColorMasks> readMasks(ByteReader& reader, const DibLayout& layout) {
    constexpr DWORD kRed555 = 0x7C00, kGreen555 = 0x03E0, kBlue555 = 0x001F;
    // Pixels of 24 bits and plain ones of 32 make no use of these masks. They are returned all the
    // same, because the caller takes an empty result for masks that are cut off.
    if (layout.compression != DibCompression::BitFields)
        return ColorMasks{Channel(kRed555), Channel(kGreen555), Channel(kBlue555)};
    const std::size_t at = layout.headerSize >= kHeaderWithMasks ? Dib::kHeaderSize : layout.headerSize;
    if (!reader.holds(at, kMaskCount * sizeof(DWORD)))
        return std::nullopt;
    return ColorMasks{Channel(reader.get<DWORD>(at)), Channel(reader.get<DWORD>(at + 4)),
                      Channel(reader.get<DWORD>(at + 8))};
}

/// Plain rows: the bits hold them all, as the caller has checked.
class RowReader {
public:
    RowReader(const DibLayout& layout, std::vector<CBitmap::Pixel> palette, std::optional<ColorMasks> masks)
        : m_layout(layout), m_palette(std::move(palette)), m_masks(masks) {}

    void read(const BYTE* source, CBitmap::Pixel* target) const {
        const int bits = m_layout.bitsPerPixel;
        for (LONG x = 0; x < m_layout.width; ++x) {
            if (m_layout.hasIndexes()) {
                const int perByte = 8 / bits;
                const int shift = 8 - bits * (x % perByte + 1);
                target[x] = m_palette[(source[x / perByte] >> shift) & ((1 << bits) - 1)];
            } else if (bits == 24 || (bits == 32 && m_layout.compression == DibCompression::Rgb)) {
                const BYTE* pixel = source + static_cast<std::size_t>(x) * (bits / 8);
                target[x] = CBitmap::toPixel(RGB(pixel[2], pixel[1], pixel[0]));
            } else {
                target[x] = masked(source + static_cast<std::size_t>(x) * (bits / 8));
            }
        }
    }

private:
    CBitmap::Pixel masked(const BYTE* pixel) const {
        // Put together byte by byte, lowest first, so neither the alignment of the row nor the
        // byte order of the machine matters.
        DWORD value = pixel[0] | DWORD{pixel[1]} << 8;
        if (m_layout.bitsPerPixel == 32)
            value |= DWORD{pixel[2]} << 16 | DWORD{pixel[3]} << 24;
        return CBitmap::toPixel(RGB(m_masks->red(value), m_masks->green(value), m_masks->blue(value)));
    }

    // Held by reference, so the layout must outlive the reader.
    const DibLayout& m_layout;
    std::vector<CBitmap::Pixel> m_palette;
    std::optional<ColorMasks> m_masks;
};

CBitmap readPlainRows(const DibLayout& layout, const RowReader& rows, std::string_view bits) {
    // Dividing avoids a product that could overflow. The stride is at least 4, because readLayout
    // refuses widths below 1. The last row, too, must be there with its padding.
    if (bits.size() / layout.stride() < static_cast<std::size_t>(layout.rows))
        return {};
    CBitmap bitmap(layout.width, layout.rows);
    for (LONG y = 0; y < layout.rows; ++y) {
        const LONG stored = layout.isTopDown ? y : layout.rows - 1 - y;
        rows.read(reinterpret_cast<const BYTE*>(bits.data()) + layout.stride() * static_cast<std::size_t>(stored),
                  bitmap.row(y));
    }
    return bitmap;
}

/// Runs of indexes, from the bottom row up; what lies outside the bitmap is dropped. Every step reads at least two
/// bytes, so the work is bounded by the bits.
class RunDecoder {
public:
    RunDecoder(const DibLayout& layout, std::string_view bits)
        : m_layout(layout), m_bits(bits), m_isRle4(layout.compression == DibCompression::Rle4),
          m_indexes(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.rows)) {}

    // Takes bytes in pairs: a count above 0 repeats the value, and a count of 0 makes the value an
    // escape code. Bits that end early stop the loop and leave the remaining indexes at 0. The
    // result is moved out, so a decoder serves for one call.
    std::vector<BYTE> decode() {
        while (m_at + 2 <= m_bits.size()) {
            const BYTE count = next();
            const BYTE value = next();
            if (count > 0)
                run(count, value);
            else if (!escape(value))
                break;
        }
        return std::move(m_indexes);
    }

private:
    enum Escape : BYTE { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

    // Answers 0 past the end, so a literal or a delta that is cut off finishes without reading
    // outside the bits.
    BYTE next() { return m_at < m_bits.size() ? static_cast<BYTE>(m_bits[m_at++]) : BYTE{0}; }

    void put(BYTE index) {
        // m_y counts rows from the bottom and m_indexes from the top, so the flip happens here.
        // m_x advances even when the index is dropped, so a run that is too long does not spill
        // into the next row.
        if (m_x < m_layout.width && m_y < m_layout.rows)
            m_indexes[static_cast<std::size_t>(m_layout.rows - 1 - m_y) * m_layout.width + m_x] = index;
        ++m_x;
    }

    void run(int count, BYTE value) {
        // RLE4 alternates between the halves of the byte, the high one first: count 5 with value
        // 0x12 gives 1, 2, 1, 2, 1.
        for (int i = 0; i < count; ++i)
            put(m_isRle4 ? BYTE(i % 2 ? value & 0xF : value >> 4) : value);
    }

    /// False at the end of the bitmap.
    bool escape(BYTE code) {
        switch (code) {
        case kEndOfLine:
            m_x = 0;
            ++m_y;
            return m_y < m_layout.rows;
        case kEndOfBitmap: return false;
        case kDelta:
            // Separate statements fix the order of the two reads: first the columns to skip, then
            // the rows. Both are unsigned, so m_y never goes back and decoding can end once it
            // passes the top row.
            m_x += next();
            m_y += next();
            return m_y < m_layout.rows;
        default: literal(code); return true;
        }
    }

    /// Indexes as they stand, padded to a whole number of 16-bit words.
    void literal(int count) {
        const std::size_t start = m_at;
        BYTE packed = 0;
        for (int i = 0; i < count; ++i) {
            if (!m_isRle4)
                put(next());
            else if (i % 2 == 0)
                put((packed = next()) >> 4);
            else
                put(packed & 0xF);
        }
        // Three RLE8 indexes fill 3 bytes, and so do five RLE4 indexes; one byte of padding
        // follows in either case.
        if ((m_at - start) % 2)
            next();
    }

    const DibLayout& m_layout;
    std::string_view m_bits;
    bool m_isRle4;
    std::vector<BYTE> m_indexes;
    std::size_t m_at = 0;
    LONG m_x = 0;
    LONG m_y = 0;
};

CBitmap readRuns(const DibLayout& layout, const std::vector<CBitmap::Pixel>& palette, std::string_view bits) {
    const std::vector<BYTE> indexes = RunDecoder(layout, bits).decode();
    CBitmap bitmap(layout.width, layout.rows);
    // The decoder has already put the indexes in top-down order, so one pass fills the bitmap.
    // This relies on its rows lying one after another without gaps.
    CBitmap::Pixel* pixels = bitmap.row(0);
    for (std::size_t i = 0; i < indexes.size(); ++i)
        pixels[i] = palette[indexes[i]];
    return bitmap;
}

} // namespace

CBitmap decodeDib(std::string_view header, std::string_view bits) {
    ByteReader reader(header);
    const std::optional<DibLayout> layout = readLayout(reader);
    if (!layout)
        return {};
    std::vector<CBitmap::Pixel> palette;
    if (layout->hasIndexes()) {
        std::optional<std::vector<CBitmap::Pixel>> table = readPalette(reader, *layout);
        if (!table)
            return {};
        palette = std::move(*table);
    }
    if (layout->compression == DibCompression::Rle8 || layout->compression == DibCompression::Rle4)
        return readRuns(*layout, palette, bits);
    // Empty masks are right for indexed pixels, which need none; for other pixels they mean that
    // the block ends inside the masks, and the next test refuses it.
    const std::optional<ColorMasks> masks = layout->hasIndexes() ? std::nullopt : readMasks(reader, *layout);
    if (!layout->hasIndexes() && !masks)
        return {};
    return readPlainRows(*layout, RowReader(*layout, std::move(palette), masks), bits);
}

// The offset of the bits splits the file, so the header and its colour table must fit between byte
// 14 and that offset. An offset of exactly 14 passes the test here, but leaves an empty header
// that readLayout refuses.
CBitmap decodeBitmapFile(std::string_view file) {
    ByteReader reader(file);
    const auto bitsOffset = reader.get<DWORD>(kBitsOffsetAt);
    if (!file.starts_with("BM") || reader.failed() || bitsOffset < kFileHeaderSize || bitsOffset > file.size())
        return {};
    return decodeDib(file.substr(kFileHeaderSize, bitsOffset - kFileHeaderSize), file.substr(bitsOffset));
}

} // namespace qv
