/*
 * Pins down the order in which the tool manager installs, resumes, cancels, removes and releases
 * tools, and how the built-in panning and zoom tools behave when a gesture is cancelled. A logging
 * tool writes each call into a shared log, which the tests compare as a whole sequence. A marker
 * tool draws feedback in a known colour, so that leftovers can be found by counting pixels.
 */
#include "display/DisplayFixture.h"
#include "display/QVEDrawInfo.h"
#include "res/CursorId.h"
#include "support/Canvas.h"
#include "tools/QVEMouseZoomTool.h"
#include "tools/QVEPanningTool.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Logs its calls. A press starts a gesture, or its sub-tool; a release returns to its parent.
struct LoggingTool : QVETool {
    LoggingTool(std::string toolName, Log& toolLog) : name(std::move(toolName)), log(toolLog) {}
    ~LoggingTool() override { note("destroyed"); }

    void note(const char* what) { log.push_back(name + " " + what); }
    void onInstall() override { note("install"); }
    void onResume() override { note("resume"); }
    void onRemove() override { note("remove"); }
    // Returns whether a gesture was under way and ends it, so a second cancel in a row reports
    // false.
    bool onCancel() override {
        note("cancel");
        return std::exchange(isTracking, false);
    }
    // With a sub-tool set, the press goes to it and this tool does not track. Otherwise tracking
    // starts and startTool gets null. The exchange hands the sub-tool over once and leaves no
    // reference behind here.
    void onLButtonDown(const QVEMouseEvent& event) override {
        isTracking = !subTool;
        startTool(std::exchange(subTool, nullptr), event);
    }
    void onLButtonUp(const QVEMouseEvent& event) override {
        // Control goes back to the parent before the note is written. The tool therefore has to
        // outlive its own removal until this handler ends.
        returnToParent(event);
        note("up");
    }
    bool onKeyDown(const QVEKeyEvent& event) override {
        note("key");
        return QVETool::onKeyDown(event);
    }
    LONG preHookE(LONG a, LONG b) override { return a + b; }

    std::string name;
    Log& log;
    Ref<QVETool> subTool;
    bool isTracking = false;
};

/// Shows a green square at the pointer while the button is down.
struct MarkerTool : QVETool {
    static constexpr COLORREF kGreen = RGB(0, 255, 0);

    void onLButtonDown(const QVEMouseEvent&) override {
        startAutoScroll();
        hideFeedback();
    }
    void onMouseMove(const QVEMouseEvent&) override {
        if (isFeedbackDrawn())
            drawFeedback();
    }
    // The covered area is reported in world units, while the fill needs device units. The 10 by 10
    // square is thus 100 pixels at zoom 1 and 400 at zoom 2.
    void onDrawFeedback(QVEDrawInfo& drawInfo, QVRect& covered) override {
        covered = QVRect::around(pGraphDisplay()->worldCursorPosition(), {10, 10});
        drawInfo.dc().fillSolidRect(drawInfo.transform().transformSize(covered), kGreen);
    }
    bool onCancel() override {
        cancelAutoScroll();
        clearFeedback();
        return true;
    }
};

struct WithLog {
    Log log;
};

// WithLog comes first among the bases, so the log is built before the display fixture and
// destroyed after it. Tools that die with the host can still write to it.
struct ToolProtocol : WithLog, DisplayFixture {
    bool onSwitchingToDefaultTool() override { return refusesDefaultTool; }

    Ref<LoggingTool> tool(const char* name) { return makeRef<LoggingTool>(name, log); }
    Log takeLog() { return std::exchange(log, {}); }

    QVEToolManager& tools = host.tools();
    bool refusesDefaultTool = false;
};

TEST_F(ToolProtocol, ASubToolReturnsToItsParentAndLivesUntilItsHandlerEnds) {
    const auto parent = tool("parent");
    parent->subTool = tool("sub");
    parent->subTool->mouseDownCursorID(PanDownCursor);
    tools.setCurrentTool(parent);
    host.press();
    EXPECT_THAT(takeLog(), ElementsAre("parent install", "sub install"));
    EXPECT_EQ(desktop.cursor(), Cursor(PanDownCursor));
    EXPECT_TRUE(host.window.hasCapture());

    host.release();
    // The parent is installed again before the sub-tool is removed. The release is then passed on
    // to it, which is why "parent up" precedes "sub up", and the sub-tool is destroyed only after
    // its handler has ended.
    EXPECT_THAT(takeLog(),
                ElementsAre("parent install", "sub remove", "parent resume", "parent up", "sub up", "sub destroyed"));
    EXPECT_FALSE(host.window.hasCapture());
}

TEST_F(ToolProtocol, ReplacingTheChainCancelsRemovesAndReleasesIt) {
    // The test keeps no counted reference, so the manager's chain owns both tools and their
    // destruction shows in the log.
    auto* const parent = new LoggingTool("parent", log);
    parent->subTool = tool("sub");
    tools.setCurrentTool(parent);
    host.press();
    log.clear();
    tools.switchToDefaultTool();
    EXPECT_THAT(log, ElementsAre("sub cancel", "sub remove", "parent remove", "parent destroyed", "sub destroyed"));
}

TEST_F(ToolProtocol, TheDefaultToolSurvivesItsTurnsAndTheHostMayRefuseIt) {
    listen();
    tools.setDefaultTool(new LoggingTool("default", log));
    tools.switchToDefaultTool();
    tools.switchToDefaultTool();
    tools.setCurrentTool(makeRef<QVETool>());
    refusesDefaultTool = true;
    tools.switchToDefaultTool();
    EXPECT_FALSE(tools.defaultTool()->isCurrent());
    log.clear();
    // The manager held the last reference: the default tool survived being replaced as the current
    // one and dies only here.
    tools.setDefaultTool(nullptr);
    EXPECT_THAT(log, ElementsAre("default destroyed"));
}

TEST_F(ToolProtocol, CancelKeysEndAGestureBeforeTheyReachTheBaseTool) {
    tools.setBaseTool(tool("base"));
    tools.setCurrentTool(tool("top"));
    for (const UINT key : {VK_ESCAPE, VK_DELETE, VK_BACK}) {
        // The press starts a gesture in the top tool. The first key cancels it and is used up; the
        // second finds nothing to cancel and goes on to the base tool, which leaves it unhandled.
        host.press();
        log.clear();
        EXPECT_TRUE(host.typeKey(key));
        EXPECT_FALSE(host.typeKey(key));
        EXPECT_THAT(log, ElementsAre("top key", "top cancel", "top key", "top cancel", "base key"));
    }
    EXPECT_EQ(tools.preHookE(2, 3), 5);
}

TEST_F(ToolProtocol, ASharedManagerWorksForTheFocusAndForgetsADisplayThatDies) {
    const auto top = tool("top");
    tools.setCurrentTool(top);
    {
        // The second host lives only in this block. Its press makes its display the manager's
        // current one, and its end must cancel the gesture and clear the pointer, or the tool
        // would keep a dead display.
        ScriptedHost second(desktop, *manager);
        second.display->toolManager(&tools);
        second.press();
        EXPECT_EQ(tools.pGraphDisplay(), second.display);
    }
    EXPECT_FALSE(top->isTracking);
    EXPECT_EQ(tools.pGraphDisplay(), nullptr);
    // The next mouse event from the first host makes its display current again.
    host.moveTo(POINT{});
    EXPECT_EQ(tools.pGraphDisplay(), &display);
}

TEST_F(ToolProtocol, FeedbackLeavesNoTraceThroughScrollingZoomingAndCancelling) {
    tools.setCurrentTool(makeRef<MarkerTool>());
    const CBitmap before = host.picture();
    host.pressAt({0, -50});
    host.moveTo(left.center());
    EXPECT_EQ(countPixels(host.picture(), MarkerTool::kGreen), 100);

    host.moveTo(POINT{440, 150});
    // The tick is sent by hand and scrolls the view 40 to the right. The count after it still has
    // to be one square, which shows that the old one was erased.
    tools.onTimer({&display, HostTimer});
    EXPECT_EQ(display.viewCenter(), (QVDTuple{40, 0}));
    host.moveTo(POINT{200, 250});
    EXPECT_EQ(countPixels(host.picture(), MarkerTool::kGreen), 100);
    display.zoomLevel(2);
    EXPECT_EQ(countPixels(host.picture(), MarkerTool::kGreen), 400);
    display.zoomLevel(1);

    host.typeKey(VK_ESCAPE);
    EXPECT_EQ(difference(host.picture(), before), RECT{});
}

TEST_F(ToolProtocol, PanningCarriesTheDrawingAndCancelsBack) {
    display.zoomLevel(2);
    tools.setCurrentTool(makeRef<QVEPanningTool>());
    host.drag({0, 0}, {30, -20});
    // The centre moves against the drag by the same world distance, so the zoom of 2 does not
    // enter into the result.
    EXPECT_EQ(display.viewCenter(), (QVDTuple{-30, 20}));

    tools.active(false);
    host.pressAt({0, 0});
    host.moveTo(POINT{5, 5});
    // The other button cancels the gesture: the small pan is undone, and the centre is back where
    // the first drag had left it.
    host.press(VK_RBUTTON);
    EXPECT_EQ(display.viewCenter(), (QVDTuple{-30, 20}));
    EXPECT_TRUE(tools.defaultTool()->isCurrent());
}

TEST_F(ToolProtocol, MouseZoomKeepsThePressedPointInPlace) {
    tools.setCurrentTool(makeRef<QVEMouseZoomTool>());
    host.pressAt(right.center());
    // The press was at device (300, 100), so the pointer is now 200 pixels lower, and the zoom has
    // grown by a factor of e.
    host.moveTo(POINT{0, 300});
    EXPECT_NEAR(display.zoomLevel(), std::exp(1), 1e-9);
    EXPECT_EQ(display.transform().devicePoint(right.center()), (POINT{300, 100}));
    // Losing the focus counts as a cancel and restores both the zoom and the centre.
    desktop.clearFocus();
    EXPECT_NEAR(display.zoomLevel(), 1, 1e-9);
    EXPECT_NEAR(display.viewCenter().x, 0, 1e-9);
}

} // namespace
} // namespace qv
