#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

/// The most pixels that a decoded image may have, so that a small file cannot unpack into more memory than the machine
/// has. Every decoder checks it from the image's header, before it allocates.
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{1} << 25;

/// An opaque picture in memory; a value. Draw into it with a `RasterDC`.
class CBitmap {
public:
    /// 0xFFRRGGBB: the layout that image libraries take without conversion.
    using Pixel = std::uint32_t;

    CBitmap() = default;
    /// A white picture; an empty one when a side is not positive.
    CBitmap(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    RECT rect() const { return {0, 0, m_width, m_height}; }
    bool isEmpty() const { return m_pixels.empty(); }

    /// Rows run from top to bottom and follow each other without padding. `y` must lie inside.
    Pixel* row(int y) { return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width; }
    const Pixel* row(int y) const { return m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width; }
    /// The point must lie inside.
    COLORREF colorAt(int x, int y) const { return toColor(row(y)[x]); }

    /// Moves the pixels by (dx, dy) and answers the smallest rectangle around those that were uncovered.
    RECT scroll(int dx, int dy);

    static constexpr Pixel toPixel(COLORREF color) { return 0xFF000000 | swapRedAndBlue(color); }
    static constexpr COLORREF toColor(Pixel pixel) { return swapRedAndBlue(pixel); }

    bool operator==(const CBitmap&) const = default;

private:
    static constexpr std::uint32_t swapRedAndBlue(std::uint32_t value) {
        return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace qv
