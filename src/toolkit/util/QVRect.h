#pragma once

#include "toolkit/util/QVPoint.h"

#include <limits>

namespace qv {

/// A rectangle in world coordinates, whose y axis grows upward, so `top` is at least `bottom` (a device `RECT` is the
/// other way up). All four edges belong to it. Arithmetic saturates.
struct QVRect {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    /// The rectangle with two opposite corners, in any order.
    static constexpr QVRect spanning(QVPoint a, QVPoint b) {
        return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
    }
    /// The rectangle of exactly this `size` and `center`: an odd unit goes to the right and to the top.
    static constexpr QVRect around(QVPoint center, QVTuple size) {
        const QVPoint corner = center - QVPoint{size.width / 2, size.height / 2};
        return {corner.x, saturatedSum(corner.y, size.height), saturatedSum(corner.x, size.width), corner.y};
    }

    /// Note the order of the arguments.
    constexpr void setBounds(LONG newLeft, LONG newBottom, LONG newRight, LONG newTop) {
        *this = {newLeft, newTop, newRight, newBottom};
    }

    constexpr LONG width() const { return saturatedDifference(right, left); }
    constexpr LONG height() const { return saturatedDifference(top, bottom); }
    constexpr QVTuple size() const { return {width(), height()}; }
    /// Rounded down.
    constexpr QVPoint center() const {
        return {saturate((std::int64_t{left} + right) >> 1), saturate((std::int64_t{top} + bottom) >> 1)};
    }

    /// Whether it is (0, 0, 0, 0), which stands for "nothing". Any other line or point is not empty.
    constexpr bool isEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    /// Whether a side lies at the end of the coordinates, where arithmetic saturates: what the rectangle stands for may
    /// reach beyond it.
    constexpr bool reachesCoordinateLimit() const {
        constexpr auto atEnd = [](LONG edge) {
            return edge == std::numeric_limits<LONG>::min() || edge == std::numeric_limits<LONG>::max();
        };
        return atEnd(left) || atEnd(top) || atEnd(right) || atEnd(bottom);
    }

    constexpr bool contains(QVPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    constexpr bool contains(const QVRect& other) const {
        return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
    }
    /// Touching counts.
    constexpr bool intersects(const QVRect& other) const {
        return other.left <= right && other.right >= left && other.bottom <= top && other.top >= bottom;
    }
    bool intersectsSegment(QVPoint from, QVPoint to) const;

    /// From the nearest point of the rectangle; 0 inside it.
    double distance(QVPoint point) const;
    /// Where the way from a point inside towards another leaves the rectangle; `toward` when that is inside too.
    QVPoint lineExit(QVPoint inside, QVPoint toward) const;

    /// The smallest rectangle that holds both; an empty one adds nothing.
    [[nodiscard]] constexpr QVRect united(const QVRect& other) const {
        return isEmpty() ? other : other.isEmpty() ? *this : enclosing(other);
    }
    /// The smallest rectangle that holds both; here (0, 0, 0, 0) is a point like any other.
    [[nodiscard]] constexpr QVRect enclosing(const QVRect& other) const {
        return {std::min(left, other.left), std::max(top, other.top), std::max(right, other.right),
                std::min(bottom, other.bottom)};
    }
    [[nodiscard]] constexpr QVRect enclosing(QVPoint p) const { return enclosing(QVRect{p.x, p.y, p.x, p.y}); }
    /// What both cover; empty when they do not meet.
    [[nodiscard]] constexpr QVRect intersected(const QVRect& other) const {
        if (!intersects(other))
            return {};
        return {std::max(left, other.left), std::min(top, other.top), std::min(right, other.right),
                std::max(bottom, other.bottom)};
    }
    [[nodiscard]] constexpr QVRect inflated(LONG dx, LONG dy) const {
        return {saturatedDifference(left, dx), saturatedSum(top, dy), saturatedSum(right, dx),
                saturatedDifference(bottom, dy)};
    }
    [[nodiscard]] constexpr QVRect inflated(LONG margin) const { return inflated(margin, margin); }
    [[nodiscard]] constexpr QVRect translated(QVPoint by) const {
        return {saturatedSum(left, by.x), saturatedSum(top, by.y), saturatedSum(right, by.x),
                saturatedSum(bottom, by.y)};
    }
    [[nodiscard]] constexpr QVRect normalized() const { return spanning({left, top}, {right, bottom}); }

    constexpr void unite(const QVRect& other) { *this = united(other); }
    constexpr void inflate(LONG dx, LONG dy) { *this = inflated(dx, dy); }
    constexpr void inflate(LONG margin) { *this = inflated(margin); }

    friend constexpr bool operator==(const QVRect&, const QVRect&) = default;
};

} // namespace qv
