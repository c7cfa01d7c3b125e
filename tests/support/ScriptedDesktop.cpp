/*
 * Plays the window system for tests: time, focus, capture and painting move only when called for,
 * and handlers run within that call. The desktop holds the timers, the focus and the capture by
 * raw window pointer, and a closing window takes itself out of them. Invalid areas gather in one
 * rectangle per window until `updateWindow` paints them. Because a handler may change this state
 * or destroy its window, the records are updated before it is told.
 */
#include "support/ScriptedDesktop.h"

#include "platform/RasterDC.h"
#include "support/ScriptedEditControl.h"

#include <algorithm>

namespace qv {

std::unique_ptr<Printer> ScriptedDesktop::choosePrinter(PRINTDLG& pages) {
    // Recorded before the answer is filled in, so a cancelled dialog is listed too.
    printDialogs.push_back(pages);
    if (cancelsPrintDialog || !makePrinter)
        return nullptr;
    if (chosenPages) {
        pages.pageNumbers = true;
        std::tie(pages.nFromPage, pages.nToPage) = *chosenPages;
    }
    return makePrinter();
}

namespace {

/// Takes the handler by value, because it may destroy the window that holds it.
template <class Handler, class... Arguments>
void tell(Handler handler, Arguments&&... arguments) {
    if (handler)
        handler(std::forward<Arguments>(arguments)...);
}

} // namespace

void ScriptedDesktop::pointerPosition(POINT position) {
    // Right and bottom are exclusive: an area from 10 to 20 lets x reach 19. An empty area would
    // hand `std::clamp` a lower bound above the upper one, so it confines nothing.
    if (confinement && !confinement->isEmpty()) {
        position = {std::clamp(position.x, confinement->left, confinement->right - 1),
                    std::clamp(position.y, confinement->top, confinement->bottom - 1)};
    }
    Desktop::pointerPosition(position);
}

void ScriptedDesktop::advance(UINT milliseconds) {
    const std::uint64_t end = m_now + milliseconds;
    while (true) {
        // Searched anew for each firing, because a handler may set or kill timers. A timer of 100
        // set at time 0 fires at 100 and 200 during `advance(250)` and is then due at 300.
        const auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                           [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        if (next == m_timers.end() || next->second.due > end)
            break;
        m_now = next->second.due;
        // The next due time is set and the key copied before the handler runs, since the handler
        // may erase this entry.
        next->second.due += next->second.interval;
        const auto [pWindow, id] = next->first;
        tell(pWindow->onTimer, id);
    }
    m_now = end;
}

void ScriptedDesktop::moveFocus(ScriptedWindow* pWindow) {
    // The new owner is recorded first, so both handlers see the focus where it now is.
    ScriptedWindow* pLoser = std::exchange(m_pFocus, pWindow);
    if (pLoser == pWindow)
        return;
    if (pLoser)
        tell(pLoser->onFocusChanged, false);
    // The loser's handler may have moved the focus on or destroyed `pWindow`; closing clears
    // `m_pFocus`, so this check fails then.
    if (pWindow && m_pFocus == pWindow)
        tell(pWindow->onFocusChanged, true);
}

void ScriptedDesktop::moveCapture(ScriptedWindow* pWindow) {
    ScriptedWindow* pLoser = std::exchange(m_pCapture, pWindow);
    // Only the loser is told; it gets null when the capture is released rather than taken over.
    if (pLoser && pLoser != pWindow)
        tell(pLoser->onCaptureChanged, pWindow);
}

ScriptedWindow::ScriptedWindow(ScriptedDesktop& desktop, SIZE size, POINT origin)
    : screen(size.cx, size.cy), m_desktop(desktop), m_size(size), m_origin(origin) {}

ScriptedWindow::~ScriptedWindow() {
    close();
}

// Focus and capture end here without a word to the handlers. A second call, as from the
// destructor, does no harm to the desktop's records.
void ScriptedWindow::close() {
    m_exists = false;
    std::erase_if(m_desktop.m_timers, [this](const auto& timer) { return timer.first.first == this; });
    if (m_desktop.m_pFocus == this)
        m_desktop.m_pFocus = nullptr;
    if (m_desktop.m_pCapture == this)
        m_desktop.m_pCapture = nullptr;
}

RECT ScriptedWindow::clientRect() const {
    // A shown vertical bar 17 thick leaves 383 of a width of 400.
    const auto room = [this](ScrollBar bar) { return hasScrollBar(bar) ? m_desktop.scrollBarThickness(bar) : 0; };
    return {0, 0, std::max(0, m_size.cx - room(ScrollBar::Vertical)),
            std::max(0, m_size.cy - room(ScrollBar::Horizontal))};
}

void ScriptedWindow::invalidateRect(const RECT& rect) {
    m_invalidRect = m_invalidRect.united(rect.intersected(clientRect()));
}

void ScriptedWindow::updateWindow() {
    // Emptied before painting, so whatever the handler invalidates waits for the next call.
    const RECT area = std::exchange(m_invalidRect, {});
    if (area.isEmpty() || !m_exists)
        return;
    // A handler may resize or destroy the window, so it draws into a bitmap of its own.
    CBitmap painted = RasterDC(screen).readPixels(area);
    RasterDC dc(painted, area.topLeft());
    // `m_pAlive` dies with the window object, so the expired pointer tells that `screen` is gone
    // too.
    const std::weak_ptr<void> pAlive = m_pAlive;
    tell(onPaint, dc, area);
    if (!pAlive.expired())
        RasterDC(screen).blit(painted, painted.rect(), area.topLeft());
}

void ScriptedWindow::showScrollBar(ScrollBar bar, bool show) {
    if (std::exchange(m_hasBar[index(bar)], show) != show)
        clientSizeChanged();
}

std::unique_ptr<Popup> ScriptedWindow::showPopup(const CBitmap& picture, POINT corner, COLORREF) {
    struct Holder : Popup {
        std::shared_ptr<ShownPopup> shown;
    };
    auto holder = std::make_unique<Holder>();
    holder->shown = std::make_shared<ShownPopup>(ShownPopup{picture, RECT::at(corner, picture.rect().size())});
    // The window keeps only a weak pointer, so `popup` expires once the caller drops the holder.
    popup = holder->shown;
    return holder;
}

std::unique_ptr<EditControl> ScriptedWindow::createEditControl(const RECT& rect, const EditControlStyle& style,
                                                               EditControlClient& client) {
    if (refusesEditControls || !m_exists)
        return nullptr;
    return std::make_unique<ScriptedEditControl>(*this, m_desktop, rect, style, client);
}

void ScriptedWindow::type(StringView characters) {
    for (const char16_t character : characters) {
        if (!m_pEditControl)
            return;
        m_pEditControl->typeCharacter(character);
    }
}

void ScriptedWindow::resize(SIZE size) {
    m_size = size;
    clientSizeChanged();
}

// The handler comes last, when the bitmap and the invalid area already fit the new size.
void ScriptedWindow::clientSizeChanged() {
    const RECT client = clientRect();
    screen = RasterDC(screen).readPixels(client);
    m_invalidRect = client;
    tell(onSize, client.size());
}

void ScriptedWindow::releaseCapture() {
    if (hasCapture())
        m_desktop.moveCapture(nullptr);
}

void ScriptedWindow::setTimer(UINT id, UINT milliseconds) {
    // An interval of 0 would stay due at the same moment and keep `advance` from ending. Setting a
    // timer again restarts its wait.
    const UINT interval = std::max(milliseconds, 1U);
    if (m_exists)
        m_desktop.m_timers[{this, id}] = {interval, m_desktop.m_now + interval};
}

void ScriptedWindow::postMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam) {
    postedMessages.push_back({message, wParam, lParam});
}

} // namespace qv
