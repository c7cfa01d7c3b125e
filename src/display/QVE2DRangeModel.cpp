/*
 * Changes both ranges of the model in one step, announced twice: listeners may first cancel the
 * proposal, then hear of the change made. Paging and centring alter copies and go through set, so
 * they can be refused too.
 */
#include "display/QVE2DRangeModel.h"

#include "toolkit/util/Ref.h"

namespace qv {

int QVE2DRangeModel::set(QVERangeModel x, QVERangeModel y, QVERangeChangeKind kind) {
    x.normalize();
    y.normalize();
    if ((x == m_x && y == m_y) || !x.isFinite() || !y.isFinite())
        return 0;

    // A listener may release the last other reference while an event is being sent.
    const Ref<QVE2DRangeModel> keepAlive = this;
    QVE2DRangeModelEvent proposal{this, x, y, kind, QVERangeChangePhase::Before};
    m_transmitter.send(&proposal);
    if (proposal.cancel != 0)
        return proposal.cancel;

    // std::exchange stores the new ranges and hands the former ones to the event.
    QVE2DRangeModelEvent change{this, std::exchange(m_x, x), std::exchange(m_y, y), kind, QVERangeChangePhase::After};
    m_transmitter.send(&change);
    return 0;
}

void QVE2DRangeModel::translatePage(double dx, double dy) {
    QVERangeModel x = m_x;
    QVERangeModel y = m_y;
    x.translate(dx);
    y.translate(dy);
    set(x, y, QVERangeChangeKind::MovePage);
}

void QVE2DRangeModel::centerPage(double centerX, double centerY) {
    QVERangeModel x = m_x;
    QVERangeModel y = m_y;
    x.pageCenter(centerX);
    y.pageCenter(centerY);
    set(x, y, QVERangeChangeKind::MovePage);
}

} // namespace qv
