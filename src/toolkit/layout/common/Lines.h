#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// One of a row of things on a line.
struct Slot {
    double position = 0;
    double width = 0;
};

/// Moves the slots as little as possible (least squares) so that they follow each other in their order without
/// overlapping, between `low` and `high`. Their widths must fit there.
void lineUp(std::vector<Slot>& slots, double low, double high);

/// Numbers the lines, from 0 at the lowest, that the coordinates lie on; those within `tolerance` share a line.
std::vector<int> groupIntoLines(const std::vector<double>& coordinates, double tolerance);

} // namespace qv::layout
