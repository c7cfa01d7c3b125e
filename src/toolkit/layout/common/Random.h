#pragma once

#include "toolkit/layout/Drawing.h"

#include "toolkit/layout/common/Memory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace qv::layout {

/// A random sequence (SplitMix64) that, unlike the standard distributions, is the same with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// An integer in [0, limit).
    int below(int limit) { return static_cast<int>((next() >> 32) * static_cast<std::uint64_t>(limit) >> 32); }
    /// An integer in [-reach, reach].
    int within(int reach) { return below(2 * reach + 1) - reach; }
    /// A real in [0, 1).
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    /// A point in the unit square around the origin.
    Point point() { return {fraction() - 0.5, fraction() - 0.5}; }

    /// The walk from the back that swaps each item with a random one before it. The places to swap with are drawn a
    /// few steps ahead, in the same order, and fetched from memory early: a long list misses the cache at every swap.
    template <class T>
    void shuffle(std::vector<T>& items) {
        constexpr int kAhead = 16;
        const int steps = countOf(items) - 1;
        const auto draw = [&](int step) {
            const int target = below(countOf(items) - step);
            prefetchWhole(items[target]);
            return target;
        };
        std::array<int, kAhead> targets{};
        for (int step = 0; step < std::min(steps, kAhead); ++step)
            targets[step] = draw(step);
        for (int step = 0; step < steps; ++step) {
            const int target = targets[step % kAhead];
            if (step + kAhead < steps)
                targets[step % kAhead] = draw(step + kAhead);
            std::swap(items[countOf(items) - 1 - step], items[target]);
        }
    }

private:
    std::uint64_t next() {
        std::uint64_t z = m_state += 0x9E3779B97F4A7C15U;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};

} // namespace qv::layout
