#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// A start for stress minimisation that already has the graph's overall shape: the classical scaling of the distances
/// from a few pivots (Brandes and Pich), in linear time for a fixed number of pivots. Points are near the origin;
/// isolated nodes and those a pivot cannot reach stay there.
///
/// `lengths` has a positive length for each edge.
std::vector<Point> pivotMds(const Drawing& drawing, const std::vector<double>& lengths, int pivotCount);

} // namespace qv::layout
