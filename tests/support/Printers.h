/*
 * Lets googletest print points, sizes and rectangles as numbers when an expectation fails, through
 * the `PrintTo` overloads it looks for. The QV types are copied into the platform types first, so
 * both kinds read alike: a size of 40 by 25 gives 40x25.
 */
#pragma once

// How failed expectations show the library's values.

#include "toolkit/util/QVRect.h"

#include <ostream>

namespace qv {

inline void PrintTo(POINT point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(SIZE size, std::ostream* out) {
    *out << size.cx << 'x' << size.cy;
}
inline void PrintTo(const RECT& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
inline void PrintTo(QVPoint point, std::ostream* out) {
    PrintTo(POINT{point.x, point.y}, out);
}
inline void PrintTo(QVTuple size, std::ostream* out) {
    PrintTo(SIZE{size.width, size.height}, out);
}
inline void PrintTo(const QVRect& rect, std::ostream* out) {
    PrintTo(RECT{rect.left, rect.top, rect.right, rect.bottom}, out);
}

} // namespace qv
