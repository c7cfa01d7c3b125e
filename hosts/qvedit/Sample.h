#pragma once

#include "toolkit/util/Ref.h"

namespace qv {

class QVEFactory;
class QVEGraphManager;

/// A factory whose nodes show when they hold a graph and when they have hidden neighbours.
Ref<QVEFactory> newFactoryWithCues();

/// A diagram with every kind of object in it.
Ref<QVEGraphManager> newSampleDocument(QVEFactory& factory);

} // namespace qv
