/*
 * Moves a simulated pointer and clock over a hosted display and judges tooltips by whether the
 * host window still has a live popup. Some tests rest the pointer on a node until a tip appears;
 * others build a tip or balloon directly and compare its rectangle with the monitor and the
 * pointer. Moves and clock steps add up within a test, so their order matters.
 */
#include "display/DisplayFixture.h"
#include "display/tooltips/QVEToolTip.h"
#include "display/tooltips/QVEToolTipCtrl.h"
#include "display/tooltips/QVEToolTipData.h"
#include "support/Canvas.h"

namespace qv {
namespace {

QVEToolTipData serverFacts() {
    QVEToolTipData data;
    data.title = u"Server";
    data.addItem(u"Address", u"10.0.0.7");
    data.addItem(u"Load", u"low");
    return data;
}

struct ViewWithHoverContent : QVENodeView {
    using QVENodeView::QVENodeView;
    std::unique_ptr<QVEToolTipData> toolTipData() const override {
        return std::make_unique<QVEToolTipData>(serverFacts());
    }
};

struct ToolTips : DisplayFixture {
    // The popup is held weakly here, so looking at it never keeps a closed tip alive.
    bool isShown() const { return !host.window.popup.expired(); }
    bool showsAfterResting(QVPoint point) {
        host.moveTo(point);
        desktop.advance(500);
        return isShown();
    }
};

TEST_F(ToolTips, ATextShowsWhileThePointerRestsOnItsObject) {
    left.toolTipText(u"Two\r\nlines");
    preferences.comicStyleToolTips(true);
    ASSERT_TRUE(showsAfterResting(left.center()));
    keepPicture(host.window.popup.lock()->picture, "tooltip-text");
    // The right node was given no text, so moving there closes the left node's tip and opens none.
    EXPECT_FALSE(showsAfterResting(right.center()));

    ASSERT_TRUE(showsAfterResting(left.center()));
    host.press();
    EXPECT_FALSE(isShown());
}

TEST_F(ToolTips, ATipForAPointerOffTheMonitorShowsOnIt) {
    QVEToolTipCtrl tip(host.window, 99);
    tip.text(u"text");
    tip.activate(true);
    for (const LONG far : {std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()}) {
        desktop.pointerPosition(POINT{far, far});
        tip.showNow();
        ASSERT_TRUE(isShown());
        const RECT place = host.window.popup.lock()->place;
        // A rectangle equals its intersection with the monitor just when it lies wholly on it.
        EXPECT_EQ(place.intersected(desktop.monitorRect(desktop.pointerPosition())), place);
    }
}

TEST_F(ToolTips, NoneShowsWhileTheyAreSuspendedOrWithoutTheFocus) {
    left.toolTipText(u"text");
    display.suspendToolTips(true);
    // Suspensions nest: after two calls with true, one false leaves a suspension in force and the
    // second lifts it.
    display.suspendToolTips(true);
    display.suspendToolTips(false);
    EXPECT_FALSE(showsAfterResting(left.center()));
    display.suspendToolTips(false);
    EXPECT_TRUE(showsAfterResting(left.center()));
    desktop.clearFocus();
    EXPECT_FALSE(showsAfterResting(left.center()));
}

TEST_F(ToolTips, HoverContentWaitsForAStillPointerAndHoldsTheMouse) {
    left.view(makeRef<ViewWithHoverContent>(manager->factory()));
    host.moveTo(left.center());
    desktop.advance(400);
    host.moveTo(left.center() + QVPoint{1, 0});
    // By now 800 have passed in all, but 400 since the one-pixel move, which restarted the wait.
    // The next 100 complete 500.
    desktop.advance(400);
    EXPECT_FALSE(isShown());
    desktop.advance(100);
    ASSERT_TRUE(isShown());
    keepPicture(host.window.popup.lock()->picture, "tooltip-hover");

    host.window.releaseCapture();
    // While its tip shows, the hover content takes the mouse back after losing it. Leaving the
    // node ends both.
    EXPECT_TRUE(host.window.hasCapture());
    host.moveTo(right.center());
    EXPECT_FALSE(isShown() || host.window.hasCapture());

    ASSERT_TRUE(showsAfterResting(left.center()));
    // With the callback gone, destroying the display must still clear the popup, the capture and
    // the timer by itself.
    host.window.onCaptureChanged = nullptr;
    host.display.reset();
    EXPECT_FALSE(isShown() || host.window.hasCapture() || host.window.hasTimer(HoverTimer));
}

TEST_F(ToolTips, TheBalloonGoesToTheSideWithMoreRoom) {
    QVEToolTipData data = serverFacts();
    QVEToolTip nearCorner(0, host.window.screenToClient({1800, 1000}), data);
    ASSERT_TRUE(nearCorner.create(host.window));
    // The body ends 40 pixels left of and above the pointer, since the room lies that way; the
    // whole popup still reaches the pointer.
    EXPECT_EQ((POINT{nearCorner.body().right, nearCorner.body().bottom}), (POINT{1760, 960}));
    EXPECT_TRUE(host.window.popup.lock()->place.contains({1800, 1000}));

    data.addItem(u"Long", String(900, u'w'));
    data.style(StemlessToolTip | SquareToolTip);
    QVEToolTip tooWide(0, host.window.screenToClient({100, 100}), data);
    ASSERT_TRUE(tooWide.create(host.window));
    EXPECT_EQ(tooWide.body().right, 1880);
    // Without a stem, the window is the body plus 6 pixels on each side.
    EXPECT_EQ(host.window.popup.lock()->place, tooWide.body().inflated(6));
}

TEST(ToolTipData, MergesStylesAndMakesTheTitleBolder) {
    QVEToolTipData data;
    data.style(0x00040001);
    // The low half 1 replaces 4, while the upper half stays 0x000C, which already contains the
    // data's 0x0004.
    EXPECT_EQ(data.appliedTo(0x000C0004), 0x000C0001u);
    EXPECT_EQ(data.titleFont().lfWeight, 700);
    data.textFont(LOGFONTW{.lfWeight = 800});
    // Font weights end at 1000, so a text of 800 cannot gain the full step.
    EXPECT_EQ(data.titleFont().lfWeight, 1000);
    EXPECT_EQ(data.itemName(0), u"");
    // The pointer at x = 30 lies inside the rectangle, so its right edge ends 5 pixels before it.
    EXPECT_EQ(QVEToolTipCtrl::keptOffPointer({0, 0, 50, 20}, {30, 10}).right, 25);
}

} // namespace
} // namespace qv
