#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/controls/QVEResizeHandle.h"

namespace qv {

class QVEResizeControl;

/// Gives a node or a label a size, as if one of its handles were dragged there. With a display it sends `BeginResize`
/// and `EndResize`, which may both be vetoed, and `GeometryChanged`; without one, nothing.
class QVEResizeCmd : public QVEBuiltInCmd {
public:
    QVEResizeCmd() = default;
    QVEResizeCmd(QVENode* node, QVTuple size, QVEResizeHandle handle, bool keepAspectRatio, QVEGraphDisplay* display) {
        init(node, size, handle, keepAspectRatio, display);
    }
    QVEResizeCmd(QVELabel* label, QVTuple size, QVEResizeHandle handle, bool keepAspectRatio,
                 QVEGraphDisplay* display) {
        init(label, size, handle, keepAspectRatio, display);
    }

    /// With `Center` a node keeps its centre, and a label its top left corner. Given both, the command takes the node.
    void init(QVENode* node, QVTuple size, QVEResizeHandle handle, bool keepAspectRatio, QVEGraphDisplay* display);
    void init(QVELabel* label, QVTuple size, QVEResizeHandle handle, bool keepAspectRatio, QVEGraphDisplay* display);

protected:
    QVEEventPtr doIt() override;

private:
    void takeOptions(QVTuple size, QVEResizeHandle handle, bool keepAspectRatio, QVEGraphDisplay* display);
    /// Answers the area that changed. `manager`, which may be null, gets the notifications.
    QVRect resize(QVEGraphObject& object, QVEGraphManager* manager);

    WeakRef<QVEGraphDisplay> m_pDisplay;
    QVEResizeHandle m_handle = QVEResizeHandle::Center;
    bool m_keepAspectRatio = false;
    Ref<QVENode> m_pNode;
    Ref<QVELabel> m_pLabel;
    QVTuple m_size;
};

} // namespace qv
