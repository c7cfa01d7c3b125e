#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/controls/QVMoveControl.h"

namespace qv {

/// Base of the commands that move objects through a move control.
class QVEMovingCmd : public QVEBuiltInCmd {
protected:
    /// Lists the objects in a notification.
    static void describeMove(QVENotifyCmd& notification, const QVObjectLists& objects, QVPoint offset);
    /// Moves by the offset, and answers the area that changed.
    static QVRect carry(QVMoveControl& control, QVPoint offset);
    /// The same, but first shows the objects there and sends the notification as `EndMove`; a veto puts them back.
    static QVRect carry(QVMoveControl& control, QVPoint offset, QVEGraphManager& manager, QVENotifyCmd& notification);
    /// Redraws the area, with a margin.
    QVEEventPtr redrawMoved(const QVRect& area);
};

} // namespace qv
