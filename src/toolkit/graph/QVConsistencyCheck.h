#pragma once

#include "toolkit/graph/QVGraphTypes.h"

#include <string>

namespace qv {

/// Checks everything that the library promises of a manager between two edits: that links agree with their reverse
/// links and with the lists, that each edge shows where its ends call for, and that routes, indexes, extents and
/// expanded nodes are up to date. Answers what is wrong first, or an empty text. For tests and fuzzers.
std::string findInconsistency(const QVDGraphManager& manager);

} // namespace qv
