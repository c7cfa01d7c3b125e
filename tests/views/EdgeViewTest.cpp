/*
 * Checks how edges and connectors are drawn, hit and measured, mostly by painting on a small
 * canvas and counting pixels of a known colour. World coordinates have y pointing up, and the
 * origin falls on pixel (100, 100) until a test zooms elsewhere. Widths of edges scale with the
 * zoom, whereas grab tolerances and connector sizes are counted in screen pixels, so many tests
 * repeat a check at another zoom.
 */
#include "platform/Cursor.h"
#include "res/CursorId.h"
#include "toolkit/graph/QVPath.h"
#include "views/ViewFixture.h"

namespace qv {
namespace {

using EdgeView = ViewTest;
using ConnectorView = ViewTest;

/// Notes the arrowheads that it is asked to draw at the target end, as the point they come from and their tip.
struct ArrowSpy : QVEEdgeView {
    ArrowSpy() : QVEEdgeView(nullptr) {}
    // Draws nothing and keeps only the latest call. An empty list therefore means that no
    // arrowhead was requested at the target.
    void drawArrowHead(QVEDrawInfo&, QVPoint from, QVPoint tip, bool atTarget) override {
        if (atTarget)
            points = {from, tip};
    }

    std::vector<QVPoint> points;
};

TEST_F(EdgeView, DrawsAnArrowheadAtTheTargetUnlessTheGraphIsUndirected) {
    addEdge({{-50, 0}, {50, 0}});
    paint();
    // Right and bottom are exclusive. The arrowhead widens the line to rows 97 to 103, and the 92
    // pixels left of x = 142 are the bare line, one pixel high from x = 50.
    EXPECT_EQ(canvas.inkBounds(), (RECT{50, 97, 151, 104}));
    EXPECT_EQ(canvas.count(blackColor, {0, 0, 142, 200}), 92);

    graph->undirected(true);
    paint();
    EXPECT_EQ(canvas.inkBounds(), (RECT{50, 100, 150, 101}));
}

TEST_F(EdgeView, PutsTheArrowheadOnASegmentThatIsLongEnough) {
    // A last segment of 8 carries the arrowhead, while one of 7 or of no length passes it back to
    // the segment before. A route of a single segment needs more: 11 is enough and 10 gets none.
    const std::pair<std::vector<QVPoint>, std::vector<QVPoint>> cases[] = {
        {{{0, 0}, {10, 0}}, {}},
        {{{0, 0}, {11, 0}}, {{0, 0}, {11, 0}}},
        {{{0, 0}, {40, 0}, {40, 8}}, {{40, 0}, {40, 8}}},
        {{{0, 0}, {40, 0}, {40, 7}}, {{0, 0}, {40, 0}}},
        {{{0, 0}, {40, 0}, {40, 0}}, {{0, 0}, {40, 0}}},
    };
    for (const auto& [route, arrow] : cases) {
        const auto spy = makeRef<ArrowSpy>();
        addEdge(route)->view(spy);
        paint();
        EXPECT_EQ(spy->points, arrow);
    }
}

TEST_F(EdgeView, ScalesItsPenAndShowsBendHandlesWhileSelected) {
    QVEEdge* edge = addEdge({{-40, 0}, {0, 0}, {0, -40}});
    zoomTo(2);
    edge->edgeView()->width(2);
    paint();
    // Column 50 crosses the horizontal segment, so the count is the pen's thickness: a width of 2
    // at zoom 2 gives 4 pixels.
    EXPECT_EQ(canvas.count(blackColor, {50, 0, 51, 200}), 4);

    edge->edgeView()->width(0);
    edge->selected(true);
    paint();
    EXPECT_EQ(canvas.count(blackColor), 0);
    // A width of 0 still draws a line one pixel thick, now in the selection colour.
    EXPECT_EQ(canvas.count(kSelectionBlue, {50, 0, 51, 200}), 1);
    // Row 99 is just above the line, so the 5 pixels found there belong to the handle at the bend.
    EXPECT_EQ(canvas.count(kSelectionBlue, {90, 99, 110, 100}), 5);
}

TEST_F(EdgeView, CutsItsRouteNearTheClipAtWholeDashPeriods) {
    const QVEEdgeView& view = *addEdge({{-1100, 0}, {900, 0}, {900, 50}, {0, 50}})->edgeView();
    // The pieces enter at x = -250 and x = 450, which is 750 and 2600 pixels along the route.
    const std::vector<QVEEdgeView::Polyline> pieces{{{-250 - 750 % 24, 100}, {450, 100}},
                                                    {{450 + 2600 % 24, 50}, {100, 50}}};
    // Each piece starts earlier than its entry by the remainder of the distance over 24, so the
    // dashes keep their phase. 750 leaves 6, which moves -250 to -256; 2600 leaves 8, which moves
    // 450 to 458, as that piece runs leftwards.
    EXPECT_EQ(view.clippedDevicePolylines(drawInfo()), pieces);

    // At zoom 2 the ends lie 4000000000 pixels out, beyond 32 bits, yet the line must still cross
    // the canvas two pixels thick.
    addEdge({{-2'000'000'000, -30}, {2'000'000'000, -30}});
    zoomTo(2);
    paint();
    EXPECT_EQ(canvas.count(blackColor, {0, 150, 200, 170}), 2 * 200);
}

TEST_F(EdgeView, AFarRouteDrawsTheSamePixelsInEveryPartialRedraw) {
    addEdge({{-300'000, -100'001}, {300'000, 100'000}});
    addEdge({{-10'000, -30'001}, {10'000, 30'000}})->edgeView()->width(3);
    paint();
    // A copy, because the canvas is cleared and reused for each partial redraw.
    CBitmap whole = canvas.bitmap;
    // Each part cuts the long routes at other places. If a cut changed the slope even slightly,
    // some pixels would differ from the full picture.
    for (const RECT part : {RECT{0, 0, 100, 200}, RECT{37, 50, 141, 120}, RECT{120, 0, 200, 200}}) {
        canvas.clear();
        const ScopedClip clip(canvas.dc, part);
        QVEDrawInfo info(nullptr, canvas.dc, transform, layers, part, QVEDrawTarget::Screen);
        graph->draw(info);
        EXPECT_EQ(difference(RasterDC(canvas.bitmap).readPixels(part), RasterDC(whole).readPixels(part)), RECT{})
            << part.left << "," << part.top;
    }
    // Scrolled by whole pixels, it is the same picture moved.
    zoomTo(1, {100, 104});
    paint();
    EXPECT_EQ(
        difference(RasterDC(canvas.bitmap).readPixels({0, 4, 200, 200}), RasterDC(whole).readPixels({0, 0, 200, 196})),
        RECT{});
}

TEST_F(EdgeView, FindsSegmentsBendsAndEndsWithinTolerancesCountedInPixels) {
    QVEEdge* edge = addEdge({{0, 0}, {100, 0}, {100, 100}});
    QVEEdgeView& view = *edge->edgeView();
    // Each kind of target has its own reach at zoom 1: a segment is hit at 2 and missed at 3, a
    // bend is hit at 4 and missed at 5, and an end is hit at 3 and missed at 4.
    EXPECT_EQ(view.segmentAt({50, 2}), edge->segment(0));
    EXPECT_EQ(view.segmentAt({102, 50}), edge->segment(1));
    EXPECT_FALSE(view.hitTest({50, 3}, nullptr));
    EXPECT_EQ(view.bendAt({104, -4}), edge->bend(0));
    EXPECT_FALSE(view.bendAt({105, 0}));
    // The ends of the route are not bends, even when hit exactly.
    EXPECT_FALSE(view.bendAt({0, 0}));
    EXPECT_EQ(view.reconnectableEndAt({3, -3}), QVEdgeEnd::Source);
    EXPECT_EQ(view.reconnectableEndAt({100, 97}), QVEdgeEnd::Target);
    EXPECT_FALSE(view.reconnectableEndAt({4, 0}));

    // The rectangle ends 6 above the route and touches it only once the edge is selected.
    EXPECT_FALSE(view.intersects({40, 20, 60, 6}, nullptr));
    edge->selected(true);
    EXPECT_TRUE(view.intersects({40, 20, 60, 6}, nullptr));

    zoomTo(0.1);
    // 20 units are only 2 pixels at this zoom, so the same tolerance now reaches ten times as far.
    EXPECT_TRUE(view.hitTest({50, 20}, nullptr));
}

TEST_F(EdgeView, BoundsCoverTheArrowheadAtEveryZoom) {
    QVEEdgeView& view = *addEdge({{-50, 0}, {0, 0}})->edgeView();
    view.arrowHeadSize({12, 8});
    EXPECT_EQ(view.bounds(), (QVRect{-61, 11, 11, -11}));
    zoomTo(10);
    paint();
    const RECT covered = transform.transformSize(view.bounds());
    // The union equals the covered area only if no ink lies outside it.
    EXPECT_EQ(covered.united(canvas.inkBounds()), covered);
    EXPECT_EQ(view.bounds(QVSpace::Local), (QVRect{-61, 11, 11, -11}));
}

TEST_F(EdgeView, BoundsCoverAnArrowheadLongerThanTheRoute) {
    // The route is about 3.6 units long and the arrowhead 12, so the bounds cannot be taken from
    // the route alone.
    QVEEdgeView& view = *addEdge({{-3, 2}, {0, 0}})->edgeView();
    view.arrowHeadSize({12, 8});
    view.width(2);
    zoomTo(6);
    paint();
    const RECT covered = transform.transformSize(view.bounds());
    EXPECT_EQ(covered.united(canvas.inkBounds()), covered);
}

TEST_F(EdgeView, CursorTellsWhatAPressWouldDo) {
    QVEEdge* edge = addEdge({{0, 0}, {100, 0}, {100, 100}});
    QVEEdgeView& view = *edge->edgeView();
    // The ends are tried before the segments: with reconnecting off, the same point gives the
    // segment's cursor, and with dragging off as well there is none.
    EXPECT_EQ(view.cursorAt({0, 0}), Cursor(ReconnectCursor));
    EXPECT_EQ(view.cursorAt({100, 0}), Cursor(SystemCursor::TrackFourWay));
    EXPECT_EQ(view.cursorAt({50, 0}), Cursor(AddBendCursor));
    edge->routingStyle(QVCOM::QVEdgeRoutingStyleEnum::Orthogonal);
    EXPECT_EQ(view.cursorAt({50, 0}), Cursor(HorizontalSegmentCursor));
    EXPECT_EQ(view.cursorAt({100, 50}), Cursor(VerticalSegmentCursor));
    view.disableReconnectEdge(true);
    EXPECT_EQ(view.cursorAt({0, 0}), Cursor(HorizontalSegmentCursor));
    view.disableDragEdge(true);
    EXPECT_FALSE(view.cursorAt({0, 0}));
}

TEST_F(ConnectorView, KeepsItsSizeOnTheScreen) {
    QVEConnector* connector = addNode({-20, 0})->newConnector({1000, 0});
    for (const double zoom : {0.5, 1.0, 7.0}) {
        zoomTo(zoom);
        paint();
        EXPECT_EQ(canvas.count(kCyan), 16);
        // Equal counts in the whole canvas and in the 4 by 4 square mean that the connector fills
        // that square and nothing else, at each zoom.
        EXPECT_EQ(canvas.count(kCyan, {98, 98, 102, 102}), 16);
    }
    connector->selected(true);
    paint();
    EXPECT_EQ(canvas.count(kRed), 16);

    zoomTo(0.5);
    const QVEConnectorView& view = *connector->connectorView();
    // The local bounds reach 3 units from the centre. At zoom 0.5 that takes 6 world units, so the
    // world bounds are twice as large.
    EXPECT_EQ(view.bounds(), (QVRect{-6, 6, 6, -6}));
    EXPECT_EQ(view.bounds(QVSpace::Local), (QVRect{-3, 3, 3, -3}));
    EXPECT_TRUE(view.hitTest({6, 0}, nullptr));
    // The point is inside the bounds but about 7.1 from the centre, and it misses.
    EXPECT_FALSE(view.hitTest({5, 5}, nullptr));
    // The rectangle shares just the corner (6, 6) with the bounds, and touching counts.
    EXPECT_TRUE(view.intersects({6, 9, 9, 6}, nullptr));
}

} // namespace
} // namespace qv
