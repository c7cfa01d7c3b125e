#pragma once

#include "model/events/QVERangeModel.h"

namespace qv {

class QVE2DRangeModel;

enum class QVERangeChangeKind { SetRanges = 0, MovePage = 1 };
enum class QVERangeChangePhase { Before = 0, After = 1 };

/// Sent twice for a change of a range model: before it with the proposed ranges, after it with the previous ones.
struct QVE2DRangeModelEvent {
    QVE2DRangeModel* source = nullptr;
    QVERangeModel xRange;
    QVERangeModel yRange;
    QVERangeChangeKind kind = QVERangeChangeKind::SetRanges;
    QVERangeChangePhase phase = QVERangeChangePhase::Before;
    /// A receiver sets this before the change to stop it; the change then answers this value.
    int cancel = 0;
};

} // namespace qv
