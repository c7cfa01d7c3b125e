#pragma once

#include "toolkit/layout/Drawing.h"

#include <cstdint>

namespace qv::layout {

/// What a style is told when it is run on one component.
struct Pass {
    Mode mode = Mode::Global;
    /// The component's share, up to 1, of the work that the style may spend on quality.
    double effort = 1;

    bool isIncremental() const { return mode == Mode::Incremental; }
    /// The component's share of a number of steps.
    std::int64_t budget(double steps) const { return static_cast<std::int64_t>(steps * effort); }
};

/// How often something that costs `cost` steps fits into a budget, kept between `least` and `most`.
inline int affordable(std::int64_t budget, std::int64_t cost, int least, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(budget / std::max<std::int64_t>(cost, 1), least, most));
}

} // namespace qv::layout
