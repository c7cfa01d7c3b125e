/*
 * Turns mouse input on a node view into tools: a press on a handle starts resizing, a double click
 * on the name starts editing. In a set, the primary view is asked first and the view itself acts
 * only if the primary declines. The finished edit comes back through `commitInPlaceEdit`, which
 * renames the node by a command.
 */
#include "display/QVEInPlaceEditInfo.h"
#include "display/QVERectTracker.h"
#include "model/events/QVEInputEvents.h"
#include "model/objects/QVENode.h"
#include "tools/QVEResizeTool.h"
#include "tools/QVETextEditTool.h"
#include "views/NameText.h"
#include "views/QVENodeView.h"
#include "views/ViewSupport.h"

namespace qv {

bool QVENodeView::isCurrent() const {
    return m_pOwner && m_pOwner->nodeView() == this;
}

bool QVENodeView::offersHandles() const {
    return m_pOwner && m_pOwner->isSelected() && resizable();
}

void QVENodeView::setupTracker(QVERectTracker& tracker, QVEGraphDisplay* display) const {
    // Shrinking the bounds by one gives back the node's own box.
    tracker.init(m_pOwner ? deviceRectOn(display, bounds().inflated(-1)) : RECT{}, display,
                 resizable() ? QVEHandleMode::All : QVEHandleMode::None);
}

std::optional<QVEResizeHandle> QVENodeView::resizeHandleAt(POINT point, QVEGraphDisplay* display) const {
    if (!display || !offersHandles())
        return std::nullopt;
    QVERectTracker tracker;
    setupTracker(tracker, display);
    return tracker.handleAt(point);
}

bool QVENodeView::editsNameAt(const QVPoint& point) const {
    // A name rectangle without height sets no limit, so any point will do; otherwise the point
    // must lie within the rectangle less one unit.
    return isCurrent() && !disableInPlaceEditing() &&
           (m_nameRect.height() == 0 || m_nameRect.inflated(-1).contains(point));
}

bool QVENodeView::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    // The primary view has no primary of its own, so this goes one step and ends.
    if (m_pPrimary && m_pPrimary->onLButtonDown(event, tool))
        return true;
    if (!isCurrent())
        return false;
    if (const std::optional<QVEResizeHandle> handle = resizeHandleAt(event.point, event.display))
        tool = makeRef<QVEResizeTool>(m_pOwner, *handle, event.logicalPoint(), QVETool::isShiftKeyDown(event.keyFlags),
                                      kResizeToolMinimumSize);
    // Also true when the caller passed in a tool that was already set.
    return tool.get() != nullptr;
}

bool QVENodeView::onRButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    // Only the primary view is asked, so the primary itself answers false.
    return m_pPrimary && m_pPrimary->onRButtonDown(event, tool);
}

bool QVENodeView::onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    if (m_pPrimary && m_pPrimary->onLButtonDblClk(event, tool))
        return true;
    if (!editsNameAt(event.logicalPoint()))
        return false;
    tool = makeRef<QVETextEditTool>(m_pOwner, &event);
    return true;
}

bool QVENodeView::onSetCursor(const QVESetCursorEvent& event) {
    if (!offersHandles()) {
        Desktop::current().cursor(SystemCursor::TrackFourWay);
        return true;
    }
    QVERectTracker tracker;
    setupTracker(tracker, event.display);
    return tracker.SetCursor(event.window, event.hitTest);
}

void QVENodeView::inPlaceEditInfo(QVEGraphDisplay*, QVEInPlaceEditInfo& info) {
    if (!m_pOwner)
        return;
    // This is the place recorded by the last `drawName`, not a fresh layout.
    info.rect = m_nameRect;
    info.logFont = nameFontDescription(m_pNameFont);
    info.text = m_pOwner->name();
}

void QVENodeView::commitInPlaceEdit(StringView text, bool accepted) {
    // An edit that was not accepted leaves the name untouched.
    if (accepted && m_pOwner)
        renameByCommand(*m_pOwner, text);
}

} // namespace qv
