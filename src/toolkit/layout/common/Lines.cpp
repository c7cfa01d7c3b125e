/*
 * Arranges things along a line: spaces out slots, numbers groups of close coordinates and cuts a
 * centre line down to what shows between two boxes. The three functions are independent and share
 * no state.
 */
#include "toolkit/layout/common/Lines.h"

#include "toolkit/layout/common/Indices.h"

namespace qv::layout {

// Pools adjacent violators. With the widths before it taken off each position, the slots need only be ascending.
void lineUp(std::vector<Slot>& slots, double low, double high) {
    struct Pool {
        double sum;
        int count;
        double mean() const { return sum / count; }
    };
    std::vector<Pool> pools;
    double total = 0;
    for (const Slot& slot : slots) {
        // Positions are slot centres. Two slots of width 10 at 0 and 4 reduce to -5 and -11, which
        // pool to -8 and come out at -3 and 7: just touching, with their mean still 2.
        Pool pool{slot.position - total - slot.width / 2, 1};
        total += slot.width;
        for (; !pools.empty() && pools.back().mean() > pool.mean(); pools.pop_back())
            pool = {pool.sum + pools.back().sum, pool.count + pools.back().count};
        pools.push_back(pool);
    }
    auto slot = slots.begin();
    double before = 0;
    for (const Pool& pool : pools) {
        // In reduced coordinates every slot has the same range, from `low` to `high - total`, so
        // clamping each pool's mean by itself keeps the pools in order.
        const double start = std::max(low, std::min(pool.mean(), high - total));
        for (int i = 0; i < pool.count; ++i, ++slot) {
            slot->position = start + before + slot->width / 2;
            before += slot->width;
        }
    }
}

std::vector<int> groupIntoLines(const std::vector<double>& coordinates, double tolerance) {
    std::vector<int> lines(coordinates.size());
    int line = kNone;
    double start = 0;
    for (const int i : indicesBy(countOf(coordinates), [&](int item) { return coordinates[item]; })) {
        if (line == kNone || coordinates[i] > start + tolerance) {
            ++line;
            start = coordinates[i];
        }
        lines[i] = line;
    }
    return lines;
}

namespace {

/// The share of the way from the box's centre along `along` at which the line leaves the box.
double exitShare(const Box& box, Point along) {
    const double alongX = std::abs(along.x) > 0 ? box.width() / (2 * std::abs(along.x)) : 1;
    const double alongY = std::abs(along.y) > 0 ? box.height() / (2 * std::abs(along.y)) : 1;
    return std::min({alongX, alongY, 1.0});
}

} // namespace

Segment visibleBetween(const Box& from, const Box& to) {
    const Point start = from.center();
    const Point along = to.center() - start;
    double first = exitShare(from, along);
    double last = 1 - exitShare(to, along);
    // Boxes 10 wide whose centres are 8 apart side by side give 0.625 and 0.375, so both ends move
    // to 0.5. Coinciding centres give 1 and 0 and likewise end in a single point.
    if (first > last)
        first = last = (first + last) / 2;
    return {start + along * first, start + along * last};
}

} // namespace qv::layout
