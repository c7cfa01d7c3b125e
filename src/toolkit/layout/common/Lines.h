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

/// The part of the line between the centres of two boxes that lies outside both: what shows of a straight edge. It
/// shrinks to the point halfway between the borders where the boxes cover the whole line.
Segment visibleBetween(const Box& from, const Box& to);

} // namespace qv::layout
