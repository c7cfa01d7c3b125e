#pragma once

#include "model/events/Observers.h"

namespace qv {

class QVECommandEvent;
class QVEGraphManager;

/// A receiver of command events that knows the graph manager it is attached to (`QVEGraphManager::attachReceiver`).
/// It leaves the manager when it is destroyed.
class QVEGraphManagerView : public QVEReceiverT<QVECommandEvent*> {
public:
    QVEGraphManager* graphManager() const { return transmitter() ? m_pGraphManager : nullptr; }

    void receive(QVECommandEvent* /*event*/) override {}

private:
    friend class QVEGraphManager;

    /// Counts only while the view is attached.
    QVEGraphManager* m_pGraphManager = nullptr;
};

} // namespace qv
