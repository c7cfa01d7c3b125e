/*
 * Runs a display in a scripted window and checks the events it fires and how its view answers to
 * notifications, commands, preferences and vanishing graphs. The test object is the event sink:
 * the handlers overridden here lead to hear(), which logs the event, runs a one-time action and
 * answers with the veto flag. The tests that expect events call listen() first, which sets the
 * sink and lifts the suppression. The later tests look at the view itself: hit testing, keeping a
 * node in place, fitting, blinking and shared preferences.
 */
#include "commands/QVERearrangeCmd.h"
#include "display/DisplayFixture.h"
#include "support/Canvas.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct DisplayEvents : DisplayFixture {
    // Reads firingEvent() before running the action, as the action may destroy the display. The
    // action is taken out of duringNextEvent before it is called, so an event it sets off does not
    // run it again. Calling hear() requires that an event is firing, since the answer of
    // firingEvent() is dereferenced.
    bool hear() {
        heard.push_back(*host.display->firingEvent());
        if (const auto action = std::exchange(duringNextEvent, nullptr))
            action();
        return cancels;
    }
    bool onAfterAdd(QVEObject*) override { return hear(); }
    bool onBeforeAddEdge(QVEObject*) override { return hear(); }
    bool onBeforeDelete(QVEObject*) override { return hear(); }
    bool onAfterDelete() override { return hear(); }
    bool onAfterPaste(QVEObject*, const QVEEditedObjects&) override { return hear(); }
    bool onBeforeLayout(QVEGraph*, QVELayoutStyle) override { return hear(); }
    bool onAfterLayout(QVEGraph*) override { return hear(); }
    bool onBeforeSelect(const QVEEditedObjects&, const QVDList&, LONG) override { return hear(); }
    bool onAfterSelect(const QVEEditedObjects&, const QVDList&, LONG) override { return hear(); }
    bool onBeforeMove(const QVEEditedObjects&, QVPoint) override { return hear(); }
    bool onAfterMove(const QVEEditedObjects&, QVPoint) override { return hear(); }
    bool onBeforeTransfer(const QVDList&, const QVDList&) override { return hear(); }
    bool onAfterTransfer(const QVEEditedObjects&, QVPoint, QVEObject*) override { return hear(); }
    bool onBeforeResize(QVEObject*) override { return hear(); }
    bool onAfterResize(QVEObject*) override { return hear(); }
    bool onBeforeReconnect(QVEObject*, QVEdgeEnd) override { return hear(); }
    bool onAfterReconnect(QVEObject*, QVEObject*, QVEObject*, QVEdgeEnd) override { return hear(); }
    bool onAfterEdit(const QVEEditedObjects&) override { return hear(); }
    bool onGraphNotification(QVEGraph*) override { return hear(); }
    bool onAfterDrawMarquee(QVXRect&, bool) override { return hear(); }
    void onGraphWritten(QVEGraph*) override { hear(); }
    bool onLButtonDown(const QVEHostMouseEvent& event) override {
        lastMouseEvent = event;
        return hear();
    }

    std::vector<QVEHostEvent> heard;
    bool cancels = false;
    std::function<void()> duringNextEvent;
    QVEHostMouseEvent lastMouseEvent;
};

TEST_F(DisplayEvents, EachNotificationFiresItsEventAndTakesTheVeto) {
    // For each code from 0: the event's dispatch id, negative when the host's answer does not count.
    const int events[] = {13, 14, 52, 53,  16, 18, 19, 21, 22, 27, 28,  30, 31, 33,
                          34, 55, 56, -58, 36, 42, 0,  0,  0,  0,  -47, 0,  0};
    cancels = true;
    EXPECT_TRUE(manager->notify(QVENotifyCode::ObjectAdded)) << "events are suppressed at first";
    listen();
    for (int code = 0; code < std::ssize(events); ++code) {
        heard.clear();
        // With cancels set, a positive entry makes notify answer false: code 0 fires event 13 and
        // is vetoed. Code 17, with -58, fires event 58 but notify answers true all the same. An
        // entry of 0, as for code 20, means that notify answers true and no event is heard.
        EXPECT_EQ(manager->notify(static_cast<QVENotifyCode>(code)), events[code] <= 0) << code;
        EXPECT_EQ(heard, std::vector(events[code] != 0, static_cast<QVEHostEvent>(std::abs(events[code])))) << code;
    }
}

TEST_F(DisplayEvents, ANestedEventLeavesTheOuterOneFiring) {
    listen();
    duringNextEvent = [&] {
        manager->notify(QVENotifyCode::AfterDelete);
        EXPECT_EQ(display.firingEvent(), QVEHostEvent::AfterAdd);
        // While an event is firing the display gives no scroll step, even for a point left of the
        // window. Once the event is over, the point 100 pixels left of the 400 by 300 window and 4
        // below it yields -50 and -10.
        EXPECT_FALSE(display.autoScrollStep({-100, 0}));
    };
    manager->notify(QVENotifyCode::ObjectAdded);
    EXPECT_EQ(display.autoScrollStep({-100, 304}), (QVDTuple{-50, -10}));
}

TEST_F(DisplayEvents, AHandlerMayDestroyTheDisplay) {
    listen();
    const WeakRef<QVEGraphDisplay> watcher = &display;
    // The fixture's reference to the display dangles after this reset, so the checks go through
    // the weak reference and the manager.
    duringNextEvent = [&] { host.display.reset(); };
    manager->notify(QVENotifyCode::BeforeLayout);
    EXPECT_FALSE(watcher);
    EXPECT_EQ(manager->receiverDisplay(0), nullptr);
}

TEST_F(DisplayEvents, MouseEventsNameWhatIsUnderThePointer) {
    listen();
    host.click(left.center());
    EXPECT_TRUE(heard.empty());

    display.disableMouseClickEvents(false);
    desktop.press(VK_CONTROL);
    desktop.press(VK_MENU);
    host.click(left.center());
    EXPECT_EQ(lastMouseEvent.object, &left);
    EXPECT_EQ(lastMouseEvent.shift, 6);
    EXPECT_EQ(lastMouseEvent.point, left.center());
    host.click({0, -100});
    EXPECT_EQ(lastMouseEvent.object, &graph);
}

TEST_F(DisplayEvents, PostsThePointerAndTheZoomToTheNotifyWindow) {
    display.notifyWindow(&host.window);
    host.moveTo(QVPoint{12, -34});
    display.zoomLevel(2.5);
    display.onSetFocus();
    using Message = ScriptedWindow::Message;
    // The zoom goes out in percent, 2.5 as 250, and the pointer in graph coordinates.
    EXPECT_THAT(host.window.postedMessages, ElementsAre(Message{2023, 12, -34}, Message{2024}, Message{2024, 250}));
}

TEST_F(DisplayEvents, FollowsTheCurrentGraphAndKeepsNoneThatIsGone) {
    QVEGraph* const other = manager->newGraph();
    EXPECT_EQ(display.graph(), &graph);
    display.graph(other);
    EXPECT_EQ(manager->currentGraph(), other);
    manager->disposeGraph(other);
    EXPECT_EQ(display.graph(), &graph);

    const auto foreign = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    EXPECT_EQ(display.graph(foreign->currentGraph()), &graph);

    // The display outlives its manager here. The fixture's references to the graph, its nodes and
    // its edge must not be used from this point on; the display answers null and shows 400 * 300
    // white pixels.
    manager.reset();
    EXPECT_EQ(display.graph(), nullptr);
    EXPECT_EQ(display.activeGraph(), nullptr);
    EXPECT_EQ(display.objectAt({-100, 0}), nullptr);
    EXPECT_EQ(countPixels(host.picture(), whiteColor), 400 * 300);
}

TEST_F(DisplayEvents, ForgetsItsLastHitWhenThatIsRemoved) {
    EXPECT_EQ(display.objectAt({-100, 0}), &left);
    graph.removeNode(&left);
    EXPECT_EQ(display.objectAt({-100, 0}), nullptr);
    // Hits right so that it is the remembered object when clear() removes it.
    EXPECT_EQ(display.objectAt({100, 50}), &right);
    graph.clear();
    EXPECT_EQ(display.objectAt({100, 50}), nullptr);
}

TEST_F(DisplayEvents, KeepsASingleSelectedNodeInPlaceAcrossALayout) {
    preferences.keepFocalPointSingleSelected(true);
    manager->select(&left, true);
    const POINT before = display.transform().devicePoint(left.center());
    manager->notify(QVENotifyCode::BeforeLayout);
    // Plays the part of the layout between the two notifications. The node moves by 800 and -900,
    // and the view has to shift along with it for the device point to stay the same.
    left.center({700, -900});
    manager->notify(QVENotifyCode::AfterLayout);
    EXPECT_EQ(display.transform().devicePoint(left.center()), before);

    QVPoint position;
    manager->select(&edge, true);
    EXPECT_EQ(display.focalPoint(position), 3);
}

/// Moves a node far away, as a layout would.
struct Rearrange : QVERearrangeCmd {
    Rearrange(std::function<void()> change, bool laysOut) : QVERearrangeCmd(laysOut), m_change(std::move(change)) {}
    QVEEventPtr doIt() override {
        m_change();
        return redrawAll();
    }
    std::function<void()> m_change;
};

TEST_F(DisplayEvents, FitsTheGraphAfterACommandThatLaysItOut) {
    // Puts the view back to zoom 1 around the origin, runs the command and answers whether right
    // is out of the window. At {3000, -2000} it lies far outside the 400 by 300 pixels unless the
    // view is fitted to the graph.
    const auto run = [&](bool laysOut) {
        display.zoomLevel(1);
        display.centerOn(0, 0);
        manager->execute(makeRef<Rearrange>([&] { right.center({3000, -2000}); }, laysOut));
        return display.transform().transformSize(right.bounds()).intersected(host.window.clientRect()).isEmpty();
    };
    EXPECT_TRUE(run(false)) << "without a layout the view stays";
    EXPECT_FALSE(run(true));
    preferences.keepFocalPointSingleSelected(true);
    manager->select(&left, true);
    EXPECT_TRUE(run(true)) << "the single selected node keeps its place";
}

TEST_F(DisplayEvents, BlinksSevenTicksOrUntilAPress) {
    manager->select(&left, true);
    display.startBlinking();
    std::string phases;
    // The colour is sampled after each tick: ticks 1, 3, 5 and 7 show the node in red, the others
    // do not. The seventh ends the blink with the node showing.
    for (int tick = 0; tick < 7; ++tick) {
        desktop.advance(250);
        phases += host.colorAt(left.center()) == kRed ? '#' : '.';
    }
    EXPECT_EQ(phases, "#.#.#.#");
    EXPECT_FALSE(host.window.hasTimer(BlinkTimer));

    preferences.blinkNewFolders(true);
    manager->notify(QVENotifyCode::AfterFold);
    desktop.advance(500);
    EXPECT_EQ(preferences.blinkState(), QVEBlinkState::ReturnedObjects);
    host.press();
    EXPECT_EQ(host.colorAt(left.center()), kRed);
    EXPECT_FALSE(host.window.hasTimer(BlinkTimer));
}

TEST_F(DisplayEvents, SharedPreferencesReachEveryDisplayAndOutliveOne) {
    manager->select(&left, true);
    {
        ScriptedHost second(desktop, *manager);
        second.display->preferences(&preferences);
        preferences.handleSize(9);
        EXPECT_EQ(second.display->selectionHandleSize(), 10);
        display.drawingLayerInfo()->showNodes(false);
        EXPECT_EQ(countPixels(second.picture(), kRed) + countPixels(host.picture(), kRed), 0);
        // This display is destroyed at the end of the block, in the middle of its blink. As the
        // preferences are shared, the blink has to end with it, or the first display could be left
        // in a phase that does not show the node.
        second.display->startBlinking();
        desktop.advance(500);
    }
    display.drawingLayerInfo()->showNodes(true);
    EXPECT_THAT(preferences.displays(), ElementsAre(&display));
    EXPECT_EQ(host.colorAt(left.center()), kRed) << "the blink ended with its display";
}

} // namespace
} // namespace qv
