#pragma once

#include "platform/Types.h"

namespace qv {

/// The port at which a node offers to take a new edge, for the edge's hierarchical tailor. Number 0 is no port.
struct QVEAttachment {
    LONG portNumber = 0;
    LONG portStyle = 0;
};

} // namespace qv
