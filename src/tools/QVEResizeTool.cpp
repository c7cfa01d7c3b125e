/*
 * Carries one resize gesture on a node or label from the press on a handle to the release.
 * Installing the tool asks the receivers for consent and then creates a control, whose presence
 * tells the other methods that a gesture is running. Mouse moves and scrolling both go through
 * resizeTo, which finds a point, on the grid or off it, and hands it to the control. Release and
 * cancel finish the control first and then redraw what the gesture covered. A receiver may end the
 * tool while it is being notified, so the tool checks that it is still current before going on.
 */
#include "tools/QVEResizeTool.h"

#include "commands/controls/QVEResizeControl.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVENotifyCmd.h"
#include "model/objects/EditorObjects.h"
#include "tools/ToolGeometry.h"
#include "views/QVEGraphView.h"

namespace qv {
namespace {

// Fills the member of a tool without an object. onInstall makes no control for such a tool, so
// this size is not applied to anything.
constexpr QVTuple kMinimumSizeWithoutObject{10, 10};

} // namespace

QVEResizeTool::QVEResizeTool(QVEResizeHandle handle, QVPoint pressPoint, bool keepAspectRatio, QVTuple minimumSize)
    : QVETool(true), m_handle(handle), m_keepAspectRatio(keepAspectRatio), m_lastPoint(pressPoint),
      m_minimumSize(minimumSize) {
    disableHitTestOnMouseMove(true);
}

QVEResizeTool::QVEResizeTool(QVENode* node, QVEResizeHandle handle, QVPoint pressPoint, bool keepAspectRatio,
                             QVTuple minimumSize)
    : QVEResizeTool(handle, pressPoint, keepAspectRatio, minimumSize) {
    m_pNode = node;
}

QVEResizeTool::QVEResizeTool(QVELabel* label, QVEResizeHandle handle, QVPoint pressPoint, bool keepAspectRatio,
                             QVTuple minimumSize)
    : QVEResizeTool(handle, pressPoint, keepAspectRatio, minimumSize) {
    m_pLabel = label;
}

QVEResizeTool::QVEResizeTool(bool autoRelease)
    : QVETool(autoRelease), m_handle(QVEResizeHandle::BottomRight), m_keepAspectRatio(false),
      m_minimumSize(kMinimumSizeWithoutObject) {
    disableHitTestOnMouseMove(true);
}

QVEResizeTool::~QVEResizeTool() = default;

QVEGraphObject* QVEResizeTool::object() const {
    if (QVENode* const node = m_pNode.get())
        return node;
    return m_pLabel.get();
}

QVEGraph* QVEResizeTool::objectGraph() const {
    if (const QVENode* const node = m_pNode.get())
        return editorPart(node->ownerGraph());
    if (const QVELabel* const label = m_pLabel.get())
        return editorPart(label->drawingLabel().ownerGraph());
    return nullptr;
}

// A node must also be viewable to count, while a label needs only a graph. Where this is false,
// the control's areas are left out of what gets redrawn.
bool QVEResizeTool::isInGraph() const {
    if (const QVENode* const node = m_pNode.get())
        return node->isViewable() && node->ownerGraph();
    return objectGraph() != nullptr;
}

// Read anew on each move, so hiding the grid in mid-gesture switches to free movement.
LONG QVEResizeTool::gridSize() const {
    const QVEGraph* const graph = objectGraph();
    const QVEGraphView* const view = graph ? graph->graphView() : nullptr;
    return view && view->showGrid() && view->gridSize() > 0 ? view->gridSize() : 0;
}

bool QVEResizeTool::notify(QVENotifyCmd& notification, bool withList) {
    QVEGraphObject* const resized = object();
    const Ref<QVEGraphManager> manager = graphManager();
    // With no object or no manager there is nobody to refuse, so this counts as consent.
    if (!resized || !manager)
        return true;
    notification.object(resized);
    // onLButtonUp sends the same notification twice, and the test for empty lists keeps the object
    // from being listed again.
    if (withList && notification.nodeList().isEmpty() && notification.labelList().isEmpty())
        notification.add(*resized);
    // Clears an earlier answer, so that a reused notification starts out as not cancelled.
    notification.cancel(false);
    return manager->notify(notification);
}

void QVEResizeTool::onInstall() {
    QVEGraphObject* const resized = object();
    // An existing control means that the gesture has begun, and a second install must not announce
    // it again.
    if (!resized || m_pControl)
        return;
    QVENotifyCmd announcement(QVENotifyCode::BeginResize);
    // After a refusal, or when a receiver has switched tools, no control is made: later moves do
    // nothing and a release merely ends the gesture.
    if (!notify(announcement, false) || !isCurrent())
        return;
    QVRect bounds;
    if (QVENode* const node = m_pNode.get()) {
        bounds = node->bounds(QVENodeParts{});
        m_pControl = makeRef<QVEResizeControl>(node, m_minimumSize);
    } else if (QVELabel* const label = m_pLabel.get()) {
        bounds = label->viewBounds();
        m_pControl = makeRef<QVEResizeControl>(label, m_minimumSize);
    }
    if (!m_pControl)
        return;
    // Only the free start takes the press point, which m_lastPoint still holds here. On the grid
    // the sides snap by themselves, whatever the exact spot of the press.
    if (gridSize() > 0)
        m_pControl->onGridStart(m_handle, m_keepAspectRatio);
    else
        m_pControl->onStart(m_lastPoint, m_handle, m_keepAspectRatio);

    QVRect area = isInGraph() ? controlArea(false) : kUnmeasuredArea;
    area.unite(bounds);
    // Kept for redrawArea, so that the place where the object stood at the start is redrawn at the
    // end too.
    m_feedbackArea = area;
    const QVRect stale = area.inflated(kHandleMargin);
    hideFeedback(&stale, true);
    startAutoScroll();
}

/// A control that has started keeps its areas after the end.
QVRect QVEResizeTool::controlArea(bool atStart) const {
    if (!m_pControl || !m_pControl->graph())
        return kUnmeasuredArea;
    return atStart ? m_pControl->startBounds().united(m_pControl->startRect())
                   : m_pControl->currentBounds().united(m_pControl->currentRect());
}

void QVEResizeTool::onMouseMove(const QVEMouseEvent& event) {
    resizeTo(event.logicalPoint());
}

void QVEResizeTool::onPostScroll(int, int) {
    // The pointer may rest while the view moves under it, so the point comes from the cursor's
    // present world position.
    if (const QVEGraphDisplay* const display = pGraphDisplay())
        resizeTo(display->worldCursorPosition());
}

void QVEResizeTool::resizeTo(QVPoint point) {
    if (!m_pControl)
        return;
    if (const LONG grid = gridSize(); grid > 0 && objectGraph())
        return resizeOnGrid(point, grid);
    m_moved = true;
    m_currentPoint = point;
    m_lastPoint = point;
    step();
}

LONG QVEResizeTool::alignToGrid(LONG side, LONG gridSize, bool towardsLarger) {
    return gridAlignment(side, gridSize, towardsLarger);
}

/// The moving sides go from grid line to grid line as the pointer enters new cells, and keep a cell between them and
/// the opposite sides.
void QVEResizeTool::resizeOnGrid(QVPoint point, LONG grid) {
    const QVEGraph& graph = *objectGraph();
    const QVPoint q = graph.mapPoint(point);
    const QVPoint q0 = graph.mapPoint(m_lastPoint);
    const QVRect r = graph.mapRect(m_pControl->currentRect());
    const QVPoint sides = handleSides(m_pControl->handle());
    // The coordinate of the moving side on each axis. The top is the larger y, so a positive y
    // side is the top. An axis that the handle leaves alone gets 0 and no offset.
    const LONG ex = sides.x < 0 ? r.left : sides.x > 0 ? r.right : 0;
    const LONG ey = sides.y > 0 ? r.top : sides.y < 0 ? r.bottom : 0;
    LONG dx = sides.x != 0 ? alignToGrid(ex, grid, q.x > q0.x) : 0;
    LONG dy = sides.y != 0 ? alignToGrid(ey, grid, q.y > q0.y) : 0;

    const QVPoint cells{gridCellSteps(q0.x, q.x, grid), gridCellSteps(q0.y, q.y, grid)};
    if (cells == QVPoint{}) {
        // Here m_lastPoint stays as it was, so small moves add up until the pointer has crossed
        // into another cell.
        if (dx == 0 && dy == 0)
            return;
    } else {
        dx = saturatedSum(dx, cells.x);
        dy = saturatedSum(dy, cells.y);
        m_moved = true;
        // Far out, the sides and the cells reach the end of the coordinates.
        const auto sum = [](LONG a, LONG b) { return std::int64_t{a} + b; };
        // A step that would leave less than one cell is dropped whole, not shortened. With left
        // 100, right 130 and a grid of 10, a dx of -20 puts the right side at 110, which passes; a
        // dx of -30 gives 100, which is below 110, so dx becomes 0 and the side stays at 130.
        if ((sides.x > 0 && sum(ex, dx) < sum(r.left, grid)) || (sides.x < 0 && sum(ex, dx) > sum(r.right, -grid)))
            dx = 0;
        if ((sides.y > 0 && sum(ey, dy) < sum(r.bottom, grid)) || (sides.y < 0 && sum(ey, dy) > sum(r.top, -grid)))
            dy = 0;
    }
    // The control gets the new position of the sides here, not that of the pointer.
    m_currentPoint = graph.unmapPoint({saturatedSum(ex, dx), saturatedSum(ey, dy)});
    m_lastPoint = point;
    step();
}

void QVEResizeTool::step() {
    m_pControl->onDrag(m_currentPoint);
    drawFeedback();
}

void QVEResizeTool::onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) {
    if (m_pControl)
        m_pControl->drawFeedback(drawInfo, covered);
}

void QVEResizeTool::onLButtonUp(const QVEMouseEvent&) {
    // Receivers and endGesture may drop the last other reference while this method still runs.
    const Ref<QVEResizeTool> keepAlive = this;
    if (const Ref<QVEResizeControl> control = m_pControl; control && !m_moved) {
        clearFeedback();
        control->onCancel();
        redrawArea();
        stopAutoScroll();
    } else if (control) {
        m_moved = false;
        control->onDrag(m_currentPoint);
        drawFeedback();
        QVENotifyCmd result(QVENotifyCode::EndResize);
        const bool accepted = notify(result, true);
        // A receiver that ended the tool has cancelled the resize with it.
        if (!isCurrent() || m_pControl != control)
            return;
        clearFeedback();
        accepted ? control->onEnd(m_currentPoint) : control->onCancel();
        redrawArea();
        stopAutoScroll();
        if (accepted) {
            // Sent after onEnd, so that receivers hear of the change once the control has ended
            // the resize. The answer is ignored, as it comes too late to cancel.
            result.code(QVENotifyCode::GeometryChanged);
            notify(result, true);
        }
    }
    // A receiver may have installed another tool by now, whose gesture must not be ended here.
    if (isCurrent())
        endGesture();
}

bool QVEResizeTool::onCancel() {
    const Ref<QVEResizeTool> keepAlive = this;
    // Without a control no resize is under way: the tool only goes back to its parent, if it has
    // one, and reports that it cancelled nothing.
    if (!m_pControl) {
        if (parentTool())
            returnToParent();
        return false;
    }
    const Ref<QVEResizeControl> control = m_pControl;
    cancelAutoScroll();
    clearFeedback();
    control->onCancel();
    redrawArea();
    // Dropped only after redrawArea, which reads the control's areas. A release that is waiting
    // for its receivers sees the change and stops.
    m_pControl = nullptr;
    endGesture();
    return true;
}

void QVEResizeTool::redrawArea() {
    // Joins the present area, the one saved on install and the one at the start, since the object
    // may have shrunk or moved away from any of them.
    QVRect area = isInGraph() ? controlArea(false) : kUnmeasuredArea;
    area.unite(m_feedbackArea);
    area.unite(isInGraph() ? controlArea(true) : kUnmeasuredArea);
    if (const Ref<QVEGraphManager> manager = graphManager())
        manager->invalidateRect(area.inflated(kHandleMargin));
}

} // namespace qv
