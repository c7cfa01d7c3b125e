#pragma once

// The records that carry one piece of window input from a display to its tools, and on to objects and their views.
// They live on the sender's stack.

#include "platform/Types.h"
#include "toolkit/util/QVPoint.h"

#include <cstdint>

namespace qv {

class CWnd;
class QVEGraphDisplay;

enum class QVEMouseEventType {
    LButtonDown = 0,
    MButtonDown = 1,
    RButtonDown = 2,
    LButtonUp = 3,
    MButtonUp = 4,
    RButtonUp = 5,
    LButtonDblClk = 6,
    MButtonDblClk = 7,
    RButtonDblClk = 8,
    MouseMove = 9,
};

/// What the mouse and the wheel record share.
struct QVEPointerEvent {
    QVEGraphDisplay* display = nullptr;
    POINT point;       ///< In the client area of the display's window.
    UINT keyFlags = 0; ///< The MK_ flags of the buttons and keys that are down.

    /// The point in world coordinates, through the display's transform.
    QVPoint logicalPoint() const;
    double logicalX() const;
    double logicalY() const;
};

struct QVEMouseEvent : QVEPointerEvent {
    QVEMouseEvent(QVEGraphDisplay* display, POINT point, UINT keyFlags, QVEMouseEventType type)
        : QVEPointerEvent{display, point, keyFlags}, type(type) {}

    QVEMouseEventType type;
};

struct QVEMouseWheelEvent : QVEPointerEvent {
    /// Keeps the low 16 bits of `delta`.
    QVEMouseWheelEvent(QVEGraphDisplay* display, POINT point, UINT keyFlags, int delta)
        : QVEPointerEvent{display, point, keyFlags}, delta(static_cast<std::int16_t>(delta)) {}

    std::int16_t delta;
};

struct QVEKeyEvent {
    QVEGraphDisplay* display = nullptr;
    UINT keyCode = 0;
    UINT repeatCount = 1;
    UINT flags = 0;
};

struct QVESetCursorEvent {
    QVEGraphDisplay* display = nullptr;
    CWnd* window = nullptr; ///< The window under the pointer.
    UINT hitTest = 0;       ///< The part of that window: HTCLIENT for its client area.
    UINT message = 0;       ///< The mouse message that caused the request; 0 when the display asks by itself.
};

struct QVETimerEvent {
    QVEGraphDisplay* display = nullptr;
    UINT timerId = 0;
};

} // namespace qv
