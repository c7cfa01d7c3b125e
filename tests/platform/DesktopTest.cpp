/*
 * Drives the Desktop interface and its windows through a ScriptedDesktop, so that pointer, keys
 * and time change when a test says so. Every test builds the ScriptedDesktop first and its windows
 * after it, so the windows are destroyed before the desktop. Input goes in through the scripted
 * objects, the result is read back through Desktop::current() or the window, and handlers such as
 * onTimer and onPaint record what the window is told, in order.
 */
#include "support/Canvas.h"
#include "support/Printers.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;

TEST(Desktop, WaitCursorPutsThePreviousCursorBack) {
    ScriptedDesktop desktop;
    Desktop::current().cursor(SystemCursor::SizeAll);
    { const WaitCursor wait; }
    // The third entry comes from the end of the inner block: the destructor of WaitCursor shows
    // SizeAll again, which was set beforehand so that there is a cursor to go back to.
    EXPECT_EQ(desktop.cursorsShown,
              (std::vector<Cursor>{SystemCursor::SizeAll, SystemCursor::Wait, SystemCursor::SizeAll}));
}

TEST(Desktop, PointerAndKeysAreWhatTheScriptMadeThem) {
    ScriptedDesktop desktop;
    ScriptedWindow window(desktop, {400, 300}, {130, 70});
    // Takes client coordinates. The window stands at (130, 70), so (10, 20) in it is (140, 90) on
    // the screen.
    window.pointAt({10, 20});
    EXPECT_EQ(Desktop::current().pointerPosition(), (POINT{140, 90}));
    EXPECT_EQ(window.screenToClient(Desktop::current().pointerPosition()), (POINT{10, 20}));

    Desktop::current().confinePointer(window.clientToScreen(window.clientRect()));
    // Confinement clamps the pointer to the nearest pixel inside, and right and bottom are
    // exclusive: in a client area 400 by 300, (-50, 500) becomes (0, 299).
    window.pointAt({-50, 500});
    EXPECT_EQ(window.screenToClient(Desktop::current().pointerPosition()), (POINT{0, 299}));
    Desktop::current().confinePointer(std::nullopt);
    window.pointAt({-50, 500});
    EXPECT_EQ(window.screenToClient(Desktop::current().pointerPosition()), (POINT{-50, 500}));

    desktop.press(VK_LBUTTON);
    desktop.press(VK_MENU);
    desktop.release(VK_LBUTTON);
    EXPECT_FALSE(Desktop::current().isKeyDown(VK_LBUTTON));
    EXPECT_TRUE(Desktop::current().isKeyDown(VK_MENU));
}

TEST(Desktop, TimersFireInOrderUntilTheirWindowIsDestroyedInAHandler) {
    ScriptedDesktop desktop;
    auto pWindow = std::make_unique<ScriptedWindow>(desktop);
    std::vector<UINT> ticks;
    // The handler holds pWindow by reference and destroys the window whose onTimer is running, so
    // nothing may follow the reset.
    pWindow->onTimer = [&](UINT id) {
        ticks.push_back(id);
        if (id == 2)
            pWindow.reset();
    };
    pWindow->setTimer(1, 100);
    pWindow->setTimer(2, 250);
    // A single step has to deliver ticks by due time, not timer by timer: 1 at 100, 1 at 200, 2 at
    // 250. The window is then gone, so the tick due at 300 does not come.
    desktop.advance(1000);
    EXPECT_EQ(ticks, (std::vector<UINT>{1, 1, 2}));
}

TEST(Desktop, TimersRestartWhenSetAgainAndStopWhenKilled) {
    ScriptedDesktop desktop;
    ScriptedWindow window(desktop);
    ScriptedWindow other(desktop);
    int ticks = 0;
    window.onTimer = [&](UINT) { ++ticks; };
    window.setTimer(7, 100);
    // The same id on another window is another timer: killing 7 on the first window must leave
    // this one running.
    other.setTimer(7, 100);
    desktop.advance(60);
    // Setting the timer again at 60 moves its tick from 100 to 160. The next step ends at 159 with
    // no tick, and one more millisecond brings it.
    window.setTimer(7, 100);
    desktop.advance(99);
    EXPECT_EQ(ticks, 0);
    desktop.advance(1);
    EXPECT_EQ(ticks, 1);
    window.killTimer(7);
    desktop.advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(window.hasTimer(7));
    EXPECT_TRUE(other.hasTimer(7));
}

TEST(Desktop, FocusAndCaptureChangesAreToldAtOnce) {
    ScriptedDesktop desktop;
    ScriptedWindow a(desktop);
    ScriptedWindow b(desktop);
    std::vector<std::string> told;
    a.onFocusChanged = [&](bool has) { told.push_back(has ? "a gets the focus" : "a loses the focus"); };
    b.onFocusChanged = [&](bool has) { told.push_back(has ? "b gets the focus" : "b loses the focus"); };
    a.onCaptureChanged = [&](CWnd* pTaker) { told.push_back(pTaker == &b ? "a loses the mouse to b" : "?"); };
    // As a display does while its tooltip shows: it takes the mouse back whenever it is let go.
    b.onCaptureChanged = [&](CWnd* pTaker) {
        told.push_back(pTaker ? "?" : "b lets the mouse go");
        // Takes the capture from inside the notice that it was lost, so the release must be
        // complete before the handler runs, or it would undo this call.
        b.setCapture();
    };

    a.setFocus();
    b.setFocus();
    // Giving the focus to the window that has it tells nobody anything, so "b gets the focus"
    // appears once.
    b.setFocus();
    desktop.clearFocus();
    a.setCapture();
    b.setCapture();
    b.releaseCapture();
    EXPECT_EQ(told, (std::vector<std::string>{"a gets the focus", "a loses the focus", "b gets the focus",
                                              "b loses the focus", "a loses the mouse to b", "b lets the mouse go"}));
    EXPECT_FALSE(a.hasFocus() || b.hasFocus());
    EXPECT_TRUE(b.hasCapture());
}

TEST(Desktop, ScrollBarsTakeRoomFromTheClientAreaAtOnce) {
    ScriptedDesktop desktop;
    ScriptedWindow window(desktop, {400, 300});
    std::vector<SIZE> sizes;
    window.onSize = [&](SIZE size) { sizes.push_back(size); };
    window.showScrollBar(ScrollBar::Vertical, true);
    // Showing a bar that is already shown changes no size and reports none. Each bar takes 16
    // pixels: 400 - 16 = 384 across, then 300 - 16 = 284 down.
    window.showScrollBar(ScrollBar::Vertical, true);
    window.showScrollBar(ScrollBar::Horizontal, true);
    EXPECT_EQ(sizes, (std::vector<SIZE>{{384, 300}, {384, 284}}));
    EXPECT_EQ(window.invalidRect(), window.clientRect());

    // Read as lowest, highest, page and position. The last position is highest - page + 1, so 9000
    // is cut to 10000 - 2500 + 1 = 7501. A page is at most the whole range, 101 for 0 to 100, and
    // a highest below the lowest is raised to it.
    const std::pair<ScrollInfo, ScrollInfo> kept[] = {
        {{0, 10000, 2500, 3000}, {0, 10000, 2500, 3000}},
        {{0, 10000, 2500, 9000}, {0, 10000, 2500, 7501}},
        {{0, 100, 500, 50}, {0, 100, 101, 0}},
        {{10, 5, -3, -8}, {10, 10, 0, 10}},
    };
    for (const auto& [given, stored] : kept) {
        window.scrollInfo(ScrollBar::Horizontal, given);
        EXPECT_EQ(window.scrollInfo(ScrollBar::Horizontal), stored);
    }
}

TEST(Desktop, UpdatePaintsWhatIsInvalidOnceAndMayDestroyTheWindow) {
    ScriptedDesktop desktop;
    auto pWindow = std::make_unique<ScriptedWindow>(desktop, SIZE{400, 300});
    std::vector<RECT> painted;
    pWindow->onPaint = [&](CDC& dc, const RECT& area) {
        painted.push_back(area);
        EXPECT_EQ(dc.bounds(), area);
        dc.fillSolidRect(dc.bounds(), red);
    };
    pWindow->invalidateRect({10, 10, 20, 20});
    // Invalid areas are joined into one rectangle and cut to the client area, which gives {10, 10,
    // 400, 300}. The first update paints that, and the second finds nothing left to paint.
    pWindow->invalidateRect({390, 290, 500, 500});
    pWindow->updateWindow();
    pWindow->updateWindow();
    EXPECT_EQ(painted, (std::vector<RECT>{{10, 10, 400, 300}}));
    EXPECT_EQ(countPixels(pWindow->screen, red), 390 * 290);

    // The window goes away while updateWindow is still running on it, so that call must not use
    // the window once the handler returns.
    pWindow->onPaint = [&](CDC&, const RECT&) { pWindow.reset(); };
    pWindow->invalidate();
    pWindow->updateWindow();
    EXPECT_EQ(pWindow, nullptr);
}

} // namespace
} // namespace qv
