#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// A label with the places that it could take.
struct Label {
    Box box;                     ///< Where it is, and after placement where it should be.
    std::vector<Point> places{}; ///< Other centres, the best first.
};

/// Centres for a label all around a box: next to it first, then further out.
std::vector<Point> placesAround(const Box& owner, Size label);

/// Centres for a label on both sides of a route, from its middle towards its ends.
std::vector<Point> placesAlong(const Route& route, Size label);

/// Moves labels to where they cover no obstacle, no other label and, failing nothing else, no edge. A label that is
/// clear where it is stays there; one that has no clear place takes the least covered.
void placeLabels(std::vector<Label>& labels, const std::vector<Box>& obstacles, const std::vector<Segment>& edges);

} // namespace qv::layout
