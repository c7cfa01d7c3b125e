/*
 * Draws an edge as a polyline, with handles at its bends while it is selected on screen and an
 * arrowhead at its target. `draw` sets up pen and brush and hands over to `drawEdge`, which paints
 * the route first and the decorations over it. Route points become device pixels before they are
 * measured, cut or drawn. A route that reaches far beyond the surface is cut into pieces around
 * it, unless the device context takes lines of any length.
 */
#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVERectTracker.h"
#include "model/Utilities.h"
#include "model/objects/QVEEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "views/QVEEdgeView.h"
#include "views/ViewSupport.h"

namespace qv {

namespace {

// In pixels.
constexpr LONG kHandleSize = 5;
/// How far beyond the clip rectangle a route is cut off, and handles and arrowheads are still drawn.
constexpr LONG kRouteMargin = 250;
constexpr LONG kDecorationMargin = 500;
/// A route within this distance of the drawing surface is drawn uncut.
constexpr LONG kUncutReach = 16000;
constexpr std::int64_t kDashPeriodPerPenWidth = 24;

/// The part of a segment that lies in an area, as fractions of its length.
struct Stretch {
    double start = 0;
    double end = 1;
};

// Narrows the segment to the area's range on x, then on y, and keeps what both allow. With x
// running from 0 to 100 and an area from 25 to 75, the stretch is 0.25 to 0.75. Touching an edge
// counts as meeting the area.
std::optional<Stretch> stretchInside(const RECT& area, POINT a, POINT b) {
    Stretch inside;
    const auto narrow = [&inside](double from, double to, double low, double high) {
        // A segment that does not move on this axis would divide by zero below; it is either
        // within the range all along or not at all.
        if (from == to)
            return from >= low && from <= high;
        // A segment that runs right to left or upwards reaches `high` first, so the two fractions
        // are sorted. The braces matter: that overload returns values, while the two-argument one
        // would return references to temporaries that are already gone.
        const auto [enters, leaves] = std::minmax({(low - from) / (to - from), (high - from) / (to - from)});
        inside = {std::max(inside.start, enters), std::min(inside.end, leaves)};
        return inside.start <= inside.end;
    };
    const bool meets = narrow(a.x, b.x, area.left, area.right) && narrow(a.y, b.y, area.top, area.bottom);
    return meets ? std::optional(inside) : std::nullopt;
}

/// Where routes are cut: around the whole surface rather than the area being redrawn, since cutting rounds the ends
/// of a segment, which would shift some of its pixels from one partial redraw to the next.
RECT cuttingArea(const QVEDrawInfo& drawInfo) {
    return drawInfo.dc().bounds().united(drawInfo.clipRect());
}

// The factor 1.0 makes the subtraction one of doubles, as the difference of two distant LONGs
// could overflow. A negative fraction gives a point on the line before `a`.
POINT pointAlong(POINT a, POINT b, double fraction) {
    return {roundToLong(a.x + fraction * (1.0 * b.x - a.x)), roundToLong(a.y + fraction * (1.0 * b.y - a.y))};
}

/// Walks a route inward from one of its ends, passing over points that repeat.
class RouteWalk {
public:
    RouteWalk(const QVRoutePoints& points, QVEdgeEnd end) : m_points(points), m_end(end) {}

    // Needs a route of at least one point.
    QVPoint point() const { return m_points[m_end == QVEdgeEnd::Source ? m_steps : m_points.size() - 1 - m_steps]; }

    /// False when no other point follows.
    bool advance() {
        // When only repeats of the current point follow, the walk still ends on the last of them,
        // so `point()` is the same after a false answer.
        const QVPoint start = point();
        while (m_steps + 1 < m_points.size()) {
            ++m_steps;
            if (point() != start)
                return true;
        }
        return false;
    }

private:
    QVRoutePoints m_points;
    QVEdgeEnd m_end;
    std::size_t m_steps = 0;
};

} // namespace

// Never below one pixel: a width of 3 at zoom 0.1 truncates to 0 and is raised to 1.
int QVEEdgeView::devicePenWidth(const QVEDrawInfo& drawInfo) const {
    return std::max(truncateToLong(m_width * drawInfo.zoomLevel()), 1);
}

LONG QVEEdgeView::deviceLength(const QVEDrawInfo& drawInfo) const {
    // One more than the larger threshold, so the "longer than" test in `drawEdge` succeeds however
    // short the edge is.
    if (drawInfo.drawInvisible()) {
        const QVEDrawingLayerInfo& layers = drawInfo.drawingLayerInfo();
        return saturatedSum(
            std::max(layers.edgeLowResolutionDeviceThreshold(), layers.arrowHeadLowResolutionDeviceThreshold()), 1);
    }
    if (!m_pOwner)
        return 0;
    const QVRoutePoints points = m_pOwner->points();
    double length = 0;
    POINT previous = drawInfo.transform().devicePoint(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const POINT next = drawInfo.transform().devicePoint(points[i]);
        length += distance(std::exchange(previous, next), next);
    }
    return truncateToLong(length);
}

void QVEEdgeView::draw(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    // Off the screen a selected edge looks like any other: black and, by the same test in
    // `drawEdge`, without handles.
    const bool showsSelected = m_pOwner->isSelected() && drawInfo.onScreen();
    const COLORREF color = showsSelected ? selectionColor(drawInfo, QVERectTracker::defaultHandleColor) : blackColor;
    const CPen pen{color, devicePenWidth(drawInfo), PenStyle::Solid, PenCap::Flat, PenJoin::Bevel};
    const ScopedTools tools(drawInfo.dc(), pen, CBrush{color});
    drawEdge(drawInfo);
}

void QVEEdgeView::drawEdge(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    drawRoute(drawInfo);
    if (m_pOwner->isSelected() && drawInfo.onScreen())
        drawHandles(drawInfo);
    if (deviceLength(drawInfo) > drawInfo.drawingLayerInfo().arrowHeadLowResolutionDeviceThreshold()) {
        drawArrowHeadAt(drawInfo, QVEdgeEnd::Target);
        drawArrowHeadAt(drawInfo, QVEdgeEnd::Source);
    }
}

void QVEEdgeView::drawRoute(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    const QVRoutePoints points = m_pOwner->points();
    // Keeps its capacity from one edge to the next, which saves an allocation per call, and is
    // separate for each thread. The loop overwrites every element, so nothing of the previous
    // route remains.
    static thread_local Polyline whole;
    whole.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        whole[i] = drawInfo.transform().devicePoint(points[i]);

    const RECT reach = cuttingArea(drawInfo).inflated(kUncutReach);
    if (drawInfo.dc().drawsLinesOfAnyLength() ||
        std::all_of(whole.begin(), whole.end(), [&](POINT point) { return reach.contains(point); })) {
        drawInfo.dc().polyline(whole);
        return;
    }
    for (const Polyline& piece : clippedDevicePolylines(drawInfo))
        drawInfo.dc().polyline(piece);
}

// Segments that miss the area are left out, so a route that leaves it and returns yields several
// pieces. The length before each segment is summed over all segments, skipped ones too, because
// the dash phase depends on it.
std::vector<QVEEdgeView::Polyline> QVEEdgeView::clippedDevicePolylines(const QVEDrawInfo& drawInfo) const {
    std::vector<Polyline> pieces;
    if (!m_pOwner)
        return pieces;
    const int penWidth = devicePenWidth(drawInfo);
    // A pen wider than the margin pushes the cut further out, so neither a cut end nor half the
    // width of a skipped segment reaches the surface.
    const RECT area = cuttingArea(drawInfo).inflated(std::max(kRouteMargin, penWidth));
    const auto dashPeriod = static_cast<double>(kDashPeriodPerPenWidth * penWidth);
    const QVRoutePoints points = m_pOwner->points();
    double lengthBefore = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const POINT a = drawInfo.transform().devicePoint(points[i]);
        const POINT b = drawInfo.transform().devicePoint(points[i + 1]);
        const double length = distance(a, b);
        if (const std::optional<Stretch> inside = stretchInside(area, a, b)) {
            // The segment enters from outside, so a new piece begins. `start` above 0 also implies
            // that `a` and `b` differ, which makes the division by `length` valid.
            if (inside->start > 0) {
                // Moves the start back to a whole number of dash periods from the route's
                // beginning, so dashes do not shift. With 100 pixels before, entry after 1000 more
                // and a period of 24, 1100 leaves 20; the piece starts at 1080, which is 45
                // periods.
                const double intoDash = std::fmod(std::trunc(lengthBefore + inside->start * length), dashPeriod);
                pieces.push_back({pointAlong(a, b, inside->start - intoDash / length)});
            } else if (pieces.empty()) {
                pieces.push_back({a});
            }
            // When `a` is inside and a piece exists, the previous segment ended that piece at `a`,
            // so adding the end is enough.
            pieces.back().push_back(pointAlong(a, b, inside->end));
        }
        lengthBefore += length;
    }
    return pieces;
}

void QVEEdgeView::drawHandles(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    const RECT visible = drawInfo.clipRect().inflated(kDecorationMargin);
    const QVRoutePoints points = m_pOwner->points();
    // Only the bends get handles; a route of two points has none.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (const RECT box = markerBox(drawInfo, *m_pOwner, points[i], kHandleSize); box.intersects(visible))
            drawInfo.dc().ellipse(box);
    }
}

/// An end segment that is shorter than the arrowhead passes it on to the segment before.
void QVEEdgeView::drawArrowHeadAt(QVEDrawInfo& drawInfo, QVEdgeEnd end) {
    RouteWalk walk(m_pOwner->points(), end);
    QVPoint tip = walk.point();
    if (!walk.advance())
        return;
    QVPoint from = walk.point();
    // Both lengths are in world units, so zooming does not change the choice. For (0,0), (100,0),
    // (100,5) and a height of 10, the last segment measures 5, so the tip moves to (100,0) and
    // `from` becomes (0,0). This happens once at most, and not at all on a route with a single
    // segment.
    if (tip.distance(from) < m_arrowHeadSize.height && walk.advance())
        tip = std::exchange(from, walk.point());
    drawArrowHead(drawInfo, from, tip, end == QVEdgeEnd::Target);
}

void QVEEdgeView::drawArrowHead(QVEDrawInfo& drawInfo, QVPoint from, QVPoint tip, bool atTarget) {
    // For a source end the graph stays null, so nothing is drawn there.
    const QVDGraph* graph = atTarget && m_pOwner ? m_pOwner->coordinateGraph() : nullptr;
    if (!graph || graph->undirected())
        return;
    const QVTransform& transform = drawInfo.transform();
    const double width = m_arrowHeadSize.width * drawInfo.zoomLevel();
    const double height = m_arrowHeadSize.height * drawInfo.zoomLevel();
    const POINT point = transform.devicePoint(tip);
    // The margin grows with the arrowhead, so one whose tip is out of view is still drawn when its
    // body may reach in.
    const LONG margin = saturatedSum(kDecorationMargin, truncateToLong(std::max(width, height)));
    const double dx = transform.deviceX(tip.x) - transform.deviceX(from.x);
    const double dy = transform.deviceY(tip.y) - transform.deviceY(from.y);
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0 || !drawInfo.clipRect().inflated(margin).contains(point))
        return;

    // The slack keeps a corner that lies between two pixels on the same one, wherever the view is scrolled to.
    const auto behindTip = [&](double side) {
        constexpr double slack = 1e-6;
        // Goes back from the tip by `height` along the segment and by `side` across it. For dx 10,
        // dy 0, height 8 and width 6, the corners are 8 pixels left of the tip, 3 above and 3
        // below.
        return POINT{saturatedDifference(point.x, roundToLong((height * dx - side * dy) / length + slack)),
                     saturatedDifference(point.y, roundToLong((height * dy + side * dx) / length + slack))};
    };
    const POINT corners[] = {behindTip(width / 2), point, behindTip(-width / 2)};
    drawInfo.dc().polygon(corners);
}

} // namespace qv
