// The host window's mouse, cursor, size, focus and timer messages.

#include "display/QVEGraphDisplay.h"

#include "display/QVEBuffer.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "display/tooltips/QVEDisplayToolTips.h"
#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "platform/Desktop.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

namespace qv {
namespace {

bool isPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN || message == WM_RBUTTONDOWN;
}

bool isDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_MBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
}

// The button bits come from the flags of the message, so they tell which buttons are down, not
// which one caused the event: a move with the left button and Ctrl held gives button Left and
// shift Control. Alt has no bit in the mouse flags and is asked from the keyboard instead.
QVEHostMouseEvent hostMouseEvent(QVEObject* object, UINT keyFlags, QVPoint point) {
    using Event = QVEHostMouseEvent;
    const auto when = [](bool condition, LONG bit) { return condition ? bit : 0; };
    return {.object = object,
            .button = when(keyFlags & MK_LBUTTON, Event::Left) | when(keyFlags & MK_RBUTTON, Event::Right) |
                      when(keyFlags & MK_MBUTTON, Event::Middle),
            .shift = when(keyFlags & MK_SHIFT, Event::Shift) | when(keyFlags & MK_CONTROL, Event::Control) |
                     when(Desktop::current().isKeyDown(VK_MENU), Event::Alt),
            .point = point};
}

// A graph without a manager counts as busy only while its state is Deferred.
bool isBusy(const QVEGraph& graph) {
    return graph.state() == QVGraphState::Deferred || (graph.graphManager() && graph.graphManager()->isBusy());
}

} // namespace

bool QVEGraphDisplay::onMouseEvent(UINT message, UINT keyFlags, POINT point) {
    // Firing the event at the end runs host code, which may release the display, so this reference
    // holds it until the method returns.
    const Ref<QVEGraphDisplay> keepAlive = this;
    const QVPoint world = transform().transformPointLong(point);
    // A press makes the innermost graph under the cursor the active one, or none if the search
    // leaves the pointer null. Double-click messages are left out, as the first press of the pair
    // has already done this.
    if (m_pGraph && isPress(message)) {
        QVEGraph* innermost = nullptr;
        deepObjectAt(world, innermost);
        m_pActiveGraph = innermost;
    }
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        stopBlinking();
    // The notify window gets the position in the main graph's own coordinates, while the host
    // event below carries world coordinates.
    if (m_pGraph && message == WM_MOUSEMOVE) {
        const QVPoint local = m_pGraph->mapPoint(world);
        postToNotifyWindow(QVEDisplayMessage::MousePosition, local.x, local.y);
    }
    if (!isDoubleClick(message) && m_pToolTips->isEnabled()) {
        m_pToolTips->onMouseMessage(message);
        // A tool that turns off hit testing on moves spares the search for the object here as well
        // as in tellHostOfMouse().
        if (message == WM_MOUSEMOVE && !toolDisablesHitTest())
            m_pToolTips->pointAt(point, objectOrGraphAt(world));
    }
    return tellHostOfMouse(message, keyFlags, world);
}

// Takes the cursor position and buttons as they are at the call, not from a message.
// preparedGraph() runs for its effect alone, before the tool manager gets the event.
void QVEGraphDisplay::sendMouseEvent(QVEMouseEventType type) {
    const Ref<QVEGraphDisplay> keepAlive = this;
    preparedGraph();
    if (m_pToolManager)
        m_pToolManager->onMouseEvent({this, cursorPosition(), mouseButtonState(), type});
}

// True tells the caller that the cursor is set. The busy test comes first, so the wait cursor wins
// over the tool's cursor, even over the scroll bars. Otherwise the tool is asked only inside the
// client area of the host window itself, not over a child window.
bool QVEGraphDisplay::onSetCursor(const QVESetCursorEvent& event) {
    if (m_pGraph && isBusy(*preparedGraph())) {
        Desktop::current().cursor(SystemCursor::Wait);
        return true;
    }
    const bool isOverClient = event.window == m_pHostWindow && hostWindow().clientRect().contains(cursorPosition());
    return isOverClient && m_pToolManager && m_pToolManager->onSetCursor(event);
}

void QVEGraphDisplay::onSize(UINT type, int cx, int cy) {
    // A minimized window reports a size of 0; returning here keeps the last buffer size and
    // transform for when it is restored.
    if (cx <= 0 || cy <= 0)
        return;
    const Ref<QVEGraphDisplay> keepAlive = this;
    doubleBuffer().resize({cx, cy});
    // The clean copy under a tool's feedback follows the window, so that what the window gains is drawn under the
    // feedback at the next paint, also where the application keeps its scroll.
    if (m_pFeedbackBuffer) {
        m_pFeedbackBuffer->resize({cx, cy});
        m_pFeedbackBuffer->invalidateAll();
    }
    // Follows the resizing of the buffers, because the range change it makes can scroll or
    // invalidate the double buffer.
    m_pTransformer->resize({cx, cy});
    invalidateAll();
    applyAutoFit();
    // Comes last, so that the tool manager sees the final page and transform, after any automatic
    // fit.
    if (m_pToolManager)
        m_pToolManager->onSize(type, cx, cy);
}

// A tool manager can serve several displays, so the one that gets the focus claims it. The zoom
// goes out as a whole percentage: 1.5 is sent as 150.
void QVEGraphDisplay::onSetFocus(CWnd*) {
    constexpr double percent = 100;
    if (m_pToolManager)
        m_pToolManager->pGraphDisplay(this);
    postToNotifyWindow(QVEDisplayMessage::ZoomChanged, truncateToLong(zoomLevel() * percent), 0);
}

void QVEGraphDisplay::onKillFocus(CWnd*) {
    const Ref<QVEGraphDisplay> keepAlive = this;
    // Host code that runs during an event may move the focus, for instance by opening a dialog;
    // the tools then stay with this display.
    if (!firingEvent())
        leaveToolManager();
}

void QVEGraphDisplay::onTimer(UINT id) {
    if (id == BlinkTimer)
        onBlinkTimer();
    else
        m_pToolTips->onTimer(id);
}

// Without a new owner the capture was simply let go, so a shown hover tip takes it back to keep
// getting mouse messages from outside the window. A window that took the capture keeps it.
void QVEGraphDisplay::onCaptureChanged(const CWnd* newOwner) {
    if (m_pToolTips->isHoverShown() && !newOwner)
        hostWindow().setCapture();
}

POINT QVEGraphDisplay::cursorPosition() const {
    return qv::cursorPosition(hostWindow());
}

QVPoint QVEGraphDisplay::worldCursorPosition() const {
    return transform().transformPointLong(cursorPosition());
}

// Falls back to the graph around the point when no object is hit; the result is null when there is
// neither.
QVEObject* QVEGraphDisplay::objectOrGraphAt(QVPoint point) {
    QVEGraph* innermost = nullptr;
    QVEObject* const object = deepObjectAt(point, innermost);
    return object ? object : innermost;
}

bool QVEGraphDisplay::toolDisablesHitTest() const {
    return m_pToolManager && m_pToolManager->pCurrentTool()->disableHitTestOnMouseMove();
}

// Moves have their own switch and also obey the tool; every other message, releases and
// double-clicks included, goes by the click switch. The listener test precedes the search, so no
// hit test is spent on a host that does not listen.
bool QVEGraphDisplay::tellHostOfMouse(UINT message, UINT keyFlags, QVPoint point) {
    const bool isDisabled =
        message == WM_MOUSEMOVE ? m_disableMouseMoveEvents || toolDisablesHitTest() : m_disableMouseClickEvents;
    if (isDisabled || !isHostListening())
        return false;
    // Holds the object while the host handles the event, since the handler may delete it from the
    // graph.
    const Ref<QVEObject> object = objectOrGraphAt(point);
    return object && fireMouseEvent(message, hostMouseEvent(object, keyFlags, point));
}

} // namespace qv
