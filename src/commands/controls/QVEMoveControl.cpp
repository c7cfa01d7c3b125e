/*
 * Hides what a move carries once the base class accepts the start, and shows it again before the
 * base class ends or cancels the move.
 */
#include "commands/controls/QVEMoveControl.h"

namespace qv {

QVEMoveControl::~QVEMoveControl() {
    if (isStarted())
        m_carried.visible(true);
}

bool QVEMoveControl::onStart(QVPoint point) {
    if (!QVMoveControl::onStart(point))
        return false;
    m_carried.collect(*this);
    m_carried.visible(false);
    return true;
}

bool QVEMoveControl::onEnd(QVPoint point) {
    m_carried.visible(true);
    return QVMoveControl::onEnd(point);
}

bool QVEMoveControl::onCancel() {
    m_carried.visible(true);
    return QVMoveControl::onCancel();
}

} // namespace qv
