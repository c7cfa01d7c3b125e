/*
 * Exercises the tools that stretch a rectangle with the mouse and then select with it, zoom to it
 * or report it to the host. The select tool is installed as the default tool, so a test can see
 * whether another marquee tool stays current or gives way to it. Bands are given in world points
 * and drawn through the simulated host; the results are read from the selection, the
 * notifications, the zoom level and comparisons of the painted window.
 */
#include "commands/CommandFixture.h"
#include "display/DisplayFixture.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEMarqueeSelectTool.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVESelectTool.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Writes down the rectangles of `MarqueeDrawn`, with the notification's flag.
struct DrawnRectangles : QVEGraphManagerView {
    explicit DrawnRectangles(QVEGraphManager& manager) { manager.attachReceiver(this); }
    // Lets every other command pass untouched. The veto flag is read at each notification, so a
    // test can switch it between two bands.
    void receive(QVECommandEvent* event) override {
        auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command());
        if (!notification || notification->code() != QVENotifyCode::MarqueeDrawn)
            return;
        seen.emplace_back(notification->rect(), notification->value2());
        notification->cancel(vetoes);
    }
    std::vector<std::pair<QVRect, LONG>> seen;
    bool vetoes = false;
};

/// The select tool as the default tool, with the notifications written down.
struct MarqueeTools : DisplayFixture {
    // The default tool has to be set first, as the switch then makes it current.
    MarqueeTools() {
        tools.setDefaultTool(select);
        tools.switchToDefaultTool();
    }

    /// Draws a band between two world points with the keys held.
    void band(QVPoint from, QVPoint to, std::initializer_list<UINT> keys = {}) {
        // The keys are held from before the press until after the release, so a tool sees them at
        // both ends of the band.
        for (const UINT key : keys)
            desktop.press(key);
        host.drag(from, to);
        for (const UINT key : keys)
            desktop.release(key);
    }
    std::vector<const QVEObject*> selection() const {
        // Looks only at the two nodes and the edge of the fixture; nodes that a test adds do not
        // appear here.
        std::vector<const QVEObject*> selected;
        for (const QVEGraphObject* member : {static_cast<QVEGraphObject*>(&left), static_cast<QVEGraphObject*>(&right),
                                             static_cast<QVEGraphObject*>(&edge)})
            if (member->isSelected())
                selected.push_back(member);
        return selected;
    }

    QVEToolManager& tools = host.tools();
    Ref<QVESelectTool> select = makeRef<QVESelectTool>();
    CommandRecorder recorder{*manager};
};

TEST_F(MarqueeTools, ABandSelectsWhatItTouchesAndTheKeysAddOrToggle) {
    // The edge reaches far beyond this band, so touching it is enough to be selected.
    band({-130, 30}, {-70, -30});
    EXPECT_THAT(selection(), UnorderedElementsAre(&left, &edge));
    EXPECT_TRUE(select->isCurrent());

    // Drawn from right to left, which must select as well as the other direction does.
    band({130, 80}, {110, 60}, {VK_SHIFT});
    EXPECT_THAT(selection(), UnorderedElementsAre(&left, &edge, &right));

    // Drops the notifications of the first two bands, so that the codes below belong to the
    // toggling one alone.
    recorder.clear();
    band({-130, 30}, {-70, -30}, {VK_CONTROL});
    EXPECT_THAT(selection(), ElementsAre(&right));
    EXPECT_THAT(recorder.codes(), ElementsAre(QVENotifyCode::BeforeSelect, QVENotifyCode::AfterSelect));
    // Left and edge are toggled off together: one pair of notifications covers 2 objects.
    EXPECT_EQ(recorder.seen[0].value1, 2);

    band({0, -100}, {20, -120});
    EXPECT_THAT(selection(), IsEmpty());
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(MarqueeTools, AVetoKeepsTheSelectionButNotTheDeselectionWithoutKeys) {
    manager->select(&right, true);
    recorder.clear();
    // Refuses just the selection that names nodes. The deselection that a band without keys makes
    // first gets through, so the right node is lost and nothing replaces it.
    recorder.vetoIf = [](const SeenNotification& seen) {
        return seen.code == QVENotifyCode::BeforeSelect && !seen.nodes.empty();
    };
    band({-130, 30}, {-70, -30});
    EXPECT_THAT(selection(), IsEmpty());
    // A refused selection has no AfterSelect behind it.
    EXPECT_EQ(recorder.codes().back(), QVENotifyCode::BeforeSelect);
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(MarqueeTools, CancellingABandChangesNothingAndLeavesNoTrace) {
    manager->select(&right, true);
    const CBitmap before = host.picture();
    host.pressAt({-130, 30});
    host.moveTo(QVPoint{-90, -30});
    // The band must really show on the way, otherwise the equal pictures at the end would prove
    // nothing.
    EXPECT_NE(difference(host.picture(), before), RECT{});
    host.typeKey(VK_ESCAPE);
    host.release();
    EXPECT_THAT(selection(), ElementsAre(&right));
    EXPECT_EQ(difference(host.picture(), before), RECT{});
    EXPECT_TRUE(select->isCurrent());
}

TEST_F(MarqueeTools, ABandInsideAChildGraphKeepsThePointerThereAndLeavesItsNodeAlone) {
    QVENode& holder = addNode({0, -100});
    QVEGraph& child = *holder.createAssociatedGraph(QVELayoutStyle::None);
    QVENode& inner = *child.newNode({-40, -100}, {10, 10});
    child.newNode({40, -100}, {10, 10});
    holder.expand(&child);
    // Read after expanding, for the bounds are those on show. Top is the larger y, so top - 2 and
    // bottom + 2 both lie inside.
    const QVRect area = child.QVDGraph::bounds();
    host.pressAt({area.left + 2, area.top - 2});
    ASSERT_TRUE(desktop.confinement);
    // The confinement is in screen coordinates, so the graph's bounds go through the view and then
    // the window's origin.
    EXPECT_EQ(*desktop.confinement, host.window.clientToScreen(display.transform().transformSize(area)));
    host.moveTo(QVPoint{area.right - 2, area.bottom + 2});
    host.release();
    EXPECT_FALSE(desktop.confinement);
    EXPECT_TRUE(inner.isSelected());
    // The band lies wholly over the holder too, yet belongs to the graph in which it was started.
    EXPECT_FALSE(holder.isSelected());

    // A graph that goes during the band lets the pointer go at its end.
    host.pressAt({0, area.top - 2});
    ASSERT_TRUE(desktop.confinement);
    // Takes the nested graph away along with its node while the pointer is still confined to it.
    graph.removeNode(&holder);
    host.release();
    EXPECT_FALSE(desktop.confinement);
}

TEST_F(MarqueeTools, TheBandAndItsHatchingFollowTheScroll) {
    const auto marquee = makeRef<QVEDrawMarqueeTool>();
    tools.setCurrentTool(marquee);
    host.pressAt({0, 0});
    host.moveTo(QVPoint{50, -50});
    const POINT start = marquee->startPoint();
    display.scrollBy(13, 0);
    EXPECT_EQ(marquee->startPoint().x, start.x - 13);
    // The origin is the scrolled distance modulo 8 with its sign kept: 13 gives 5, and after the
    // next scroll 13 - 26 = -13 gives -5.
    EXPECT_EQ(marquee->brushOrigin().x, 5);
    display.scrollBy(-26, 0);
    EXPECT_EQ(marquee->brushOrigin().x, -5);
    display.zoomLevel(preferences.maxZoomLevel());
    // A distance far beyond a 32-bit LONG; the remainder must still come out below 8.
    display.scrollBy(-1e12, 1e12);
    EXPECT_LT(std::abs(marquee->brushOrigin().x), 8);
    host.release();
    EXPECT_EQ(host.stalePixels(), RECT{});
}

TEST_F(MarqueeTools, ADrawnRectangleGoesToTheHost) {
    DrawnRectangles drawn(*manager);
    tools.setCurrentTool(makeRef<QVEDrawMarqueeTool>());
    band({-20, 10}, {30, -40});
    EXPECT_NE(dynamic_cast<QVEDrawMarqueeTool*>(tools.pCurrentTool()), nullptr);
    host.pressAt({0, 0});
    host.typeKey(VK_ESCAPE);
    host.release();
    // A finished band arrives with flag 0. The one ended by Escape is reported too, as an empty
    // rectangle with flag 1.
    EXPECT_THAT(drawn.seen, ElementsAre(std::pair(QVRect{-20, 10, 30, -40}, 0), std::pair(QVRect{0, 0, 0, 0}, 1)));

    // A tool that is not to stay returns to the default tool, unless the host vetoes the rectangle.
    tools.active(false);
    drawn.vetoes = true;
    band({-20, 10}, {30, -40});
    EXPECT_NE(dynamic_cast<QVEDrawMarqueeTool*>(tools.pCurrentTool()), nullptr);
    drawn.vetoes = false;
    band({-20, 10}, {30, -40});
    EXPECT_TRUE(select->isCurrent());
}

TEST_F(MarqueeTools, APresetBandStartsAtEachInstallFromTheSameCorners) {
    const auto marquee = makeRef<QVEDrawMarqueeTool>(false);
    marquee->init({-20, 10}, {30, -40}, true, nullptr);
    // The scroll at the end of the first round moves the device points. The second install must
    // work them out again from the world corners.
    for (int install = 0; install < 2; ++install) {
        tools.setCurrentTool(marquee);
        EXPECT_TRUE(marquee->tracking());
        EXPECT_EQ(marquee->startPoint(), display.transform().devicePoint({-20, 10}));
        EXPECT_EQ(marquee->currentPoint(), display.transform().devicePoint({30, -40}));
        // The band is already under way from the install, so this press must not start a new one
        // at the pointer.
        host.press();
        EXPECT_EQ(marquee->startPoint(), display.transform().devicePoint({-20, 10}));
        host.release();
        EXPECT_FALSE(marquee->tracking());
        display.scrollBy(5, 5);
    }
    EXPECT_EQ(marquee->presetStart(), (QVPoint{-20, 10}));
}

TEST_F(MarqueeTools, MarqueeZoomIgnoresATinyBand) {
    tools.active(false);
    tools.setCurrentTool(makeRef<QVEMarqueeZoomTool>());
    // Too small to zoom to, but the gesture still counts as done and the default tool comes back.
    band({0, 0}, {8, -8});
    EXPECT_DOUBLE_EQ(display.zoomLevel(), 1);
    EXPECT_TRUE(select->isCurrent());

    tools.setCurrentTool(makeRef<QVEMarqueeZoomTool>());
    // 100 by 50 units are large enough, and the view closes in on them.
    band({-50, 25}, {50, -25});
    EXPECT_GT(display.zoomLevel(), 3);
    EXPECT_TRUE(select->isCurrent());
}

} // namespace
} // namespace qv
