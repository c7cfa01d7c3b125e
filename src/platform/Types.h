#pragma once

// The scalar types and the device geometry that the whole library speaks in.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qv {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

/// A colour as 0xBBGGRR. A top byte other than 0 means "no colour".
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return COLORREF{red} | COLORREF{green} << 8 | COLORREF{blue} << 16;
}
constexpr BYTE redOf(COLORREF color) {
    return static_cast<BYTE>(color);
}
constexpr BYTE greenOf(COLORREF color) {
    return static_cast<BYTE>(color >> 8);
}
constexpr BYTE blueOf(COLORREF color) {
    return static_cast<BYTE>(color >> 16);
}

/// The coordinate nearest to a wide intermediate result.
constexpr LONG saturate(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<LONG>::min();
    constexpr std::int64_t highest = std::numeric_limits<LONG>::max();
    return static_cast<LONG>(value < lowest ? lowest : value > highest ? highest : value);
}
constexpr LONG saturatedSum(LONG a, LONG b) {
    return saturate(std::int64_t{a} + b);
}
constexpr LONG saturatedDifference(LONG a, LONG b) {
    return saturate(std::int64_t{a} - b);
}

/// Cuts off the fraction. Saturates, and turns NaN into 0.
constexpr LONG truncateToLong(double value) {
    constexpr LONG lowest = std::numeric_limits<LONG>::min();
    constexpr LONG highest = std::numeric_limits<LONG>::max();
    if (value > lowest && value < highest)
        return static_cast<LONG>(value);
    return value > 0 ? highest : value < 0 ? lowest : 0;
}

/// Rounds down. Saturates, and turns NaN into 0.
constexpr LONG floorToLong(double value) {
    const LONG whole = truncateToLong(value);
    return whole > value ? saturatedDifference(whole, 1) : whole;
}

/// Rounds to the nearest coordinate, halves upward. Saturates, and turns NaN into 0.
constexpr LONG roundToLong(double value) {
    return floorToLong(value + 0.5);
}

/// A position in pixels; y grows downward.
struct POINT {
    LONG x = 0;
    LONG y = 0;

    friend constexpr bool operator==(POINT, POINT) = default;
};

/// A size in pixels.
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;

    friend constexpr bool operator==(SIZE, SIZE) = default;
};

/// A rectangle of pixels, whose y grows downward, so `top` is at most `bottom`. Its right and bottom edges lie outside
/// it.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    static constexpr RECT at(POINT topLeft, SIZE size) {
        return {topLeft.x, topLeft.y, saturatedSum(topLeft.x, size.cx), saturatedSum(topLeft.y, size.cy)};
    }

    constexpr LONG width() const { return saturatedDifference(right, left); }
    constexpr LONG height() const { return saturatedDifference(bottom, top); }
    constexpr SIZE size() const { return {width(), height()}; }
    constexpr POINT topLeft() const { return {left, top}; }
    constexpr POINT center() const {
        return {saturate((std::int64_t{left} + right) / 2), saturate((std::int64_t{top} + bottom) / 2)};
    }

    /// Whether it covers no pixel, as an inverted rectangle does.
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool intersects(const RECT& other) const { return !intersected(other).isEmpty(); }

    [[nodiscard]] constexpr RECT normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    [[nodiscard]] constexpr RECT translated(LONG dx, LONG dy) const {
        return {saturatedSum(left, dx), saturatedSum(top, dy), saturatedSum(right, dx), saturatedSum(bottom, dy)};
    }
    [[nodiscard]] constexpr RECT inflated(LONG dx, LONG dy) const {
        return {saturatedDifference(left, dx), saturatedDifference(top, dy), saturatedSum(right, dx),
                saturatedSum(bottom, dy)};
    }
    [[nodiscard]] constexpr RECT inflated(LONG margin) const { return inflated(margin, margin); }

    /// The pixels that both cover; (0, 0, 0, 0) when there are none.
    [[nodiscard]] constexpr RECT intersected(const RECT& other) const {
        const RECT common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.isEmpty() ? RECT{} : common;
    }

    /// The smallest rectangle that covers the pixels of both.
    [[nodiscard]] constexpr RECT united(const RECT& other) const {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

} // namespace qv
