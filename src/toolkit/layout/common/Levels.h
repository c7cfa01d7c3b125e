#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// The horizontal strip that holds the nodes of one level. Edges slant only between bands, so they miss every node.
struct Band {
    double top = 0;
    double bottom = 0;

    double middle() const { return (top + bottom) / 2; }
    double border(Side side) const { return side == Side::Top ? top : bottom; }
};

/// Stacks bands of the given heights downward from 0; `gaps[i]` is the room above band i.
std::vector<Band> stackBands(const std::vector<double>& heights, const std::vector<double>& gaps);

/// The way from a port to the top or bottom border of its node's band, around the node when the port faces elsewhere.
Route leadOut(const Node& node, const Port& port, const Band& band, Side towards);

/// The port on the node's top or bottom side that lies `offset` right of the middle.
Port portOn(const Node& node, Side side, double offset = 0);

/// Joins the ways out of an edge's two ends through the points between them.
Route joinLeads(Route first, const Route& between, const Route& last);

} // namespace qv::layout
