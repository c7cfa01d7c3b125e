#pragma once

#include "toolkit/layout/Drawing.h"

namespace qv::layout {

/// How long very many boxes, which are pushed apart in rows, are pushed before the overlaps that are left are ended one
/// box at a time: for as many rounds as pushing may take, or until a few rounds have ended hardly any. Pushing a
/// crowded drawing settles where each round makes about as many overlaps as it ends. Fewer boxes take every round.
enum class Pushing { AllRounds = 0, UntilStalled = 1 };

/// Moves boxes, as little as it can, until they are `gap` apart. Pinned boxes stay; `pinned` may be empty.
void removeOverlaps(std::vector<Box>& boxes, double gap, const std::vector<bool>& pinned = {},
                    Pushing pushing = Pushing::AllRounds);

/// The same for the nodes of a drawing; routes are left as they are.
void separateNodes(Drawing& drawing, double gap, const std::vector<bool>& pinned = {},
                   Pushing pushing = Pushing::AllRounds);

} // namespace qv::layout
