#pragma once

#include "toolkit/layout/tree/SpanningForest.h"

namespace qv::layout {

/// The x of every node of the forest: parents centred over their children, subtrees as close as their outlines allow,
/// small ones spaced evenly between large ones. Walker's method in the linear form of Buchheim, Jünger and Leipert.
std::vector<double> tidyPositions(const Forest& forest, const std::vector<double>& widths);

} // namespace qv::layout
