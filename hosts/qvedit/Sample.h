#pragma once

#include "toolkit/util/Ref.h"

namespace qv {

class QVEFactory;
class QVEGraphManager;

/// A diagram with every kind of object in it. Its nodes show when they hold a graph and when they have hidden
/// neighbours.
Ref<QVEGraphManager> newSampleDocument(QVEFactory& factory);

} // namespace qv
