#include "display/QVE2DRangeModel.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/Utilities.h"
#include "model/events/QVECommandEvent.h"
#include "model/events/QVEInputEvents.h"
#include "support/ScriptedHost.h"
#include "tools/QVETool.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(EventRecords, ARedrawEventWithoutARectangleAsksForEverything) {
    const QVERedrawRectEvent whole;
    EXPECT_EQ(whole.rect(), nullptr);
    EXPECT_TRUE(whole.wholeGraph());

    QVRect rect{-5, 10, 5, 0};
    const QVERedrawRectEvent part(nullptr, rect);
    // Blanks the caller's rectangle to show that the event kept its own copy.
    rect = {};
    ASSERT_NE(part.rect(), nullptr);
    EXPECT_EQ(*part.rect(), (QVRect{-5, 10, 5, 0}));
    EXPECT_FALSE(part.wholeGraph());

    // The copy is what is tested.
    const QVERedrawRectEvent copy = part; // NOLINT(performance-unnecessary-copy-initialization)
    // The pointer must lead into the copy itself; one taken over from the original would dangle
    // once that is gone.
    EXPECT_NE(copy.rect(), part.rect());
    EXPECT_EQ(*copy.rect(), *part.rect());
}

/// Writes down each phase with the page it carries, and vetoes the proposals when told to.
struct RangeLog : QVEReceiverT<QVE2DRangeModelEvent*> {
    void receive(QVE2DRangeModelEvent* event) override {
        heard.emplace_back(event->phase, event->xRange.pageMin());
        // The receiver's number comes back as the result of set, and 0 lets the change through.
        event->cancel = vetoWith;
    }

    std::vector<std::pair<QVERangeChangePhase, double>> heard;
    int vetoWith = 0;
};

TEST(EventRecords, ARangeChangeIsProposedThenReportedWithThePreviousRanges) {
    const Ref<QVE2DRangeModel> model = makeRef<QVE2DRangeModel>();
    RangeLog log;
    model->attachReceiver(log);
    const QVERangeModel y(0, 10, 0, 10);
    using enum QVERangeChangePhase;

    EXPECT_EQ(model->set({0, 10, 0, 100}, y), 0);
    // The first set merely gives the model a known state. Setting the same ranges again must send
    // nothing.
    log.heard.clear();
    EXPECT_EQ(model->set({0, 10, 0, 100}, y), 0);
    EXPECT_TRUE(log.heard.empty());

    EXPECT_EQ(model->set({5, 15, 0, 100}, y), 0);
    // Before carries the proposed page, starting at 5, and After the one it replaced, starting at
    // 0.
    EXPECT_EQ(log.heard, (std::vector<std::pair<QVERangeChangePhase, double>>{{Before, 5}, {After, 0}}));

    log.heard.clear();
    log.vetoWith = 3;
    // A veto returns its number, and no After follows.
    EXPECT_EQ(model->set({7, 17, 0, 100}, y), 3);
    EXPECT_EQ(log.heard, (std::vector<std::pair<QVERangeChangePhase, double>>{{Before, 7}}));
    log.vetoWith = 0;
    model->set({9, 19, 0, 100}, y);
    // The previous page starts at 5, not 7, so the vetoed range was never stored.
    EXPECT_EQ(log.heard.back(), std::pair(After, 5.0));
}

TEST(EventRecords, MousePointsConvertToTheWorldOfTheirDisplay) {
    ScriptedDesktop desktop;
    const Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    const ScriptedHost host(desktop, *manager);
    host.display->zoomLevel(4);
    const POINT origin = host.display->transform().devicePoint(QVPoint{0, 0});

    // At zoom 4, 6 pixels to the right are 1.5 units and 3 pixels up are 0.75, as world y grows
    // upwards while device y grows downwards.
    const QVEMouseEvent click(host.display.get(), {origin.x + 6, origin.y - 3}, MK_LBUTTON | MK_SHIFT,
                              QVEMouseEventType::LButtonDown);
    EXPECT_DOUBLE_EQ(click.logicalX(), 1.5);
    EXPECT_DOUBLE_EQ(click.logicalY(), 0.75);
    EXPECT_EQ(click.logicalPoint(), host.display->transform().transformPointLong(click.point));

    // Works out to -56507, whose low 16 bits are 0x2345. The event keeps just those, read as a
    // signed number, so the delta is 9029.
    const QVEMouseWheelEvent wheel(host.display.get(), origin, 0, 0x12345 - 0x10000 * 2);
    EXPECT_EQ(wheel.delta, static_cast<std::int16_t>(0x2345));
    EXPECT_EQ(wheel.logicalPoint(), (QVPoint{0, 0}));
    EXPECT_EQ(QVEMouseWheelEvent(nullptr, {}, 0, -120).delta, -120);
}

/// Counts the mouse events that reach two of its handlers.
struct CountingTool : QVETool {
    void onLButtonDown(const QVEMouseEvent&) override { ++handled; }
    void onMouseMove(const QVEMouseEvent&) override { ++handled; }

    int handled = 0;
};

TEST(EventRecords, AMouseEventOfNoKnownTypeReachesNoHandler) {
    const Ref<CountingTool> tool = makeRef<CountingTool>();
    for (const int type : {0, 9, 10, -1})
        tool->dispatchMouseEvent(QVEMouseEvent(nullptr, {}, 0, static_cast<QVEMouseEventType>(type)));
    // Two of the four dispatches arrive at a counting handler; the other two pass without reaching
    // either.
    EXPECT_EQ(tool->handled, 2);
}

TEST(EventRecords, TheButtonStateFollowsSwappedButtons) {
    ScriptedDesktop desktop;
    desktop.press(VK_LBUTTON);
    desktop.press(VK_SHIFT);
    EXPECT_EQ(mouseButtonState(), UINT{MK_LBUTTON | MK_SHIFT});
    // The same key stays pressed, but now counts as the right button; Shift is not affected.
    desktop.buttonsSwapped = true;
    EXPECT_EQ(mouseButtonState(), UINT{MK_RBUTTON | MK_SHIFT});
}

} // namespace
} // namespace qv
