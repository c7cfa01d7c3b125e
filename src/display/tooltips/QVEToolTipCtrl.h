#pragma once

#include "platform/CWnd.h"
#include "platform/String.h"

namespace qv {

/// The standing tooltip of a window. While it is active, its text shows once the pointer has rested, and goes at a
/// click, when the pointer leaves the window, or after a few seconds.
class QVEToolTipCtrl {
public:
    /// It starts inactive, and runs a timer of the window whose ticks must reach `onTimer`.
    QVEToolTipCtrl(CWnd& window, UINT timerId) : m_window(window), m_timerId(timerId) {}
    QVEToolTipCtrl(const QVEToolTipCtrl&) = delete;
    QVEToolTipCtrl& operator=(const QVEToolTipCtrl&) = delete;
    ~QVEToolTipCtrl() { hide(); }

    const String& text() const { return m_text; }
    void text(StringView text);
    bool isActive() const { return m_active; }
    void activate(bool active);
    /// Draws it with round corners and a stem.
    void balloon(bool on) { m_balloon = on; }

    bool isShown() const { return m_pPopup != nullptr; }
    /// Shows an active tooltip without the delay.
    void showNow();

    void relayEvent(UINT mouseMessage);
    void onTimer();

    /// The tip's rectangle, moved sideways if it covers the pointer.
    static RECT keptOffPointer(const RECT& tip, POINT pointer);

private:
    void hide();
    void startWaiting();

    CWnd& m_window;
    UINT m_timerId;
    String m_text;
    bool m_active = false;
    bool m_balloon = false;
    bool m_waiting = false;
    int m_ticksShown = 0;
    std::unique_ptr<Popup> m_pPopup;
};

} // namespace qv
