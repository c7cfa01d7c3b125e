/*
 * Shifts nodes and labels by a single offset that is worked out when the command is set up. The
 * `init` forms gather the objects, take the manager from them and set the offset last. `doIt`
 * hands the lists to a move control and, when there is a display, surrounds the move with
 * notifications.
 */
#include "commands/QVEMoveCmd.h"

#include "commands/controls/QVEMoveControl.h"
#include "display/QVEGraphDisplay.h"

namespace qv {
namespace {

QVEGraphManager* managerOfMember(const QVGraphObject* object) {
    return object ? editorPart(object->ownerGraphManager()) : nullptr;
}

} // namespace

void QVEMoveCmd::init(const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels, const QVNodeLabelDList* nodeLabels,
                      const QVGraphLabelDList* graphLabels, QVPoint point, bool relative, QVEGraphDisplay* display) {
    m_pDisplay = display;
    take(m_objects.nodes, nodes);
    take(m_objects.edgeLabels, edgeLabels);
    take(m_objects.nodeLabels, nodeLabels);
    take(m_objects.graphLabels, graphLabels);
    // The lists must be filled first, because an absolute target is measured from the centre of
    // the gathered objects. With the centre at (100, 50) and the target (130, 40), the offset
    // becomes (30, -10).
    setOffset(point, relative);
}

/// The manager follows the last list that is given.
void QVEMoveCmd::take(QVDList& own, const QVDList* given) {
    if (!given || given->isEmpty())
        return;
    own = *given;
    // The check above ensures a first cell. If its object is not a `QVGraphObject`, the manager
    // becomes null, and unless a later list supplies one `doIt` does nothing.
    m_pManager = managerOfMember(dynamic_cast<const QVGraphObject*>(given->firstCell()->object()));
}

void QVEMoveCmd::init(QVENode* node, QVPoint point, bool relative, QVEGraphDisplay* display) {
    m_pDisplay = display;
    if (node) {
        m_objects.nodes.add(node);
        m_pManager = managerOfMember(node);
    }
    setOffset(point, relative);
}

void QVEMoveCmd::init(QVLabel* label, QVPoint point, bool relative, QVEGraphDisplay* display) {
    m_pDisplay = display;
    if (label) {
        m_objects.add(*label);
        m_pManager = managerOfMember(label);
    }
    setOffset(point, relative);
}

QVEEventPtr QVEMoveCmd::doIt() {
    // The members are weak, so counted references hold the manager and the display for the whole
    // run. A missing manager stops the move, while a missing display only makes it silent.
    const Ref<QVEGraphManager> manager = m_pManager.get();
    if (!manager)
        return nullptr;
    const Ref<QVEGraphDisplay> display = m_pDisplay.get();
    QVENotifyCmd notification(QVENotifyCode::BeginMove);
    describeMove(notification, m_objects, m_offset);
    if (display && !manager->notify(notification))
        return nullptr;

    QVEMoveControl control(manager, &m_objects.nodes, &m_objects.edgeLabels, &m_objects.nodeLabels,
                           &m_objects.graphLabels);
    const QVRect area = display ? carry(control, m_offset, *manager, notification) : carry(control, m_offset);
    QVEEventPtr event = redrawMoved(area);
    if (display) {
        display->updateScrollRanges(true);
        // The same notification object served the move and may still carry a veto from it.
        // Clearing that lets `GeometryChanged` go out uncancelled.
        notification.cancel(false);
        manager->notify(notification, QVENotifyCode::GeometryChanged);
    }
    return event;
}

} // namespace qv
