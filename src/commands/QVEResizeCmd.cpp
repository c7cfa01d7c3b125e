/*
 * Resizes a node or a label by playing a handle drag on a resize control. `handlePoints` turns the
 * wanted size into a press and a release point, which `resize` feeds to the control. The display's
 * manager gets the notifications; without a display the same drag runs silently. For the centre
 * handle the bottom right corner is dragged, and a node is then moved back to its old centre.
 */
#include "commands/QVEResizeCmd.h"

#include "commands/QVEMoveCmd.h"
#include "commands/controls/QVEResizeControl.h"
#include "display/QVEGraphDisplay.h"

#include <utility>

namespace qv {
namespace {

/// Where the handle is pressed, and where it goes to give the size. The opposite sides stay.
struct HandlePoints {
    QVPoint press;
    QVPoint target;
};

/// Along one axis: the side that is pressed, and where it goes so that the far side stays and the length is given.
std::pair<LONG, LONG> axisPoints(LONG side, LONG low, LONG high, LONG length) {
    // On an axis from 10 to 50 with a length of 100, the high side goes from 50 to 110, and the
    // low side from 10 to -50. Side 0 gives two equal points, so nothing is dragged along that
    // axis. Results beyond the range are clamped.
    if (side > 0)
        return {high, saturatedSum(low, length)};
    if (side < 0)
        return {low, saturatedDifference(high, length)};
    return {0, 0};
}

HandlePoints handlePoints(const QVRect& box, QVEResizeHandle handle, QVTuple size) {
    // The centre is pressed at the bottom right corner.
    const QVPoint sides = handle == QVEResizeHandle::Center ? QVPoint{1, -1} : handleSides(handle);
    // With `Center`, a box from (0, 0) to (40, 30) that is to be 60 by 50 is pressed at (40, 0)
    // and released at (60, -20).
    const auto [pressX, targetX] = axisPoints(sides.x, box.left, box.right, size.width);
    const auto [pressY, targetY] = axisPoints(sides.y, box.bottom, box.top, size.height);
    return {{pressX, pressY}, {targetX, targetY}};
}

} // namespace

void QVEResizeCmd::init(QVENode* node, QVTuple size, QVEResizeHandle handle, bool keepAspectRatio,
                        QVEGraphDisplay* display) {
    m_pNode = node;
    takeOptions(size, handle, keepAspectRatio, display);
}

void QVEResizeCmd::init(QVELabel* label, QVTuple size, QVEResizeHandle handle, bool keepAspectRatio,
                        QVEGraphDisplay* display) {
    m_pLabel = label;
    takeOptions(size, handle, keepAspectRatio, display);
}

void QVEResizeCmd::takeOptions(QVTuple size, QVEResizeHandle handle, bool keepAspectRatio, QVEGraphDisplay* display) {
    m_size = size;
    m_handle = handle;
    m_keepAspectRatio = keepAspectRatio;
    m_pDisplay = display;
}

QVEEventPtr QVEResizeCmd::doIt() {
    const Ref<QVEGraphObject> object = m_pNode ? static_cast<QVEGraphObject*>(m_pNode.get()) : m_pLabel.get();
    if (!object)
        return nullptr;
    const Ref<QVEGraphDisplay> display = m_pDisplay.get();
    const Ref<QVEGraphManager> manager = display ? display->graphManager() : nullptr;
    const QVRect area = resize(*object, manager);
    QVEEventPtr event = redraw(area.inflated(kRedrawMargin));
    if (display)
        display->updateScrollRanges(true);
    return event;
}

QVRect QVEResizeCmd::resize(QVEGraphObject& object, QVEGraphManager* manager) {
    auto* const node = dynamic_cast<QVENode*>(&object);
    auto* const label = dynamic_cast<QVELabel*>(&object);
    QVENotifyCmd notification(QVENotifyCode::BeginResize);
    notification.object(&object);
    notification.add(object);
    if (manager && !manager->notify(notification))
        return kDefaultArea;

    // `doIt` passes either a node or a label, so when `node` is null `label` is set.
    const QVRect box = node ? node->box() : label->drawingLabel().textRect();
    const Ref<QVEResizeControl> made = node ? makeRef<QVEResizeControl>(node) : makeRef<QVEResizeControl>(label);
    QVEResizeControl& control = *made;
    const HandlePoints points = handlePoints(box, m_handle, m_size);
    const bool aroundCenter = m_handle == QVEResizeHandle::Center;
    // Read before the drag shifts it: in that same box the centre would go from (20, 15) to (30,
    // 5).
    const QVPoint center = node ? node->center() : QVPoint{};
    const bool started =
        control.onStart(points.press, aroundCenter ? QVEResizeHandle::BottomRight : m_handle, m_keepAspectRatio);
    QVRect area = kDefaultArea;
    if (started && control.graph())
        area = control.currentBounds();

    if (manager) {
        // The object already has its new size when `EndResize` goes out, and a veto takes it back.
        control.onDrag(points.target);
        notification.cancel(false);
        if (!manager->notify(notification, QVENotifyCode::EndResize)) {
            control.onCancel();
            return area;
        }
    }
    control.onEnd(points.target);
    if (aroundCenter && node)
        if (const Ref<QVEGraphManager> owner = managerOf(node->logicalOwnerGraph()))
            owner->execute(makeRef<QVEMoveCmd>(node, center, false, nullptr).get());

    // Handlers may have taken the object out of its graph, and then the control is not asked for
    // its bounds.
    const bool inGraph = started && object.drawingObject().ownerGraph();
    area.unite(inGraph ? control.currentBounds() : kDefaultArea);
    area.unite(inGraph ? control.startBounds() : kDefaultArea);
    if (manager) {
        notification.cancel(false);
        manager->notify(notification, QVENotifyCode::GeometryChanged);
    }
    return area;
}

} // namespace qv
