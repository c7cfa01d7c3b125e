#pragma once

#include "toolkit/layout/tree/SpanningForest.h"

namespace qv::layout {

/// Draws a tidy forest narrower. It keeps the left-to-right order of every level, which is that of the children and of
/// `x` alike, and the lines that join parents to their children apart, but lets a parent leave the middle of its
/// children, so that a subtree slides under the shallow leaves of its neighbours. The drawing becomes as narrow as
/// those rules allow. Where, after that, the lines of two neighbouring parents still hold it wide, one parent may stand
/// over the other's children, its line running higher, as long as at most three parents in a row do so. Then
/// children move towards their parents and parents towards the middle of their children, as far as the nodes around
/// them let them. Before all that, where `moveLeaves` is set and while it makes the drawing narrower, leaves that hold
/// it wide move to gaps among their siblings that have room for them, and `forest` takes the children's new order.
/// Answers `x` unchanged where the order admits no such drawing.
std::vector<double> packLevels(Forest& forest, const std::vector<double>& widths, std::vector<double> x,
                               bool moveLeaves);

} // namespace qv::layout
