#pragma once

#include "platform/CWnd.h"

namespace qv {

/// A window that has a size and nothing else: nobody sees it and no message reaches it. A display on it can be
/// scrolled, zoomed, hit-tested and exported. Without a size it stands for a window that does not exist.
class OffscreenWindow final : public CWnd {
public:
    explicit OffscreenWindow(SIZE size = {}) : m_clientRect(RECT::at({}, size)) {}

    bool exists() const override { return !m_clientRect.isEmpty(); }
    RECT clientRect() const override { return m_clientRect; }
    POINT screenOrigin() const override { return {}; }

    void invalidateRect(const RECT&) override {}
    void updateWindow() override {}

    bool hasScrollBar(ScrollBar) const override { return false; }
    void showScrollBar(ScrollBar, bool) override {}
    ScrollInfo scrollInfo(ScrollBar) const override { return {}; }
    void scrollInfo(ScrollBar, const ScrollInfo&) override {}

    bool hasFocus() const override { return false; }
    void setFocus() override {}
    bool hasCapture() const override { return false; }
    void setCapture() override {}
    void releaseCapture() override {}

    void setTimer(UINT, UINT) override {}
    void killTimer(UINT) override {}
    void postMessage(UINT, std::intptr_t, std::intptr_t) override {}

private:
    RECT m_clientRect;
};

} // namespace qv
