/*
 * Acts as the program around a graph display. The window's events are wired to the display, and
 * user actions become pointer moves, key states and messages. An action updates the desktop first
 * and then sends its event, because the receivers can ask the desktop for the pointer and the
 * keys. Mouse messages go to the display through `send`, while keys go straight to the tools.
 */
#include "support/ScriptedHost.h"

#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "support/Canvas.h"

namespace qv {

ScriptedHost::ScriptedHost(ScriptedDesktop& scriptedDesktop, QVEGraphManager& manager, SIZE size)
    : desktop(scriptedDesktop), window(desktop, size), display(makeRef<QVEGraphDisplay>(&window)) {
    window.onPaint = [this](CDC& dc, const RECT& rect) { display->onDraw(dc, rect); };
    window.onSize = [this](SIZE client) { display->onSize(0, client.cx, client.cy); };
    window.onFocusChanged = [this](bool hasFocus) { hasFocus ? display->onSetFocus() : display->onKillFocus(); };
    window.onCaptureChanged = [this](CWnd* newOwner) { display->onCaptureChanged(newOwner); };
    window.onTimer = [this](UINT id) {
        display->onTimer(id);
        tools().onTimer({display, id});
    };
    // The window reports only later changes of size, so the first one is passed on by hand.
    display->onSize(0, size.cx, size.cy);
    manager.attachReceiver(display);
    display->zoomLevel(1);
    display->centerOn(0, 0);
    // The handlers are set by now, so the display hears that it has the focus.
    window.setFocus();
    picture();
}

ScriptedHost::~ScriptedHost() {
    // Taken off before the display lets go of the window, so that focus or capture changes no
    // longer reach the display.
    window.onPaint = nullptr;
    window.onFocusChanged = nullptr;
    window.onCaptureChanged = nullptr;
    if (display) {
        display->eventSink(nullptr);
        display->releaseHostWindow();
    }
}

void ScriptedHost::moveTo(POINT point) {
    window.pointAt(point);
    send(WM_MOUSEMOVE, QVEMouseEventType::MouseMove);
}

/// A press takes the focus, as a click into a widget does.
void ScriptedHost::press(UINT button) {
    // The focus moves before the button goes down, so an open edit control hears of its loss ahead
    // of the press.
    window.setFocus();
    desktop.press(button);
    if (button == VK_LBUTTON)
        send(WM_LBUTTONDOWN, QVEMouseEventType::LButtonDown);
    else if (button == VK_RBUTTON)
        send(WM_RBUTTONDOWN, QVEMouseEventType::RButtonDown);
    else
        send(WM_MBUTTONDOWN, QVEMouseEventType::MButtonDown);
}

void ScriptedHost::release(UINT button) {
    desktop.release(button);
    if (button == VK_LBUTTON)
        send(WM_LBUTTONUP, QVEMouseEventType::LButtonUp);
    else if (button == VK_RBUTTON)
        send(WM_RBUTTONUP, QVEMouseEventType::RButtonUp);
    else
        send(WM_MBUTTONUP, QVEMouseEventType::MButtonUp);
}

void ScriptedHost::pressAt(QVPoint point, UINT button) {
    moveTo(point);
    press(button);
}

void ScriptedHost::click(QVPoint point, UINT button) {
    pressAt(point, button);
    release(button);
}

void ScriptedHost::doubleClick(QVPoint point) {
    click(point);
    // Windows reports the second press as a double click in place of a button down, so `press` is
    // not used here. The display gets down, up, double click, up.
    desktop.press(VK_LBUTTON);
    send(WM_LBUTTONDBLCLK, QVEMouseEventType::LButtonDblClk);
    release();
}

void ScriptedHost::drag(QVPoint from, QVPoint to) {
    pressAt(from);
    // Worked out before the pointer moves: if the view scrolled during the drag, the same graph
    // point would lie on another pixel.
    const POINT end = display->transform().devicePoint(to);
    // A stop halfway makes the drag two moves: from (0, 0) to (100, 40) it passes (50, 20).
    moveTo(QVRect::spanning(from, to).center());
    moveTo(end);
    release();
}

// The answer is that of the key press alone; the release is sent whether or not the press was
// taken. The key already counts as up by then.
bool ScriptedHost::typeKey(UINT key) {
    desktop.press(key);
    const bool taken = tools().onKeyDown({display, key});
    desktop.release(key);
    tools().onKeyUp({display, key});
    return taken;
}

/// A paint that grows the scroll ranges asks for another.
const CBitmap& ScriptedHost::picture() {
    window.updateWindow();
    window.updateWindow();
    return window.screen;
}

COLORREF ScriptedHost::colorAt(QVPoint point) {
    // Painted before the point is converted, because a paint can change the scroll ranges and with
    // them the transform.
    const CBitmap& screen = picture();
    const POINT pixel = display->transform().devicePoint(point);
    return screen.colorAt(pixel.x, pixel.y);
}

// Compares the picture built from partial repaints with a full repaint. A difference marks pixels
// that changed without being invalidated.
RECT ScriptedHost::stalePixels() {
    // Each paint first grows the scroll ranges over the graph. A growth that moves the picture, even by a fraction of
    // a pixel, redraws all of it, so it is done before the picture is taken.
    display->updateScrollRanges(false);
    // A copy, because the next `picture` call paints into the same bitmap.
    const CBitmap shown = picture();
    display->invalidateAll();
    return difference(shown, picture());
}

// The plain mouse event follows only if the display did not take the message itself.
void ScriptedHost::send(UINT message, QVEMouseEventType type) {
    if (!display->onMouseEvent(message, mouseButtonState(), display->cursorPosition()))
        display->sendMouseEvent(type);
}

} // namespace qv
