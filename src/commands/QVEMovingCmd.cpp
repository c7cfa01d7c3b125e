/*
 * Carries objects through a move control as one press, drag and release, and reports the area to
 * redraw.
 */
#include "commands/QVEMovingCmd.h"

#include "model/QVEGraphManager.h"

namespace qv {

void QVEMovingCmd::describeMove(QVENotifyCmd& notification, const QVObjectLists& objects, QVPoint offset) {
    notification.dx(offset.x);
    notification.dy(offset.y);
    notification.nodeList(&objects.nodes);
    const QVLabelDList labels = objects.labels();
    notification.labelList(&labels);
}

QVRect QVEMovingCmd::carry(QVMoveControl& control, QVPoint offset) {
    // The press is at the origin, so the point of release is the offset itself.
    control.onStart({});
    QVRect area = control.currentBounds();
    control.onEnd(offset);
    return area.united(control.startBounds()).united(control.currentBounds());
}

QVRect QVEMovingCmd::carry(QVMoveControl& control, QVPoint offset, QVEGraphManager& manager,
                           QVENotifyCmd& notification) {
    control.onStart({});
    QVRect area = control.currentBounds();
    // Dragging first lets the handlers of `EndMove` find the objects in their new place. The veto
    // flag is cleared because the notification may have been sent before, as `BeginMove`.
    control.onDrag(offset);
    notification.cancel(false);
    if (!manager.notify(notification, QVENotifyCode::EndMove)) {
        control.onCancel();
        return area;
    }
    control.onEnd(offset);
    return area.united(control.startBounds()).united(control.currentBounds());
}

QVEEventPtr QVEMovingCmd::redrawMoved(const QVRect& area) {
    return redraw(area.inflated(kRedrawMargin));
}

} // namespace qv
