/*
 * These tests check selection handles from drawing to mouse response. The tracker is tested alone
 * by counting the pixels it paints. The remaining tests put a selected node on a display of 400 by
 * 300 pixels, move a scripted pointer to world points and ask which handle, cursor or object
 * answers. World points must go through the transform of the display, which is not the one used
 * for the canvas.
 */
#include "display/QVEGraphDisplay.h"
#include "display/QVERectTracker.h"
#include "support/ScriptedDesktop.h"
#include "views/ViewFixture.h"

namespace qv {
namespace {

TEST(RectTracker, ShowsTheHandlesThatItHasRoomFor) {
    // A handle is 5 pixels square: 25 when filled, and 25 - 9 = 16 when only its outline is drawn.
    constexpr int solid = 25;
    constexpr int hollow = 16;
    // The mode decides which handles are solid, and a value outside the enumeration makes all
    // eight hollow. The size decides how many there are: a height of 4 has no room for the middle
    // handles at the sides, which leaves six, 5 by 5 leaves the corners, and 3 by 3 a single one.
    const struct {
        SIZE size;
        QVEHandleMode mode;
        int pixels;
    } cases[] = {
        {{100, 50}, QVEHandleMode::Corners, 4 * solid + 4 * hollow},
        {{100, 50}, QVEHandleMode::TopAndBottom, 2 * solid + 6 * hollow},
        {{100, 50}, QVEHandleMode{7}, 8 * hollow},
        {{10, 4}, QVEHandleMode::All, 6 * solid},
        {{5, 5}, QVEHandleMode::All, 4 * solid},
        {{3, 3}, QVEHandleMode::None, solid},
    };
    for (const auto& [size, mode, pixels] : cases) {
        Canvas canvas(120, 70);
        QVERectTracker(RECT::at({10, 10}, size), nullptr, mode).draw(canvas.dc);
        EXPECT_EQ(canvas.count(kSelectionBlue), pixels) << size.cx << 'x' << size.cy;
    }

    Canvas canvas(120, 70);
    QVERectTracker({10, 10, 110, 60}, nullptr, QVEHandleMode::All, true).draw(canvas.dc);
    // The region is one row of 40 pixels just above the rectangle. Half of them are blue, so the
    // frame is a broken line, with a dash at x = 18 and a gap at x = 22.
    EXPECT_EQ(canvas.count(kSelectionBlue, {10, 9, 50, 10}), 20);
    EXPECT_EQ(canvas.at(18, 9), kSelectionBlue);
    EXPECT_EQ(canvas.at(22, 9), whiteColor);
}

/// The graph on a display, with a selected node at the origin.
class Handles : public ViewTest {
protected:
    Handles() {
        manager->attachReceiver(display);
        display->onSize(0, 400, 300);
        display->graph(graph);
        display->zoomLevel(1);
        display->centerOn(0, 0);
        node->selected(true);
    }

    POINT pixelOf(QVPoint world) const { return display->transform().devicePoint(world); }

    std::optional<Cursor> cursorOver(QVEObject* object, QVPoint world) {
        // The pointer has to be moved first, because the arguments of onSetCursor carry no
        // position. An empty result means that the object left the cursor alone.
        window.pointAt(pixelOf(world));
        return object->onSetCursor({display, &window, HTCLIENT}) ? std::optional(desktop.cursor()) : std::nullopt;
    }

    ScriptedDesktop desktop;
    ScriptedWindow window{desktop};
    Ref<QVEGraphDisplay> display = makeRef<QVEGraphDisplay>(&window);
    QVENode* node = addNode({});
};

TEST_F(Handles, OfANodeAreNumberedRowByRowAndHaveTheirCursors) {
    const std::pair<QVPoint, SystemCursor> handles[] = {
        {{-23, 23}, SystemCursor::SizeNWSE}, {{0, 23}, SystemCursor::SizeNS},    {{23, 23}, SystemCursor::SizeNESW},
        {{-23, 0}, SystemCursor::SizeWE},    {{23, 0}, SystemCursor::SizeWE},    {{-23, -23}, SystemCursor::SizeNESW},
        {{0, -23}, SystemCursor::SizeNS},    {{23, -23}, SystemCursor::SizeNWSE}};
    // Numbers run from 0 at the top left to 7 at the bottom right. The middle row has only two
    // handles, so its right one is 4 and the next row starts at 5.
    LONG number = 0;
    for (const auto& [point, cursor] : handles) {
        EXPECT_EQ(node->nodeView()->resizeHandleAt(pixelOf(point), display), QVEResizeHandle{number++});
        EXPECT_EQ(cursorOver(node, point), Cursor(cursor));
    }
    EXPECT_EQ(cursorOver(node, {}), Cursor(SystemCursor::TrackFourWay));
    // This point is level with the top handles but lies between the middle one and the corner.
    EXPECT_FALSE(cursorOver(node, {12, 23}));

    node->selected(false);
    EXPECT_FALSE(node->nodeView()->resizeHandleAt(pixelOf({23, 23}), display));
    EXPECT_EQ(cursorOver(node, {23, 23}), Cursor(SystemCursor::TrackFourWay));
}

TEST_F(Handles, CountAsHitsOnlyWithADisplayWhichRemembersTheAnswer) {
    const QVEGraphView& view = *graph->graphView();
    EXPECT_FALSE(view.objectAt({23, 23}, nullptr, false, nullptr));
    EXPECT_EQ(view.objectAt({23, 23}, nullptr, false, display), node);
    node->selected(false);
    // The node is no longer selected, but the display still holds the answer for this point. It's
    // forgotten only after the reset, and the hit at the origin must not be reused for the corner.
    EXPECT_EQ(view.objectAt({23, 23}, nullptr, false, display), node);
    display->resetHitTestCache();
    EXPECT_EQ(view.objectAt({0, 0}, nullptr, false, display), node);
    EXPECT_FALSE(view.objectAt({23, 23}, nullptr, false, display));
}

TEST_F(Handles, OfALabelFollowItsFitMode) {
    QVENodeLabel* label = placed(node->newLabel(u"Some text"), {60, 20, 140, -20});
    QVELabelView& view = *label->labelView();
    label->selected(true);
    view.fitToNameMode(QVCOM::QVNameFitModeEnum::TightWidth);
    // Read after the mode is set, since TightWidth changes the width of the box.
    const QVRect box = label->textRect();
    const QVPoint aboveMiddle{box.center().x, box.top + 3};
    const QVPoint beyondCorner{box.right + 3, box.top + 3};
    EXPECT_TRUE(QVEGraphView::hitsLabelHandles(aboveMiddle, label, display));
    // The width follows the text, so the corner doesn't count as a hit, while the middle handle,
    // which changes only the height, does. resizeHandleAt still names the corner when asked
    // directly.
    EXPECT_FALSE(QVEGraphView::hitsLabelHandles(beyondCorner, label, display));
    EXPECT_EQ(view.resizeHandleAt(pixelOf(beyondCorner), display), QVEResizeHandle::TopRight);
    EXPECT_EQ(cursorOver(label, aboveMiddle), Cursor(SystemCursor::SizeNS));
    EXPECT_FALSE(cursorOver(label, box.center()));

    view.fitToNameMode(QVCOM::QVNameFitModeEnum::TightFit);
    EXPECT_EQ(cursorOver(label, box.center()), Cursor(SystemCursor::TrackFourWay));
}

TEST_F(Handles, ALeaderLineJoinsADraggedLabelToItsOwner) {
    QVENodeLabel* label = placed(node->newLabel(u""), {60, 10, 90, -10});
    const auto leaderPixels = [&] {
        // Each count needs an empty canvas, or the pixels of an earlier line would be included.
        canvas.clear();
        QVEDrawInfo info(display, canvas.dc, transform, layers, canvas.bitmap.rect(), QVEDrawTarget::Screen);
        info.drawInvisible(true);
        label->draw(info);
        return canvas.count(layers.boundsColor());
    };
    label->selected(true);
    // Being selected isn't enough: the line appears only once the label is invisible as well, and
    // suppressHidden removes it again.
    EXPECT_EQ(leaderPixels(), 0);
    label->visible(false);
    EXPECT_GT(leaderPixels(), 20);
    label->suppressHidden(true);
    EXPECT_EQ(leaderPixels(), 0);
}

} // namespace
} // namespace qv
