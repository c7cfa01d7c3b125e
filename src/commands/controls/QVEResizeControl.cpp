/*
 * Wraps the base resize so that the object shows as feedback while its size is dragged and a
 * node's view can correct each size. Dragging and ending both pass the point through
 * constrainPoint before the base class sees it, so the base works from the corrected point.
 * Ending, cancelling and destruction each take the resizing mark off.
 */
#include "commands/controls/QVEResizeControl.h"

#include "model/objects/EditorObjects.h"
#include "platform/Desktop.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

/// The tracker's cursor for dragging a handle.
SystemCursor cursorOf(QVEResizeHandle handle) {
    const QVPoint sides = handleSides(handle);
    if (sides.x == 0)
        return SystemCursor::TrackNS;
    if (sides.y == 0)
        return SystemCursor::TrackWE;
    // Opposite corners have both signs flipped, so they share a cursor: (1, 1) and (-1, -1) give
    // NESW, (1, -1) and (-1, 1) give NWSE.
    return sides.x == sides.y ? SystemCursor::TrackNESW : SystemCursor::TrackNWSE;
}

} // namespace

QVEResizeControl::~QVEResizeControl() {
    if (isStarted())
        m_carried.visible(true);
    markResizing(false);
}

QVENodeView* QVEResizeControl::nodeView() const {
    const QVENode* const editorNode = editorPart(node());
    return editorNode && editorNode->view() ? editorNode->nodeView() : nullptr;
}

bool QVEResizeControl::onStart(QVPoint point, QVEResizeHandle handle, bool keepAspectRatio) {
    const bool started = QVResizeControl::onStart(point, handle, keepAspectRatio);
    markResizing(true);
    if (started) {
        // The edges change shape, and the labels that sit along them move with them.
        m_carried.collect(moveControl());
        m_carried.visible(false);
    }
    return started;
}

bool QVEResizeControl::onDrag(QVPoint point) {
    // constrainPoint changes `point` in place, and the base call below relies on the corrected
    // value.
    if (isStarted())
        Desktop::current().cursor(cursorOf(constrainPoint(point)));
    const bool stepped = QVResizeControl::onDrag(point);
    if (stepped)
        tellView();
    return stepped;
}

bool QVEResizeControl::onEnd(QVPoint point) {
    // Has to precede the base call, as constrainPoint leaves the point alone when no resize is
    // started.
    constrainPoint(point);
    m_carried.visible(true);
    markResizing(false);
    const bool applied = QVResizeControl::onEnd(point);
    if (applied)
        tellView();
    return applied;
}

bool QVEResizeControl::onCancel() {
    markResizing(false);
    if (!QVResizeControl::onCancel())
        return false;
    if (QVENodeView* const view = nodeView()) {
        // The view hears of the size that the node has kept; it has no say in it.
        view->adjustSize(node()->size());
        tellView();
    }
    m_carried.visible(true);
    return true;
}

QVEResizeHandle QVEResizeControl::constrainPoint(QVPoint& point) const {
    if (!isStarted())
        return handle();
    const Proposal proposal = proposalAt(point);
    if (const QVENodeView* const view = nodeView()) {
        const QVTuple accepted = view->adjustSize(proposal.size);
        // Moves the point by the correction, on the dragged side. With sides.x at -1, a proposed
        // width of 100 and an accepted 110, x goes down by 10; a side of 0 leaves that axis alone.
        point.x = saturatedSum(point.x, proposal.sides.x * (accepted.width - proposal.size.width));
        point.y = saturatedSum(point.y, proposal.sides.y * (accepted.height - proposal.size.height));
    }
    return handleOfSides(proposal.sides);
}

void QVEResizeControl::markResizing(bool on) const {
    if (QVENode* const editorNode = editorPart(node()))
        editorNode->suppressHidden(on);
    else if (QVELabel* const editorLabel = editorPart(label()))
        editorLabel->suppressHidden(on);
}

void QVEResizeControl::tellView() const {
    if (QVENodeView* const view = nodeView())
        view->sizeChanged(QVESizeChange::ByResizeControl);
}

} // namespace qv
