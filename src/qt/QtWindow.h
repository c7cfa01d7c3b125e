#pragma once

#include "platform/CWnd.h"

#include <QObject>

#include <functional>
#include <map>

class QAbstractScrollArea;

namespace qv {

/// A scroll area as a window: its viewport is the client area.
class QtWindow final : public CWnd, private QObject {
public:
    /// The area must outlive the window.
    explicit QtWindow(QAbstractScrollArea& area) : m_area(area) {}

    std::function<void(UINT id)> onTimer;
    std::function<void(UINT message, std::intptr_t wParam, std::intptr_t lParam)> onMessage;
    /// Runs the host's drawing of a part of the client area.
    void paint(const RECT& rect, const std::function<void()>& draw);
    bool hasTimer(UINT id) const { return m_timers.contains(id); }

    bool exists() const override { return true; }
    RECT clientRect() const override;
    POINT screenOrigin() const override;

    void invalidateRect(const RECT& rect) override;
    void updateWindow() override;

    bool hasScrollBar(ScrollBar bar) const override;
    void showScrollBar(ScrollBar bar, bool show) override;
    ScrollInfo scrollInfo(ScrollBar bar) const override;
    void scrollInfo(ScrollBar bar, const ScrollInfo& info) override;

    bool hasFocus() const override;
    void setFocus() override;
    /// Qt itself keeps the mouse with a widget while a button is down, so the capture is only recorded.
    bool hasCapture() const override { return m_hasCapture; }
    void setCapture() override { m_hasCapture = true; }
    void releaseCapture() override { m_hasCapture = false; }

    void setTimer(UINT id, UINT milliseconds) override;
    void killTimer(UINT id) override;
    void postMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) override;
    std::unique_ptr<Popup> showPopup(const CBitmap& picture, POINT corner, COLORREF transparent) override;
    std::unique_ptr<EditControl> createEditControl(const RECT& rect, const EditControlStyle& style,
                                                   EditControlClient& client) override;

private:
    void timerEvent(QTimerEvent* event) override;

    QAbstractScrollArea& m_area;
    RECT m_invalidRect;
    bool m_isPainting = false;
    bool m_hasCapture = false;
    std::map<UINT, int> m_timers; ///< From the editor's ids to Qt's.
};

} // namespace qv
