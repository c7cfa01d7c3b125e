/*
 * Encodes a CBitmap as a device-independent bitmap block, reads header fields back from such a
 * block, and wraps a block as a bitmap file. makeDib first gathers the rows, plain or as runs, in
 * a separate string, because the header in front of them records their size. Up to 8 bits per
 * pixel, one NearestColor supplies both the indexes in the rows and the colour table, so the two
 * agree. The accessors read the block at fixed offsets, and colorTableSize settles where the bits
 * begin for both bits and bitmapFile.
 */
#include "platform/Dib.h"

#include "platform/Bytes.h"
#include "platform/DrawingTools.h"

#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace qv {
namespace {

/// Index order of the first 16 entries of every palette.
constexpr std::array<COLORREF, 16> kStandardColors = {
    RGB(0, 0, 0),     RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),  RGB(0, 0, 128), RGB(128, 0, 128),
    RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),    RGB(0, 255, 0), RGB(255, 255, 0),
    RGB(0, 0, 255),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};

// Gives 2, 16 or 256 entries for 1, 4 or 8 bits; the 256 are 16 standard colours, 6 * 6 * 6 = 216
// of the cube and 24 greys. The count must stay 1 << bitsPerPixel, because makeDib writes 0 as the
// number of colours used, which stands for a full table.
std::vector<COLORREF> defaultPalette(int bitsPerPixel) {
    if (bitsPerPixel == 1)
        return {blackColor, whiteColor};
    std::vector<COLORREF> palette(kStandardColors.begin(), kStandardColors.end());
    if (bitsPerPixel == 4)
        return palette;
    for (int blue = 0; blue < 6; ++blue) {
        for (int green = 0; green < 6; ++green) {
            for (int red = 0; red < 6; ++red)
                palette.push_back(
                    RGB(static_cast<BYTE>(red * 51), static_cast<BYTE>(green * 51), static_cast<BYTE>(blue * 51)));
        }
    }
    for (int grey = 1; grey <= 24; ++grey) {
        // Dividing by 25 leaves out black and white, which the table already holds: the levels run
        // from 10 to 244.
        const auto level = static_cast<BYTE>(grey * 255 / 25);
        palette.push_back(RGB(level, level, level));
    }
    return palette;
}

int distance(COLORREF a, COLORREF b) {
    const int red = redOf(a) - redOf(b);
    const int green = greenOf(a) - greenOf(b);
    const int blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

/// Maps colours to the nearest entry of a palette, remembering what it has seen.
class NearestColor {
public:
    explicit NearestColor(std::vector<COLORREF> palette) : m_palette(std::move(palette)) {}

    BYTE operator()(CBitmap::Pixel pixel) {
        // The 0 is a placeholder that goes in only for a new pixel value, so the palette is
        // searched once for each distinct value.
        const auto [known, isNew] = m_cache.try_emplace(pixel, BYTE{0});
        if (isNew)
            known->second = search(CBitmap::toColor(pixel));
        return known->second;
    }
    const std::vector<COLORREF>& palette() const { return m_palette; }

private:
    // The strict comparison keeps the lowest index on a tie: black, which the large palette holds
    // at 0 and again at 16, maps to 0. An empty palette would also answer 0, so this must be used
    // only at depths that have a palette.
    BYTE search(COLORREF color) const {
        std::size_t best = 0;
        for (std::size_t i = 1; i < m_palette.size(); ++i) {
            if (distance(color, m_palette[i]) < distance(color, m_palette[best]))
                best = i;
        }
        return static_cast<BYTE>(best);
    }

    std::vector<COLORREF> m_palette;
    std::unordered_map<CBitmap::Pixel, BYTE> m_cache;
};

/// One row of plain bits.
void packRow(const CBitmap::Pixel* pixels, int width, int bitsPerPixel, bool fiveSixFive, NearestColor& nearest,
             std::string& out) {
    // The zeros serve as row padding and as the fourth byte of 32-bit pixels, and they let the
    // indexes below be merged in with OR.
    std::string row(Dib::rowBytes(bitsPerPixel, width), '\0');
    for (int x = 0; x < width; ++x) {
        const COLORREF color = CBitmap::toColor(pixels[x]);
        switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8: {
            const int perByte = 8 / bitsPerPixel;
            // The leftmost pixel takes the highest bits: with 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            row[x / perByte] = static_cast<char>(row[x / perByte] | nearest(pixels[x]) << shift);
            break;
        }
        case 16: {
            // The low bits of each channel are dropped. Red 255, green 128, blue 0 becomes 0xFC00
            // as 5-6-5 and 0x7E00 as 5-5-5.
            const WORD value = fiveSixFive
                                   ? WORD(redOf(color) >> 3 << 11 | greenOf(color) >> 2 << 5 | blueOf(color) >> 3)
                                   : WORD(redOf(color) >> 3 << 10 | greenOf(color) >> 3 << 5 | blueOf(color) >> 3);
            std::memcpy(&row[2 * x], &value, 2);
            break;
        }
        default: {
            const int size = bitsPerPixel / 8;
            row[size * x] = static_cast<char>(blueOf(color));
            row[size * x + 1] = static_cast<char>(greenOf(color));
            row[size * x + 2] = static_cast<char>(redOf(color));
        }
        }
    }
    out += row;
}

/// One row as runs of equal indexes; RLE4 packs the index into both halves of a byte.
void encodeRow(const CBitmap::Pixel* pixels, int width, bool isRle4, NearestColor& nearest, std::string& out) {
    for (int x = 0; x < width;) {
        const BYTE index = nearest(pixels[x]);
        int run = 1;
        // The count is a single byte, so 300 equal pixels become a run of 255 and one of 45.
        // Indexes are compared, not colours, so different colours with the same nearest entry
        // share a run.
        while (x + run < width && run < 255 && nearest(pixels[x + run]) == index)
            ++run;
        out += static_cast<char>(run);
        out += static_cast<char>(isRle4 ? index << 4 | index : index);
        x += run;
    }
    out += std::string("\0\0", 2); // end of the line
}

} // namespace

bool Dib::isFormat(int bitsPerPixel, DibCompression compression) {
    switch (compression) {
    case DibCompression::Rgb:
        return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
               bitsPerPixel == 24 || bitsPerPixel == 32;
    case DibCompression::Rle8: return bitsPerPixel == 8;
    case DibCompression::Rle4: return bitsPerPixel == 4;
    case DibCompression::BitFields: return bitsPerPixel == 16 || bitsPerPixel == 32;
    }
    return false;
}

DWORD Dib::colorTableSize() const {
    ByteReader reader(block);
    const auto bits = reader.get<WORD>(14);
    const auto used = reader.get<DWORD>(32);
    // This test comes before the one on depth: bit fields have 16 or 32 bits, and a size of 0
    // would make the three masks of 4 bytes count as pixels.
    if (compression() == DibCompression::BitFields)
        return 12;
    if (bits > 8)
        return 0;
    return 4 * (used ? used : DWORD{1} << bits);
}

int Dib::width() const {
    return ByteReader(block).get<LONG>(4);
}

int Dib::height() const {
    return ByteReader(block).get<LONG>(8);
}

int Dib::bitsPerPixel() const {
    return ByteReader(block).get<WORD>(14);
}

DibCompression Dib::compression() const {
    return static_cast<DibCompression>(ByteReader(block).get<DWORD>(16));
}

// The view points into block and is valid only while block stays unchanged. A block that ends
// before any bits gives an empty view.
std::string_view Dib::bits() const {
    const std::size_t offset = kHeaderSize + colorTableSize();
    return offset < block.size() ? std::string_view(block).substr(offset) : std::string_view();
}

std::optional<Dib> makeDib(const CBitmap& bitmap, int bitsPerPixel, DibCompression compression) {
    if (bitsPerPixel == 0)
        bitsPerPixel = 32;
    if (!Dib::isFormat(bitsPerPixel, compression) || bitmap.isEmpty())
        return std::nullopt;
    const bool isRle = compression == DibCompression::Rle8 || compression == DibCompression::Rle4;
    const bool fiveSixFive = compression == DibCompression::BitFields && bitsPerPixel == 16;
    // Above 8 bits the palette is empty, so the loop that writes the colour table adds nothing and
    // masks directly follow the header.
    NearestColor nearest(bitsPerPixel <= 8 ? defaultPalette(bitsPerPixel) : std::vector<COLORREF>{});

    std::string bits;
    for (int y = bitmap.height() - 1; y >= 0; --y) {
        if (isRle)
            encodeRow(bitmap.row(y), bitmap.width(), compression == DibCompression::Rle4, nearest, bits);
        else
            packRow(bitmap.row(y), bitmap.width(), bitsPerPixel, fiveSixFive, nearest, bits);
    }
    if (isRle)
        bits += std::string("\0\1", 2); // end of the bitmap

    Dib dib;
    ByteWriter out(dib.block);
    out.put(Dib::kHeaderSize);
    out.put(LONG{bitmap.width()});
    out.put(LONG{bitmap.height()});
    out.put(WORD{1});
    out.put(static_cast<WORD>(bitsPerPixel));
    out.put(static_cast<DWORD>(compression));
    out.put(static_cast<DWORD>(bits.size()));
    constexpr LONG pixelsPerMetre = 3780; // 96 per inch
    out.put(pixelsPerMetre);
    out.put(pixelsPerMetre);
    out.put(DWORD{0}); // every colour of the table is used
    out.put(DWORD{0});
    for (const COLORREF color : nearest.palette()) {
        out.put(blueOf(color));
        out.put(greenOf(color));
        out.put(redOf(color));
        out.put(BYTE{0});
    }
    if (compression == DibCompression::BitFields) {
        out.put(DWORD{fiveSixFive ? 0xF800u : 0xFF0000u});
        out.put(DWORD{fiveSixFive ? 0x07E0u : 0x00FF00u});
        out.put(DWORD{fiveSixFive ? 0x001Fu : 0x0000FFu});
    }
    out.append(bits);
    return dib;
}

std::string bitmapFile(const Dib& dib) {
    constexpr DWORD kFileHeaderSize = 14;
    std::string file;
    ByteWriter out(file);
    out.append("BM");
    out.put(static_cast<DWORD>(dib.block.size() + kFileHeaderSize));
    out.put(WORD{0});
    out.put(WORD{0});
    // Where the bits start, counted from the beginning of the file: 14 + 40 + 1024 = 1078 for 8
    // bits.
    out.put(kFileHeaderSize + Dib::kHeaderSize + dib.colorTableSize());
    out.append(dib.block);
    return file;
}

} // namespace qv
