/*
 * Handles the mouse and in-place editing for a label. A press on a resize handle starts a resize
 * tool and a double click a text edit tool; an edited text arrives in commitInPlaceEdit. Presses
 * and the cursor share resizeHandleAt, which finds handles just on a selected, resizable label,
 * while setupTracker decides which handles are shown.
 */
#include "display/QVEInPlaceEditInfo.h"
#include "display/QVERectTracker.h"
#include "model/Utilities.h"
#include "model/events/QVEInputEvents.h"
#include "model/objects/QVELabel.h"
#include "toolkit/graph/QVLabel.h"
#include "tools/QVEResizeTool.h"
#include "tools/QVETextEditTool.h"
#include "views/NameText.h"
#include "views/QVELabelView.h"
#include "views/ViewSupport.h"

namespace qv {

namespace {

// The handles shown are those that the text leaves free: TightWidth takes the width from the text,
// so it shows top and bottom.
QVEHandleMode handlesOf(QVCOM::QVNameFitModeEnum mode) {
    switch (mode) {
    case QVCOM::QVNameFitModeEnum::NoFit: return QVEHandleMode::All;
    case QVCOM::QVNameFitModeEnum::TightWidth: return QVEHandleMode::TopAndBottom;
    case QVCOM::QVNameFitModeEnum::TightHeight: return QVEHandleMode::LeftAndRight;
    case QVCOM::QVNameFitModeEnum::PreserveAspectRatio: return QVEHandleMode::Corners;
    default: return QVEHandleMode::None;
    }
}

} // namespace

bool QVELabelView::offersHandles() const {
    return m_pOwner && m_pOwner->isSelected() && resizable();
}

void QVELabelView::setupTracker(QVERectTracker& tracker, QVEGraphDisplay* display) const {
    tracker.init(m_pOwner ? deviceRectOn(display, ownerLabel()->textRect()) : RECT{}, display, handlesOf(m_fitMode));
}

// Passes no handle mode, unlike setupTracker, and needs an owner, which the callers make sure of
// through offersHandles.
QVERectTracker QVELabelView::inputTracker(QVEGraphDisplay* display) const {
    return {deviceRectOn(display, ownerLabel()->textRect()), display};
}

std::optional<QVEResizeHandle> QVELabelView::resizeHandleAt(POINT point, QVEGraphDisplay* display) const {
    return display && offersHandles() ? inputTracker(display).handleAt(point) : std::nullopt;
}

/// All eight handles resize, whichever the fit mode shows.
bool QVELabelView::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    if (const std::optional<QVEResizeHandle> handle = resizeHandleAt(event.point, event.display)) {
        const bool keepAspectRatio =
            QVETool::isShiftKeyDown(event.keyFlags) || m_fitMode == QVCOM::QVNameFitModeEnum::PreserveAspectRatio;
        tool = makeRef<QVEResizeTool>(m_pOwner, *handle, event.logicalPoint(), keepAspectRatio, kResizeToolMinimumSize);
    }
    // Also true when no handle was hit but the caller came with a tool already set.
    return tool.get() != nullptr;
}

bool QVELabelView::onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    if (!m_pOwner || disableInPlaceEditing())
        return false;
    tool = makeRef<QVETextEditTool>(m_pOwner, &event);
    return true;
}

bool QVELabelView::onSetCursor(const QVESetCursorEvent& event) {
    // A label without handles shows the move cursor all over. On one with handles, a point off
    // them returns false and sets no cursor here.
    if (!offersHandles()) {
        Desktop::current().cursor(SystemCursor::TrackFourWay);
        return true;
    }
    return event.window && resizeHandleAt(cursorPosition(*event.window), event.display) &&
           inputTracker(event.display).SetCursor(event.window, event.hitTest);
}

void QVELabelView::inPlaceEditInfo(QVEGraphDisplay*, QVEInPlaceEditInfo& info) {
    // Without an owner, info stays as the caller filled it.
    if (!m_pOwner)
        return;
    info.rect = ownerLabel()->textRect();
    info.logFont = nameFontDescription(m_pNameFont);
    info.text = ownerLabel()->name();
}

void QVELabelView::commitInPlaceEdit(StringView text, bool accepted) {
    // A text that was not accepted is dropped; an accepted one goes through renameByCommand
    // instead of being set on the label here.
    if (accepted && m_pOwner)
        renameByCommand(*m_pOwner, text);
}

} // namespace qv
