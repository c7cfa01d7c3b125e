#pragma once

#include "platform/EditControl.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>

namespace qv {

class CBitmap;

enum class ScrollBar { Horizontal = 0, Vertical = 1 };

/// The state of a scroll bar. The thumb is `page` long and starts at `position`.
struct ScrollInfo {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;

    /// As a bar keeps it: a range of at least one position, a page no longer than the range, and a thumb that does
    /// not run past the range's end.
    constexpr ScrollInfo normalized() const {
        const int last = std::max(minimum, maximum);
        const int length = saturate(std::int64_t{last} - minimum + 1);
        const int shown = std::clamp(page, 0, length);
        return {minimum, last, shown,
                std::clamp(position, minimum, saturate(std::int64_t{last} - std::max(shown - 1, 0)))};
    }

    bool operator==(const ScrollInfo&) const = default;
};

/// A picture that floats above all windows for as long as this object lives. It takes neither the focus nor the mouse.
class Popup {
public:
    virtual ~Popup() = default;
};

/// What the editor asks of a window. What happens to the window is forwarded to the editor by its host.
///
/// The operations marked as synchronous run the host's handlers before they return, and a handler may destroy the
/// window. Coordinates are client pixels unless said otherwise.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    /// False before the window is made and once it is closing.
    virtual bool exists() const = 0;

    /// Starts at (0, 0) and leaves out the scroll bars.
    virtual RECT clientRect() const = 0;
    /// Where the client area's top-left corner is on the screen.
    virtual POINT screenOrigin() const = 0;
    POINT clientToScreen(POINT point) const;
    RECT clientToScreen(const RECT& rect) const;
    POINT screenToClient(POINT point) const;

    /// Asks for a later paint of the rectangle.
    virtual void invalidateRect(const RECT& rect) = 0;
    void invalidate() { invalidateRect(clientRect()); }
    /// Paints what is invalid. Synchronous.
    virtual void updateWindow() = 0;

    virtual bool hasScrollBar(ScrollBar bar) const = 0;
    /// Changes the client size when the bar appears or goes. Synchronous.
    virtual void showScrollBar(ScrollBar bar, bool show) = 0;
    virtual ScrollInfo scrollInfo(ScrollBar bar) const = 0;
    /// The bar keeps the info `normalized`.
    virtual void scrollInfo(ScrollBar bar, const ScrollInfo& info) = 0;

    virtual bool hasFocus() const = 0;
    /// Synchronous.
    virtual void setFocus() = 0;

    /// While a window has the capture it gets every mouse message, wherever the pointer is.
    virtual bool hasCapture() const = 0;
    virtual void setCapture() = 0;
    virtual void releaseCapture() = 0;

    /// Starts a repeating timer, or restarts the one of that id.
    virtual void setTimer(UINT id, UINT milliseconds) = 0;
    virtual void killTimer(UINT id) = 0;

    /// Queues a message, which the window gets after the current handler has returned.
    virtual void postMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) = 0;

    /// Shows a picture with its top-left corner at a point of the screen, without the pixels of the transparent colour.
    /// Null when the window cannot.
    virtual std::unique_ptr<Popup> showPopup(const CBitmap& /*picture*/, POINT /*corner*/, COLORREF /*transparent*/) {
        return nullptr;
    }
    /// Makes an empty edit control as a child window, shown at a rectangle of the client area.
    /// Null when the window cannot. The client must outlive the control.
    virtual std::unique_ptr<EditControl> createEditControl(const RECT& /*rect*/, const EditControlStyle& /*style*/,
                                                           EditControlClient& /*client*/) {
        return nullptr;
    }
};

} // namespace qv
