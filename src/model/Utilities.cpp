/*
 * Works on CR LF text and on plane geometry, without any state. The text functions search for a
 * separator or line break and cut there. The hit tests and the distance to a line rest on
 * `crossProduct`: divided by the length of its base line it gives a height, and its sign tells the
 * side.
 */
#include "model/Utilities.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {
namespace {

constexpr StringView kLineBreak = u"\r\n";

/// Twice the signed area of the triangle: positive when `point` lies to the left of the way from `from` to `to`.
/// A long double holds the products of coordinate differences exactly.
long double crossProduct(QVPoint point, QVPoint from, QVPoint to) {
    // Widening `a` first keeps the subtraction out of LONG, where far coordinates of opposite sign
    // could overflow.
    const auto difference = [](LONG a, LONG b) { return static_cast<long double>(a) - b; };
    return difference(point.y, from.y) * difference(to.x, from.x) -
           difference(point.x, from.x) * difference(to.y, from.y);
}

bool isWithin(LONG value, LONG a, LONG b, double tolerance) {
    return value >= std::min(a, b) - tolerance && value <= std::max(a, b) + tolerance;
}

QVPoint asPoint(POINT point) {
    return {point.x, point.y};
}

} // namespace

bool split(StringView text, char16_t separator, String& before, String& after) {
    // "a=b=c" split at '=' gives "a" and "b=c", since later separators stay in the rest.
    const std::size_t position = text.find(separator);
    if (position == StringView::npos)
        return false;
    String rest(text.substr(position + 1)); // `text` may be one of the outputs.
    before = String(text.substr(0, position));
    after = std::move(rest);
    return true;
}

int lineCount(StringView text) {
    int count = 1;
    for (std::size_t end = text.find(kLineBreak); end != StringView::npos; end = text.find(kLineBreak, end + 1))
        ++count;
    return count;
}

// The result is a view into `text`, so it must not outlive it. For "a\r\nb", index 1 drops three
// characters and gives "b".
StringView nthLine(StringView text, int index) {
    for (; index > 0; --index) {
        const std::size_t end = text.find(kLineBreak);
        if (end == StringView::npos)
            return {};
        text.remove_prefix(end + kLineBreak.size());
    }
    return text.substr(0, text.find(kLineBreak));
}

int lineBreakCharCount(StringView text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char16_t c) { return c == '\r' || c == '\n'; }));
}

bool hitTestSegment(QVPoint point, QVPoint from, QVPoint to, double tolerance) {
    // The widened bounding box cuts off the endless line that the second test measures against.
    if (!isWithin(point.x, from.x, to.x, tolerance) || !isWithin(point.y, from.y, to.y, tolerance))
        return false;
    // Coordinates are whole, so truncation gives 0 just for coinciding ends, which the next line
    // keeps out of the division.
    const double length = std::trunc(from.distance(to));
    return length > 0 && std::abs(std::trunc(crossProduct(point, from, to) / length)) <= tolerance;
}

bool segmentIntersectsRect(const QVRect& rect, QVPoint from, QVPoint to, double halfWidth) {
    const double length = from.distance(to);
    if (length == 0)
        return rect.distance(from) <= halfWidth;

    const double factor = halfWidth / length;
    // Points to the left of the way: from (0,0) to (10,0) with half width 2 it is (0,2).
    const QVPoint side{-roundToLong(factor * (static_cast<double>(to.y) - from.y)),
                       roundToLong(factor * (static_cast<double>(to.x) - from.x))};
    // This order runs counterclockwise, so a point inside the thick segment lies to the left of
    // all four sides.
    const std::array corners{from + side, from - side, to - side, to + side};
    bool holdsRect = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QVPoint next = corners[(i + 1) % corners.size()];
        if (rect.intersectsSegment(corners[i], next))
            return true;
        // Without a crossing, the rectangle may still lie wholly inside the thick segment; its
        // centre then decides.
        holdsRect = holdsRect && crossProduct(rect.center(), corners[i], next) > 0;
    }
    return holdsRect;
}

double distance(POINT a, POINT b) {
    return asPoint(a).distance(asPoint(b));
}

double distanceToLine(POINT point, POINT a, POINT b) {
    if (a == b)
        return distance(a, point);
    // Twice the area over the base is the height: for (5,3) and the line (0,0) to (10,0), 30 / 10
    // = 3.
    return static_cast<double>(std::abs(crossProduct(asPoint(point), asPoint(a), asPoint(b)))) / distance(a, b);
}

} // namespace qv
