#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Desktop, WaitCursorPutsThePreviousCursorBack) {
    ScriptedDesktop desktop;
    Desktop::current().cursor(SystemCursor::SizeAll);
    { const WaitCursor wait; }
    EXPECT_EQ(desktop.cursorsShown,
              (std::vector<Cursor>{SystemCursor::SizeAll, SystemCursor::Wait, SystemCursor::SizeAll}));
}

TEST(Desktop, TimersFireInOrderUntilTheirWindowIsDestroyedInAHandler) {
    ScriptedDesktop desktop;
    auto pWindow = std::make_unique<ScriptedWindow>(desktop);
    std::vector<UINT> ticks;
    pWindow->onTimer = [&](UINT id) {
        ticks.push_back(id);
        if (id == 2)
            pWindow.reset();
    };
    pWindow->setTimer(1, 100);
    pWindow->setTimer(2, 250);
    desktop.advance(1000);
    EXPECT_EQ(ticks, (std::vector<UINT>{1, 1, 2}));
}

} // namespace
} // namespace qv
