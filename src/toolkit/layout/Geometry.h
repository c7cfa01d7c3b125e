#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

/// The layout algorithms. They work on plain arrays, in real coordinates whose y grows downward.
namespace qv::layout {

constexpr double kFullTurn = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    Point& operator-=(Point other) { return *this = *this - other; }
};

inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
inline double length(Point vector) {
    return std::sqrt(dot(vector, vector));
}
inline double angleOf(Point vector) {
    return std::atan2(vector.y, vector.x);
}
inline Point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// The vector turned as far as the unit vector `unit` is from the x axis.
inline Point turnedLike(Point vector, Point unit) {
    return {vector.x * unit.x - vector.y * unit.y, cross({unit.x, -unit.y}, vector)};
}
inline Point rotated(Point vector, double angle) {
    return turnedLike(vector, polar(1, angle));
}

/// The unit vector at a right angle to `vector`; upward for the null vector.
inline Point normalOf(Point vector) {
    const double size = length(vector);
    return size > 0 ? Point{vector.y, -vector.x} / size : Point{0, -1};
}

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle with left <= right and top <= bottom.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Box around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }
    static Box spanning(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    bool operator==(const Box&) const = default;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    /// Whether the point lies strictly inside.
    bool contains(Point point) const { return left < point.x && point.x < right && top < point.y && point.y < bottom; }
    /// Whether the boxes share more than a border.
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    /// Whether the boxes share at least a point.
    bool touches(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    /// The extent of the common part; negative along an axis on which the boxes are apart.
    Size overlap(const Box& other) const {
        return {std::min(right, other.right) - std::max(left, other.left),
                std::min(bottom, other.bottom) - std::max(top, other.top)};
    }
};

struct Segment {
    Point from;
    Point to;

    bool operator==(const Segment&) const = default;
    Box bounds() const { return Box::spanning(from, to); }
    /// Positive on one side of the segment's line, negative on the other, 0 on it.
    double sideOf(Point point) const { return cross(to - from, point - from); }

    /// Whether the segments share at least a point.
    bool meets(const Segment& other) const {
        return bounds().touches(other.bounds()) && sideOf(other.from) * sideOf(other.to) <= 0 &&
               other.sideOf(from) * other.sideOf(to) <= 0;
    }
    /// Whether the segment runs through the inside of the box.
    bool enters(const Box& box) const {
        const Point along = to - from;
        const double reach = (std::abs(along.x) * box.height() + std::abs(along.y) * box.width()) / 2;
        return bounds().overlaps(box) && std::abs(sideOf(box.center())) < reach;
    }
};

/// The length of the stretch that two segments share where they lie on one line, give or take half a unit; 0 where
/// they do not.
inline double sharedLength(const Segment& one, const Segment& other) {
    const Point along = one.to - one.from;
    const double size = length(along);
    const double near = 0.5 * size;
    if (size == 0 || std::abs(one.sideOf(other.from)) > near || std::abs(one.sideOf(other.to)) > near)
        return 0;
    const auto at = [&](Point point) { return dot(point - one.from, along) / size; };
    const double from = at(other.from);
    const double to = at(other.to);
    return std::max(0.0, std::min(size, std::max(from, to)) - std::max(0.0, std::min(from, to)));
}

/// The longest stretch that either of two segments shares with the other, measured along each in turn, so that a long
/// segment at a slight angle to a short one counts as on it wherever the short one lies on the long one's line.
inline double sharedStretch(const Segment& one, const Segment& other) {
    return std::max(sharedLength(one, other), sharedLength(other, one));
}

enum class Side { Left, Top, Right, Bottom };

constexpr std::array kAllSides{Side::Left, Side::Top, Side::Right, Side::Bottom};

inline Side opposite(Side side) {
    return kAllSides[(static_cast<int>(side) + 2) % 4];
}
inline bool facesSideways(Side side) {
    return side == Side::Left || side == Side::Right;
}

/// The unit vector that leaves a box through the side.
inline Point outward(Side side) {
    constexpr Point kDirections[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    return kDirections[static_cast<int>(side)];
}

/// The point on the line of the box's side that is level with `point`.
inline Point projected(Point point, const Box& box, Side side) {
    if (facesSideways(side))
        return {side == Side::Left ? box.left : box.right, point.y};
    return {point.x, side == Side::Top ? box.top : box.bottom};
}

} // namespace qv::layout
