#pragma once

#include "toolkit/layout/Drawing.h"

#include <functional>

namespace qv::layout {

/// A part of a drawing that can be laid out by itself, with the indices that its members have in the whole.
struct Component {
    Drawing drawing;
    std::vector<int> nodes;
    std::vector<int> edges;
};

/// The connected components, without their loops. Nodes with the same bond other than 0 count as connected.
std::vector<Component> splitIntoComponents(const Drawing& drawing, const std::function<int(const Node&)>& bondOf);

/// Moves the components' nodes and edges back into the drawing that they were split from.
void mergeComponents(std::vector<Component>& components, Drawing& drawing);

} // namespace qv::layout
