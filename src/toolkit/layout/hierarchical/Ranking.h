#pragma once

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {

/// Sets the level of every node of a connected drawing, from 1 and leaving none out, so that edges are short and every
/// leveling edge changes level: downward unless it closes a cycle.
void assignLevels(Drawing& drawing, Pass pass);

} // namespace qv::layout
