#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// Moves the boxes into rows, tallest first and `gap` apart, that fill a window-shaped area around the origin.
std::vector<Box> pack(std::vector<Box> boxes, double gap);

} // namespace qv::layout
