#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/controls/QVMoveControl.h"

namespace qv {

/// Base of the commands that move objects through a move control.
class QVEMovingCmd : public QVEBuiltInCmd {
protected:
    /// Lists the nodes and the labels in a notification.
    static void describe(QVENotifyCmd& notification, const QVObjectLists& objects, QVPoint offset);
    /// Moves by the offset, and answers the area that changed.
    static QVRect carry(QVMoveControl& control, QVPoint offset);
    /// The same, but first shows the objects there and sends the notification as `EndMove`; a veto puts them back.
    static QVRect carry(QVMoveControl& control, QVPoint offset, QVEGraphManager& manager, QVENotifyCmd& notification);
};

} // namespace qv
