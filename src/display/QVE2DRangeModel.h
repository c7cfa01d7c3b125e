#pragma once

#include "model/events/Observers.h"
#include "model/events/QVE2DRangeModelEvent.h"
#include "toolkit/util/QVCounted.h"
#include "toolkit/util/QVTransform.h"

namespace qv {

/// The scroll state of a display, in world units. Its receivers hear of every change twice: before it, when they may
/// refuse it, and after it.
class QVE2DRangeModel : public QVCounted {
public:
    using Receiver = QVEReceiverT<QVE2DRangeModelEvent*>;

    const QVERangeModel& xRangeModel() const { return m_x; }
    const QVERangeModel& yRangeModel() const { return m_y; }
    void xRangeModel(const QVERangeModel& x) { set(x, m_y); }
    void yRangeModel(const QVERangeModel& y) { set(m_x, y); }

    /// Normalizes both axes and, unless that leaves them as they are, proposes them. Answers the `cancel` of a receiver
    /// that refused, else 0.
    int set(QVERangeModel x, QVERangeModel y, QVERangeChangeKind kind = QVERangeChangeKind::SetRanges);

    QVDTuple pageCenter() const { return {m_x.pageCenter(), m_y.pageCenter()}; }
    void translatePage(double dx, double dy);
    void centerPage(double x, double y);

    void attachReceiver(Receiver& receiver) { m_transmitter.attach(receiver); }
    void detachReceiver(Receiver& receiver) { m_transmitter.detach(receiver); }

private:
    friend class QVEGraphDisplayTransformer; // It derives the ranges from the pages in the middle of an event.

    QVERangeModel m_x;
    QVERangeModel m_y;
    QVETransmitterT<QVE2DRangeModelEvent*> m_transmitter;
};

} // namespace qv
