#pragma once

#include "platform/Types.h"

#include <cmath>

namespace qv {

/// A position, or an offset, in world coordinates; y grows upward, where a device `POINT`'s grows downward. Arithmetic
/// saturates.
struct QVPoint {
    LONG x = 0;
    LONG y = 0;

    constexpr QVPoint operator+(QVPoint other) const { return {saturatedSum(x, other.x), saturatedSum(y, other.y)}; }
    constexpr QVPoint operator-(QVPoint other) const {
        return {saturatedDifference(x, other.x), saturatedDifference(y, other.y)};
    }
    constexpr QVPoint operator-() const { return QVPoint{} - *this; }
    constexpr QVPoint& operator+=(QVPoint other) { return *this = *this + other; }
    constexpr QVPoint& operator-=(QVPoint other) { return *this = *this - other; }

    double distance(QVPoint other) const {
        const double dx = static_cast<double>(x) - other.x;
        const double dy = static_cast<double>(y) - other.y;
        return std::sqrt(dx * dx + dy * dy);
    }

    friend constexpr bool operator==(QVPoint, QVPoint) = default;
};

/// A size in world units.
struct QVTuple {
    LONG width = 0;
    LONG height = 0;

    friend constexpr bool operator==(QVTuple, QVTuple) = default;
};

} // namespace qv
