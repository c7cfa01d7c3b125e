#include "display/QVEHostEventSink.h"
#include "support/Canvas.h"
#include "tools/BuildingToolsFixture.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVESelectTool.h"

namespace qv {
namespace {

/// A window paints whenever it is uncovered or its application redraws, also while a gesture shows feedback. Beside
/// the small diagram, a line runs from (-100, 60) to (100, 60), and a node stands apart where no gesture reaches.
class PaintDuringGesture : public BuildingToolTest {
protected:
    static constexpr QVPoint kApart{-160, -100};
    static constexpr QVPoint kElsewhere{160, -100};

    PaintDuringGesture() { displayLayers.showConnectors(false); }

    /// Paints the whole window as when it is uncovered: from the buffer as the display holds it, drawing nothing again.
    void expose() {
        host.window.invalidateRect(host.window.clientRect());
        host.picture();
    }

    struct Gesture {
        const char* name;
        QVETool* tool;
        QVEGraphObject* selected;
        QVPoint from;
        QVPoint to;
    };
    std::vector<Gesture> gestures() {
        return {
            {"drag", select.get(), nullptr, {-60, 0}, {-60, 30}},
            {"resize", select.get(), right, {80, -20}, {100, -40}},
            {"marquee", select.get(), nullptr, {-150, 30}, {-120, 110}},
            {"drag edge", select.get(), nullptr, {0, 60}, {10, 100}},
            {"reconnect", select.get(), nullptr, {77, 60}, {130, 110}},
            {"add edge", addEdge.get(), nullptr, right->center(), {0, 100}},
        };
    }
    /// Starts the gesture, and leaves it under way with its feedback drawn.
    void begin(const Gesture& gesture) {
        use(gesture.tool);
        if (gesture.selected)
            manager->select(gesture.selected, true);
        host.pressAt(gesture.from);
        host.moveTo(gesture.to);
        ASSERT_TRUE(tools.isFeedbackDrawn()) << gesture.name;
    }

    QVENode* start = addNode({-100, 60});
    QVENode* end = addNode({100, 60});
    QVEEdge* line = graph->newEdge(start, end);
    QVENode* apart = addNode(kApart);
    Ref<QVESelectTool> select = makeRef<QVESelectTool>();
    Ref<QVEAddEdgeTool> addEdge = makeRef<QVEAddEdgeTool>(true, u"", u"");
};

TEST_F(PaintDuringGesture, KeepsTheFeedbackAndTheHostsChangesUnderIt) {
    const COLORREF nodeColor = host.colorAt(kApart);
    const COLORREF background = host.colorAt(kElsewhere);
    ASSERT_NE(nodeColor, background);
    for (const Gesture& each : gestures()) {
        begin(each);

        const CBitmap withFeedback = host.picture();
        display->invalidateAll();
        EXPECT_EQ(difference(withFeedback, host.picture()), RECT{}) << each.name << ": the paint hid the feedback";

        apart->center(kElsewhere);
        display->invalidateAll();
        host.picture();
        host.moveTo(each.to + QVPoint{5, 5});
        expose();
        EXPECT_EQ(host.colorAt(kApart), background) << each.name << ": the node shows where it was";
        EXPECT_EQ(host.colorAt(kElsewhere), nodeColor) << each.name << ": the node is missing where it is";

        host.typeKey(VK_ESCAPE);
        host.release();
        EXPECT_EQ(host.stalePixels(), RECT{}) << each.name;
        EXPECT_EQ(leftovers(), 0) << each.name;

        apart->center(kApart);
        manager->deselectAll();
        display->invalidateAll();
    }
}

TEST_F(PaintDuringGesture, AWindowThatGrowsMeanwhileIsDrawnWholeThoughTheApplicationKeepsItsScroll) {
    // The node stands where only the grown window shows it; the application refuses the scroll that the new size
    // would bring.
    struct KeepsItsScroll : QVEHostEventSink {
        bool onBeforeScroll(double, double, double) override { return true; }
    } sink;
    constexpr QVPoint kRevealed{260, -200};
    const COLORREF nodeColor = host.colorAt(kApart);
    apart->center(kRevealed);
    for (const Gesture& each : gestures()) {
        host.window.resize({400, 300});
        display->invalidateAll();
        host.picture();
        begin(each);
        display->eventSink(&sink);
        display->suppressEvents(false);
        host.window.resize({500, 380});
        host.picture();
        EXPECT_EQ(host.colorAt(kRevealed), nodeColor) << each.name;
        host.moveTo(each.to + QVPoint{5, 5});
        EXPECT_EQ(host.colorAt(kRevealed), nodeColor) << each.name;
        host.typeKey(VK_ESCAPE);
        host.release();
        EXPECT_EQ(host.stalePixels(), RECT{}) << each.name;
        display->eventSink(nullptr);
        manager->deselectAll();
    }
}

} // namespace
} // namespace qv
