/*
 * Checks what a display does when it scrolls, zooms, resizes or fits its graph: the view's
 * position, the scroll bars, and the pixels that are moved or redrawn. The tests call the display
 * directly or go through the host window, then read the transformer, the buffer or the bars. The
 * fixture can also act as the event sink that refuses a proposed scroll or zoom; the tests that
 * use this call `listen()` first.
 */
#include "display/DisplayFixture.h"
#include "display/QVEBuffer.h"
#include "display/QVEGraphDisplayTransformer.h"
#include "views/QVEGraphView.h"

#include <random>

namespace qv {
namespace {

struct Scrolling : DisplayFixture {
    // Is asked before the view changes, for a zoom as well as a scroll; returning true keeps the
    // view as it is.
    bool onBeforeScroll(double, double, double zoom) override {
        proposedZooms.push_back(zoom);
        return refuses;
    }

    QVPoint center() const { return {roundToLong(display.viewCenter().x), roundToLong(display.viewCenter().y)}; }
    // The world point under the client area's device origin.
    QVPoint topLeft() const { return display.transform().transformPointLong({}); }

    bool refuses = false;
    std::vector<double> proposedZooms;
};

TEST(RangeModel, RepairsWhatItIsGivenAndIgnoresWhatIsNoNumber) {
    QVE2DRangeModel model;
    model.set({5, 5, 0, 10}, {8, 20, 0, 10});
    // The empty page 5..5 is widened to 5..6, and the y range grows from 10 to 20 to hold its
    // page.
    EXPECT_EQ(model.xRangeModel().pageMax(), 6);
    EXPECT_EQ(model.yRangeModel().rangeMax(), 20);
    model.translatePage(-100, 0);
    // The page moves from 5 to -95 and keeps its length of 1; the range's lower end follows it.
    EXPECT_EQ(model.xRangeModel(), QVERangeModel(-95, -94, -95, 10));
    model.centerPage(std::nan(""), 0);
    EXPECT_TRUE(model.xRangeModel().isValid());
}

TEST_F(Scrolling, AScrolledOrPartlyRedrawnPictureEqualsAFullRedraw) {
    graph.graphView()->showGrid(true);
    left.name(u"a name that wraps");
    left.shape(QVShape::ellipse());
    edge.newLabel(u"label");
    manager->select(&right, true);
    // The fixed seed repeats the same steps in each run.
    std::mt19937 random(7);
    // Gives -30 to 30. The cast comes before the subtraction, since an unsigned 5 - 30 would wrap
    // around.
    const auto offset = [&] { return static_cast<LONG>(random() % 61) - 30; };
    for (const double zoom : {1.0, 0.5, 0.37, 2.5}) {
        display.zoomLevel(zoom);
        for (int step = 0; step < 6; ++step) {
            host.picture();
            // The division gives fractions, such as 10 / 1.3 = 7.69, so the rounding to whole
            // pixels is tested too.
            display.scrollBy(offset() / 1.3, offset() / 1.3);
            ASSERT_EQ(host.stalePixels(), RECT{}) << "scrolled at zoom " << zoom;

            const QVRect before = right.bounds(QVENodeParts::all());
            right.center(right.center() + QVPoint{offset(), offset()});
            // Covers the old place, which must be cleared, and the new one, which must be drawn.
            manager->invalidateRect(before.united(right.bounds(QVENodeParts::all())));
            ASSERT_EQ(host.stalePixels(), RECT{}) << "moved at zoom " << zoom;
        }
    }
}

TEST_F(Scrolling, MovesPixelsAndRedrawsOnlyTheUncoveredStrip) {
    display.updateScrollBars(false);
    display.scrollBy(0.4, 0);
    // Less than half a pixel moves nothing, so there is nothing to redraw.
    EXPECT_FALSE(display.doubleBuffer().isDirty());
    display.scrollBy(9.6, 0);
    // The 0.4 from before is not lost: together the steps make 10 pixels. The strip is 11 wide,
    // 389 to 400, one column more than the move.
    EXPECT_EQ(display.doubleBuffer().invalidRect(), (RECT{389, 0, 400, 300}));
}

TEST_F(Scrolling, FollowsTheScrollBars) {
    host.window.showScrollBar(ScrollBar::Vertical, true);
    display.centerOn(0, 0);
    display.onVScroll(SB_LINEDOWN, 0);
    // World y grows upwards, so a line down lowers the centre.
    EXPECT_EQ(center(), (QVPoint{0, -25}));
    display.zoomLevel(10);
    display.onHScroll(SB_PAGERIGHT, 0);
    // The step is the client's width taken as world units, not divided by the zoom of 10.
    EXPECT_EQ(center().x, host.window.clientRect().width());

    display.updateScrollRanges(true);
    display.onVScroll(SB_THUMBTRACK, 0);
    EXPECT_EQ(topLeft().y, graph.bounds().top);
    EXPECT_EQ(host.window.scrollInfo(ScrollBar::Vertical).position, 0);
    display.onVScroll(SB_THUMBPOSITION, 10000);
    const ScrollInfo atEnd = host.window.scrollInfo(ScrollBar::Vertical);
    // The thumb stops where position plus page reaches the end, not where the position alone does.
    EXPECT_NEAR(atEnd.position + atEnd.page, 10000, 1);
}

TEST_F(Scrolling, ZoomsWithinTheLimitsAndIgnoresNonsense) {
    display.zoomLevel(1000);
    EXPECT_NEAR(display.zoomLevel(), 250, 1e-9);
    EXPECT_EQ(display.selectionHandleSize(), 20);
    display.zoomToRect({0, 100, 100, 0});
    // A square of 100 in a client of 400 by 300 allows 4 across but only 3 down; the smaller one
    // wins.
    EXPECT_DOUBLE_EQ(display.zoomLevel(), 3);
    EXPECT_EQ(center(), (QVPoint{50, 50}));

    // A rectangle without height gives no usable zoom and is ignored, like the zero, negative and
    // NaN zooms below.
    display.zoomToRect({0, 5, 100, 5});
    preferences.minZoomLevel(-1);
    for (const double zoom : {0.0, -3.0, std::nan("")})
        display.zoomLevel(zoom);
    EXPECT_DOUBLE_EQ(display.zoomLevel(), 3);
}

TEST_F(Scrolling, AResizeKeepsTheZoomAndTheCornerEvenWhenItIsRefused) {
    listen();
    const QVPoint corner = topLeft();
    for (const SIZE size : {SIZE{500, 200}, SIZE{250, 420}}) {
        host.window.resize(size);
        EXPECT_DOUBLE_EQ(display.transform().horizontalScale(), 1);
        EXPECT_DOUBLE_EQ(display.transform().verticalScale(), 1);
        EXPECT_EQ(topLeft(), corner);
        // The first size is accepted and the second refused, with the same result expected.
        refuses = true;
    }
}

TEST_F(Scrolling, TheHostMayRefuse) {
    listen();
    refuses = true;
    display.zoomLevel(2);
    display.scrollBy(10, 10);
    // The zoom proposes 2. The scroll then proposes 1, which shows that the refused zoom left no
    // trace.
    EXPECT_THAT(proposedZooms, testing::ElementsAre(2, 1));
    EXPECT_EQ(display.zoomLevel(), 1);
    EXPECT_EQ(center(), QVPoint{});
}

TEST_F(Scrolling, StaysInsideTheRangeWhenThatMayNotGrow) {
    preferences.disableScrollRangeGrowing(true);
    // At this zoom the view is smaller than the graph, so it has room to run against the edges.
    display.zoomLevel(10);
    display.scrollBy(-1e6, 0);
    display.centerOn(display.viewCenter().x, 1e6);
    EXPECT_EQ(topLeft(), (QVPoint{graph.bounds().left, graph.bounds().top}));
}

TEST_F(Scrolling, AutoFitFollowsTheGraphAndOverrulesTheUser) {
    preferences.autoFitInWindow(true);
    right.center({1500, 50});
    manager->invalidate();
    display.scrollBy(300, 0);
    display.zoomLevel(5);
    display.zoomToRect({0, 1, 1, 0});
    // The far node makes the graph so wide that its width decides the fit; the three requests
    // before change nothing.
    EXPECT_NEAR(display.zoomLevel(), 400.0 / graph.bounds().width(), 1e-9);
    EXPECT_EQ(topLeft().x, graph.bounds().left);
}

TEST_F(Scrolling, HidesTheBarsThatAreNotNeeded) {
    preferences.autoHideScrollBars(true);
    display.zoomLevel(2.5);
    EXPECT_TRUE(host.window.hasScrollBar(ScrollBar::Horizontal));
    EXPECT_EQ(host.stalePixels(), RECT{});
    display.fitInWindow();
    EXPECT_FALSE(host.window.hasScrollBar(ScrollBar::Horizontal));
    preferences.autoHideScrollBars(false);
    // Both bars return as soon as the preference changes, though the fitted graph needs neither.
    EXPECT_TRUE(host.window.hasScrollBar(ScrollBar::Horizontal) && host.window.hasScrollBar(ScrollBar::Vertical));
}

} // namespace
} // namespace qv
