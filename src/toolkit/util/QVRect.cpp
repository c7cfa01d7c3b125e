#include "toolkit/util/QVRect.h"

namespace qv {
namespace {

/// A stretch of a segment, in fractions of its length.
struct Stretch {
    double enter = 0;
    double leave = 1;

    bool isEmpty() const { return enter > leave; }

    /// Keeps what lies between `low` and `high` on an axis along which the segment runs from `from` to `to`.
    void clip(double from, double to, double low, double high) {
        if (from == to) {
            if (from < low || from > high)
                leave = -1;
            return;
        }
        const double atLow = (low - from) / (to - from);
        const double atHigh = (high - from) / (to - from);
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
};

Stretch stretchInside(const QVRect& rect, QVPoint from, QVPoint to) {
    Stretch stretch;
    stretch.clip(from.x, to.x, rect.left, rect.right);
    stretch.clip(from.y, to.y, rect.bottom, rect.top);
    return stretch;
}

LONG interpolate(double from, double to, double fraction) {
    return roundToLong(from + (to - from) * fraction);
}

} // namespace

bool QVRect::intersectsSegment(QVPoint from, QVPoint to) const {
    return !stretchInside(*this, from, to).isEmpty();
}

double QVRect::distance(QVPoint point) const {
    return point.distance({std::max(left, std::min(point.x, right)), std::max(bottom, std::min(point.y, top))});
}

QVPoint QVRect::lineExit(QVPoint inside, QVPoint toward) const {
    const Stretch stretch = stretchInside(*this, inside, toward);
    if (stretch.isEmpty())
        return inside;
    return {interpolate(inside.x, toward.x, stretch.leave), interpolate(inside.y, toward.y, stretch.leave)};
}

} // namespace qv
