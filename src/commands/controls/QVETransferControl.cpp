/*
 * Hides the carried objects after the base class has accepted a transfer, and shows them again at
 * the end, on cancel, or when the control is destroyed during a move.
 */
#include "commands/controls/QVETransferControl.h"

namespace qv {

QVETransferControl::~QVETransferControl() {
    if (moveControl().isStarted())
        m_carried.visible(true);
}

bool QVETransferControl::onStart(QVPoint point) {
    if (!QVTransferControl::onStart(point))
        return false;
    m_carried.collect(moveControl());
    m_carried.visible(false);
    return true;
}

bool QVETransferControl::onEnd(QVPoint point, QVGraphObject* target) {
    m_carried.visible(true);
    return QVTransferControl::onEnd(point, target);
}

bool QVETransferControl::onCancel() {
    const bool wasUnderWay = QVTransferControl::onCancel();
    m_carried.visible(true);
    return wasUnderWay;
}

} // namespace qv
