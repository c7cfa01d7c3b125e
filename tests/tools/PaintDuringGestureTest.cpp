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
    struct Case {
        const char* gesture;
        QVETool* tool;
        QVEGraphObject* selected;
        QVPoint from;
        QVPoint to;
    };
    const Case cases[] = {
        {"drag", select.get(), nullptr, {-60, 0}, {-60, 30}},
        {"resize", select.get(), right, {80, -20}, {100, -40}},
        {"marquee", select.get(), nullptr, {-150, 30}, {-120, 110}},
        {"drag edge", select.get(), nullptr, {0, 60}, {10, 100}},
        {"reconnect", select.get(), nullptr, {77, 60}, {130, 110}},
        {"add edge", addEdge.get(), nullptr, right->center(), {0, 100}},
    };
    for (const Case& each : cases) {
        use(each.tool);
        if (each.selected)
            manager->select(each.selected, true);
        host.pressAt(each.from);
        host.moveTo(each.to);
        ASSERT_TRUE(tools.isFeedbackDrawn()) << each.gesture;

        const CBitmap withFeedback = host.picture();
        display->invalidateAll();
        EXPECT_EQ(difference(withFeedback, host.picture()), RECT{}) << each.gesture << ": the paint hid the feedback";

        apart->center(kElsewhere);
        display->invalidateAll();
        host.picture();
        host.moveTo(each.to + QVPoint{5, 5});
        expose();
        EXPECT_EQ(host.colorAt(kApart), background) << each.gesture << ": the node shows where it was";
        EXPECT_EQ(host.colorAt(kElsewhere), nodeColor) << each.gesture << ": the node is missing where it is";

        host.typeKey(VK_ESCAPE);
        host.release();
        EXPECT_EQ(host.stalePixels(), RECT{}) << each.gesture;
        EXPECT_EQ(leftovers(), 0) << each.gesture;

        apart->center(kApart);
        manager->deselectAll();
        display->invalidateAll();
    }
}

} // namespace
} // namespace qv
