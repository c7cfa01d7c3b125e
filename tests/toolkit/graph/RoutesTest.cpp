/*
 * Checks where edges meet their nodes and how their routes run, with exact coordinates wherever
 * the result can be worked out by hand. The tests build their graphs in a fresh Drawing, change
 * nodes or edges and then read the route back, so they also check that a route keeps up with such
 * changes. World coordinates have y pointing up, and nodes are placed by their centre. Small
 * helpers judge properties such as lying on an outline or going around a node where no single
 * route is the right one. The last test draws a whole graph into a bitmap and counts pixels in it.
 */
#include "support/Canvas.h"
#include "support/Printers.h"
#include "toolkit/graph/DrawingFixture.h"
#include "toolkit/graph/QVTailors.h"

#include <limits>

namespace qv {
namespace {

// Corners are in thousandths of half the node's size, measured from its centre. In a node of 60 by
// 40, {1000, -1000} lands on (30, -20), so the apex is at the middle of the top side.
Ref<QVShape> triangle() {
    return QVShape::polygon({{0, 1000}, {1000, -1000}, {-1000, -1000}});
}
Ref<QVShape> diamond() {
    return QVShape::polygon({{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}});
}

// One row of the clipping table. The shape comes as a factory function, so the library's own
// shapes and the local polygons fit the same column.
struct ClipCase {
    const char* shape;
    Ref<QVShape> (*make)();
    // Centre of the far node, which is the point the clipped edge aims at.
    QVPoint towards;
    /// Where the edge leaves a node of 60 by 40 at the origin.
    QVPoint end;
};

TEST(Routes, StopAtTheOutlineOfTheEndNodes) {
    // The ends follow from half sizes of 30 and 20. On the diagonal the rectangle is left through
    // its top at y = 20. The ellipse gives x²/900 + x²/400 = 1, so x is 16.6 and rounds to 17. The
    // diamond gives x/30 + x/20 = 1, so x = 12. The triangle's right side runs from (0, 20) to
    // (30, -20) and crosses y = 0 at x = 15.
    const ClipCase cases[] = {
        {"rectangle", QVShape::rectangle, {200, 0}, {30, 0}},
        {"rectangle", QVShape::rectangle, {200, 200}, {20, 20}},
        {"ellipse", QVShape::ellipse, {0, -200}, {0, -20}},
        {"ellipse", QVShape::ellipse, {200, 200}, {17, 17}},
        {"triangle", triangle, {0, 200}, {0, 20}},
        {"triangle", triangle, {0, -200}, {0, -20}},
        {"triangle", triangle, {200, 0}, {15, 0}},
        {"diamond", diamond, {200, 200}, {12, 12}},
        {"diamond", diamond, {-200, 0}, {-30, 0}},
    };
    for (const ClipCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.shape << " towards " << testing::PrintToString(test.towards));
        Drawing drawing;
        QVDNode* const node = drawing.node({}, {60, 40});
        node->shape(test.make());
        QVDNode* const far = drawing.node(test.towards, {10, 10});
        const QVDEdge* const leaving = drawing.edge(node, far);
        // The same line in the other direction, so the target end has to be clipped just like the
        // source end.
        const QVDEdge* const arriving = drawing.edge(far, node);
        EXPECT_EQ(leaving->sourcePoint(), test.end);
        EXPECT_EQ(arriving->targetPoint(), test.end);
        // Moving the node moves the end with it.
        node->center({1000, 1000});
        // The far node moves by the same offset, which keeps the direction of the edge. The
        // expected end is then the old one plus that offset.
        far->center(test.towards + QVPoint{1000, 1000});
        EXPECT_EQ(leaving->sourcePoint(), (test.end + QVPoint{1000, 1000}));
    }
}

TEST(Routes, AnUnclippedEndRunsToWhereItAimsUnlessTheNodeForcesClipping) {
    Drawing drawing;
    QVDNode* const a = drawing.node({}, {60, 40});
    QVDEdge* const edge = drawing.edge(a, drawing.node({200, 0}));
    // Without clipping the end runs on to the node's centre, here (0, 0), instead of stopping at
    // the right side at x = 30.
    edge->isClipped(QVEdgeEnd::Source, false);
    EXPECT_EQ(edge->sourcePoint(), (QVPoint{0, 0}));
    // The node's setting wins over that of the edge, and it takes effect without touching the edge
    // again.
    a->forceClipping(true);
    EXPECT_EQ(edge->sourcePoint(), (QVPoint{30, 0}));
}

TEST(Routes, EndsAtConnectorsAndPortsWhereverTheOtherNodeIs) {
    Drawing drawing;
    QVDNode* const a = drawing.node({}, {60, 40});
    QVDNode* const b = drawing.node({300, 300});
    // The position is in thousandths of half the node's size: -1000 of 30 and 500 of 20 give (-30,
    // 10). That is on the left side although the other node is to the upper right, so the end
    // can't come from ordinary clipping.
    QVConnector* const connector = a->newConnector({-1000, 500}, {6, 6});
    QVDEdge* const attached = drawing.edge(a, b);
    attached->setSourceConnector(connector);
    EXPECT_EQ(attached->sourcePoint(), (QVPoint{-30, 10}));
    EXPECT_EQ(attached->fixedPoint(QVEdgeEnd::Source), (QVPoint{-30, 10}));
    // Moving the connector carries the attached end along: (0, -1000) is the middle of the bottom
    // side, at (0, -20).
    connector->perMilPosition({0, -1000});
    EXPECT_EQ(attached->sourcePoint(), (QVPoint{0, -20}));
    // A connector of another node attaches nothing; removing the connector frees the end.
    attached->setTargetConnector(connector);
    EXPECT_EQ(attached->targetConnector(), nullptr);
    a->removeConnector(connector);
    EXPECT_EQ(attached->sourceConnector(), nullptr);
    // The freed end is clipped towards the other node again. The direction to (300, 300) is
    // diagonal and meets the top side at (20, 20).
    EXPECT_EQ(attached->sourcePoint(), (QVPoint{20, 20}));

    // Ports count from the top of a side; one that the side lacks stands for its middle.
    QVDEdge* const ported = drawing.edge(a, b);
    // Three ports divide the right side, 40 high, into four steps of 10. From the top at y = 20
    // they are at 10, 0 and -10, and their numbers start at 1.
    a->tailor<QVHNodeTailor>().rightPorts(3);
    QVHEdgeTailor& ports = ported->tailor<QVHEdgeTailor>();
    ports.port(QVEdgeEnd::Source, {QVPortStyle::Right, 1});
    EXPECT_EQ(ported->sourcePoint(), (QVPoint{30, 10}));
    ports.port(QVEdgeEnd::Source, {QVPortStyle::Right, 3});
    EXPECT_EQ(ported->sourcePoint(), (QVPoint{30, -10}));
    // Only the right side was given ports, so number 7 at the bottom falls back to that side's
    // middle.
    ports.port(QVEdgeEnd::Source, {QVPortStyle::Bottom, 7});
    EXPECT_EQ(ported->sourcePoint(), (QVPoint{0, -20}));
    // Growing about the centre leaves the middle of the bottom side in place. Only the move of the
    // centre after it shifts the port, to x = 50.
    a->size({100, 40});
    EXPECT_EQ(ported->sourcePoint(), (QVPoint{0, -20}));
    a->center({50, 0});
    EXPECT_EQ(ported->sourcePoint(), (QVPoint{50, -20}));
    // A default port releases the end. An end held by neither port nor connector has no fixed
    // point, which is reported as nullopt.
    ports.port(QVEdgeEnd::Source, {});
    EXPECT_EQ(ported->fixedPoint(QVEdgeEnd::Source), std::nullopt);
}

/// Whether the point is on the outline, give or take what rounding to whole units takes.
bool isOnOutline(const QVDNode& node, QVPoint point) {
    // Looks at the four direct neighbours of the point. On the outline at least one is inside the
    // shape and at least one outside, while a point well inside or well outside finds them all
    // alike.
    bool inside = false;
    bool outside = false;
    for (const QVPoint step : {QVPoint{-1, 0}, QVPoint{1, 0}, QVPoint{0, -1}, QVPoint{0, 1}}) {
        const bool contains = node.shape().contains(point + step, node.center(), node.size());
        inside = inside || contains;
        outside = outside || !contains;
    }
    return inside && outside;
}

/// Whether the route runs around the node rather than through or along it.
bool goesAround(const QVDEdge& loop) {
    const QVRect box = loop.sourceNode()->box();
    const std::vector<QVPoint> points = loop.points().toVector();
    // The first and last points are skipped because they lie on the node itself. At least two
    // bends are required, and as the size is tested first, the iterator arithmetic isn't reached
    // for a shorter route.
    return points.size() >= 4 && std::all_of(points.begin() + 1, points.end() - 1, [&](QVPoint bend) {
               return !box.inflated(-1).contains(bend) && !box.contains(bend);
           });
}

TEST(Routes, LoopsGoAroundTheirNodeEachWiderThanTheLast) {
    Drawing drawing;
    QVDNode* const node = drawing.node({}, {60, 40});
    QVDEdge* const first = drawing.edge(node, node);
    QVDEdge* const second = drawing.edge(node, node);
    for (const QVDEdge* loop : {first, second}) {
        EXPECT_TRUE(goesAround(*loop));
        EXPECT_TRUE(node->box().contains(loop->sourcePoint()));
        EXPECT_TRUE(node->box().contains(loop->targetPoint()));
    }
    // The first loop's bounds, less a unit on each side, must be unchanged by cutting them with
    // the second's, which means that they lie within them. The unit leaves room for rounding.
    EXPECT_TRUE(first->pathBounds().inflated(-1).intersected(second->pathBounds()) == first->pathBounds().inflated(-1));
    EXPECT_GT(second->pathBounds().width(), first->pathBounds().width());

    // The loops follow the node through moves and resizes, and a loop that is given bends keeps them.
    node->center({500, 500});
    // The box now reaches 50 units from the centre instead of 30 and 20, so bends kept at their
    // old distance could end up inside the node.
    node->size({100, 100});
    EXPECT_TRUE(goesAround(*first));
    EXPECT_TRUE(goesAround(*second));
    const std::vector<QVPoint> bends{{560, 500}, {560, 580}};
    first->setBends(bends);
    // A move by 10 to the right shifts the given bends by 10 as well, from x = 560 to 570, and
    // doesn't replace them with a computed loop.
    node->center({510, 500});
    EXPECT_EQ(std::vector(first->bends().begin(), first->bends().end()),
              (std::vector<QVPoint>{{570, 500}, {570, 580}}));
}

TEST(Routes, LoopsLeaveAndReturnAtTwoPlacesOfAnyOutline) {
    for (Ref<QVShape> (*make)() : {QVShape::rectangle, QVShape::ellipse, triangle, diamond}) {
        Drawing drawing;
        QVDNode* const node = drawing.node({}, {40, 40});
        node->shape(make());
        // Both loops exist before the body first runs, since the braced list is evaluated as a
        // whole. The first one is therefore checked with the second already beside it.
        for (const QVDEdge* loop : {drawing.edge(node, node), drawing.edge(node, node)}) {
            SCOPED_TRACE(testing::PrintToString(loop->points().toVector()));
            EXPECT_TRUE(goesAround(*loop));
            EXPECT_NE(loop->sourcePoint(), loop->targetPoint());
            // The ends have to touch the shape and not merely its box. For the triangle and the
            // diamond, much of the box's border is away from the outline.
            for (const QVPoint end : {loop->sourcePoint(), loop->targetPoint()})
                EXPECT_TRUE(isOnOutline(*node, end));
        }
    }
}

TEST(Routes, ParallelEdgesSpreadOutAlongsideEachOther) {
    Drawing drawing;
    QVDNode* const a = drawing.node({}, {60, 60});
    QVDNode* const b = drawing.node({300, 0}, {60, 60});
    QVDEdge* const first = drawing.edge(a, b);
    QVDEdge* const second = drawing.edge(a, b);
    QVDEdge* const back = drawing.edge(b, a);
    QVDEdge* const bent = drawing.edge(a, b);
    // An edge with bends of its own takes no lane. The three others are centred on y = 0, at -10,
    // 0 and 10, and this one keeps its single bend.
    bent->setBends(std::array{QVPoint{150, 100}});
    // Called on one edge, this arranges all the parallel edges between the two nodes, including
    // the one that runs back.
    first->spreadParallel();

    // Lanes in list order, the same on the way back, the multi-edge spacing apart.
    std::vector<LONG> lanes;
    for (const QVDEdge* edge : {first, second, back}) {
        // Equal heights at both ends mean that the lane is level, parallel to the line between the
        // centres.
        EXPECT_EQ(edge->sourcePoint().y, edge->targetPoint().y);
        lanes.push_back(edge->sourcePoint().y);
    }
    EXPECT_EQ(lanes, (std::vector<LONG>{-10, 0, 10}));
    EXPECT_EQ(bent->bends().size(), 1U);

    // Narrow nodes squeeze the lanes into themselves.
    drawing.graph->multiEdgeSpacing(100);
    first->spreadParallel();
    for (const QVDEdge* edge : {first, back})
        EXPECT_TRUE(a->box().contains(edge->sourcePoint()) || a->box().contains(edge->targetPoint()));
    EXPECT_EQ(drawing.fault(), "");
}

TEST(Routes, FollowTheirRoutingStyle) {
    Drawing drawing;
    QVDNode* const a = drawing.node({}, {40, 40});
    QVDNode* const b = drawing.node({300, 200}, {40, 40});
    QVDEdge* const edge = drawing.edge(a, b);
    // Gives the polyline routing a bend to drop. Without it, the check for no bends would hold
    // even if nothing had been routed.
    edge->setBends(std::array{QVPoint{100, 150}});

    edge->routePolyline();
    EXPECT_EQ(edge->routingStyle(), QVCOM::QVEdgeRoutingStyleEnum::Polyline);
    // The route is found afresh around the nodes, and nothing stands between these two.
    EXPECT_EQ(edge->numberOfBends(), 0);

    edge->routeOrthogonal();
    // Holds when each segment keeps either x or y from one point to the next. A route of fewer
    // than two points passes as well.
    const auto isOrthogonal = [](const QVDEdge& route) {
        const std::vector<QVPoint> points = route.points().toVector();
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i].x != points[i - 1].x && points[i].y != points[i - 1].y)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(isOrthogonal(*edge));
    // Moving an end node must not leave a slanted last segment behind, and neither must the
    // explicit update of the ends below.
    b->center({250, -120});
    EXPECT_TRUE(isOrthogonal(*edge));
    edge->updateEnds();
    EXPECT_TRUE(isOrthogonal(*edge));

    edge->routeStraight();
    EXPECT_EQ(edge->numberOfBends(), 0);
    EXPECT_EQ(edge->routingStyle(), QVCOM::QVEdgeRoutingStyleEnum::Straight);
    // The extent of the route, whatever the pen: a low-resolution test measures it.
    EXPECT_EQ(edge->lineWidth(), std::max(edge->pathBounds().width(), edge->pathBounds().height()));
    // The centres are 250 apart across and 120 down. Clipped at both nodes, the line is still
    // about 210 wide, so the larger extent is well above 100.
    EXPECT_GT(edge->lineWidth(), 100);
}

TEST(Routes, AreFoundAtTheEndsOfTheCoordinates) {
    constexpr LONG kLow = std::numeric_limits<LONG>::min();
    constexpr LONG kHigh = std::numeric_limits<LONG>::max();
    // Pairs of nodes near the limits of LONG. In the rows with kHigh - 20 and kLow + 20 the outer
    // sides fall exactly on the limits, and the distance between the centres is larger than a LONG
    // can hold, so it can't be computed in that type.
    const struct {
        QVPoint from, to;
        QVTuple size;
    } cases[] = {
        {{kHigh - 100, kHigh - 100}, {kHigh - 100, kHigh - 400}, {40, 40}},
        {{kLow + 100, kLow + 100}, {kLow + 400, kLow + 100}, {40, 40}},
        {{kHigh - 20, 0}, {kLow + 20, 0}, {40, 40}},
        {{0, kHigh - 20}, {0, kLow + 20}, {40, 40}},
        // Nodes wider than half the coordinates, which saturate at their far sides.
        {{kLow / 2, 0}, {kHigh / 2, 0}, {kHigh, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to));
        Drawing drawing;
        QVDNode* const a = drawing.node(c.from, c.size);
        QVDNode* const b = drawing.node(c.to, c.size);
        // A node in the way between them, right at the middle.
        drawing.node(QVRect::spanning(a->center(), b->center()).center(), {40, 40});
        QVDEdge* const edge = drawing.edge(a, b);
        // The same edge is routed in both styles, so the orthogonal search starts from an edge
        // that already has a polyline route.
        for (const bool orthogonal : {false, true}) {
            orthogonal ? edge->routeOrthogonal() : edge->routePolyline();
            const std::vector<QVPoint> points = edge->points().toVector();
            // Ends the test at once on failure, because front() and back() on an empty vector are
            // undefined.
            ASSERT_GE(points.size(), 2U);
            // One unit of slack on each side allows for rounding of the clipped ends.
            EXPECT_TRUE(a->box().inflated(1, 1).contains(points.front()));
            EXPECT_TRUE(b->box().inflated(1, 1).contains(points.back()));
        }
    }
}

/// Draws the nodes' outlines and the routes, `scale` pixels to a world unit, for a person to look at. `topLeft` is
/// the world point at the top left corner.
void draw(const QVDGraph& graph, Canvas& canvas, QVPoint topLeft, LONG scale) {
    // Device y grows downwards while world y grows upwards, hence the swapped subtraction. With
    // topLeft {-180, 150} and a scale of 3, the world origin lands on pixel (540, 450).
    const auto toDevice = [&](QVPoint point) {
        return POINT{(point.x - topLeft.x) * scale, (topLeft.y - point.y) * scale};
    };
    // Outlines stay unfilled, so a shape drawn later doesn't cover what is beneath it. The order
    // matters too: the edges come after the nodes and lie on top of their outlines.
    canvas.dc.brush(CBrush::null());
    canvas.dc.pen({0x808080});
    for (const QVDNode* node : graph.nodes()) {
        const QVRect box = node->box();
        const POINT topLeftCorner = toDevice({box.left, box.top});
        const POINT bottomRight = toDevice({box.right, box.bottom});
        // GDI leaves out the right and bottom edge of a rectangle, so one pixel is added to make
        // the outline reach the converted corner.
        const RECT device{topLeftCorner.x, topLeftCorner.y, bottomRight.x + 1, bottomRight.y + 1};
        if (node->shape().kind() == QVShapeKind::Ellipse) {
            canvas.dc.ellipse(device);
        } else if (node->shape().kind() == QVShapeKind::Polygon) {
            std::vector<POINT> corners;
            for (const QVPoint corner : node->shape().points())
                corners.push_back(toDevice(QVShape::place(corner, node->center(), node->size())));
            canvas.dc.polygon(corners);
        } else {
            canvas.dc.rectangle(device);
        }
    }
    canvas.dc.pen({blackColor});
    for (const QVDEdge* edge : graph.edges()) {
        std::vector<POINT> points;
        for (const QVPoint point : edge->points().toVector())
            points.push_back(toDevice(point));
        canvas.dc.polyline(points);
    }
    QVLabelDList labels;
    graph.collectLabels(labels);
    // Label boxes use a colour other than black, as do the node outlines, so that counting black
    // pixels finds routes only.
    canvas.dc.pen({0xC00000});
    for (const QVLabel* label : labels) {
        const QVRect box = label->textRect();
        const POINT topLeftCorner = toDevice({box.left, box.top});
        const POINT bottomRight = toDevice({box.right, box.bottom});
        canvas.dc.rectangle({topLeftCorner.x, topLeftCorner.y, bottomRight.x + 1, bottomRight.y + 1});
    }
}

TEST(Routes, PictureOfClippedEndsLoopsAndLanes) {
    Drawing drawing;
    QVDNode* const hub = drawing.node({0, 0}, {60, 40});
    QVDNode* const round = drawing.node({-120, 80}, {50, 30});
    round->shape(QVShape::ellipse());
    QVDNode* const peak = drawing.node({120, 80}, {50, 40});
    peak->shape(triangle());
    QVDNode* const gem = drawing.node({0, -110}, {40, 40});
    gem->shape(diamond());
    for (QVDNode* node : {round, peak, gem})
        drawing.edge(hub, node);
    // A second edge between the same two nodes, after the one from the loop above. Spreading them
    // draws two lanes side by side.
    drawing.edge(hub, peak)->spreadParallel();
    drawing.edge(hub, hub);
    drawing.edge(hub, hub);
    drawing.edge(gem, gem);
    // Labels below and beside their nodes, and beside their edges.
    hub->newLabel(u"hub")->setSize({30, 10});
    QVNodeLabel* const beside = round->newLabel(u"round");
    beside->setSize({30, 10});
    beside->region(QVCOM::QVLabelRegionEnum::Left);
    for (QVDEdge* edge : hub->outEdges())
        edge->newLabel(u"edge")->setSize({16, 8});

    constexpr LONG scale = 3;
    Canvas canvas(360 * scale, 300 * scale);
    // The canvas covers 360 by 300 world units, so this top left corner puts the origin, and with
    // it the hub, in the middle.
    draw(*drawing.graph, canvas, {-180, 150}, scale);
    keepPicture(canvas.bitmap, "routes");
    // The routes leave the hub at its outline: nothing black inside it.
    const RECT inside{(180 - 29) * scale, (150 - 19) * scale, (180 + 29) * scale, (150 + 19) * scale};
    EXPECT_EQ(canvas.count(blackColor, inside), 0);
}

} // namespace
} // namespace qv
