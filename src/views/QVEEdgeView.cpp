/*
 * Finds what lies under a point on an edge, works out how much room the edge takes, and starts the
 * tools that drag or reconnect it. Nearly all of it works on the route points of the owner edge,
 * and without an owner the queries come back empty or false. The press and the cursor share one
 * test for the ends, so that the cursor tells what a press will do. A new owner or width is
 * reported to the edge, since its reach depends on them.
 */
#include "views/QVEEdgeView.h"

#include "model/Utilities.h"
#include "model/events/QVEInputEvents.h"
#include "model/objects/QVEEdge.h"
#include "platform/Desktop.h"
#include "res/CursorId.h"
#include "tools/QVEDragEdgeTool.h"
#include "tools/QVEReconnectEdgeTool.h"
#include "views/ViewSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// In pixels.
constexpr LONG kBendBoxExtra = 7;
constexpr LONG kSelectedReach = 5;
constexpr LONG kHandleWidth = 5;
constexpr LONG kBoundsSlack = 10;

/// In world units.
constexpr LONG kEndTolerance = 4;

// Widths 1 and 2 give 1, and 3 gives 2, so a thin pen never loses its half.
LONG halfRoundedUp(LONG length) {
    return saturatedSum(length, 1) / 2;
}

// The differences are taken in 64 bits, as two far coordinates could overflow a LONG. The area is
// a square and its edge is excluded: a tolerance of 4 accepts an offset of 3.
bool isNear(QVPoint a, QVPoint b, LONG tolerance) {
    return std::abs(std::int64_t{a.x} - b.x) < tolerance && std::abs(std::int64_t{a.y} - b.y) < tolerance;
}

// The index must be that of a segment, because the point after it is read too. A slanted stretch
// of an orthogonal route gets the cursor for adding a bend, as do routes of other styles.
QVEToolCursorId segmentCursor(const QVDEdge& edge, std::size_t index) {
    const QVRoutePoints points = edge.points();
    if (edge.routingStyle() == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal) {
        if (points[index].x == points[index + 1].x)
            return VerticalSegmentCursor;
        if (points[index].y == points[index + 1].y)
            return HorizontalSegmentCursor;
    }
    return AddBendCursor;
}

} // namespace

QVEEdgeView::QVEEdgeView(QVEFactory*, LONG width) : m_width(width) {}

QVEEdgeView& QVEEdgeView::operator=(const QVEEdgeView& other) {
    if (this == &other)
        return *this;
    // The setters are used rather than the fields, so that an edge that already owns this view is
    // redrawn and learns of its new reach.
    QVEObjectView::operator=(other);
    arrowHeadSize(other.m_arrowHeadSize);
    width(other.m_width);
    return *this;
}

Ref<QVEEdgeView> QVEEdgeView::clone(QVEFactory* factory, QVEEdge* owner) const {
    return completeClone(makeRef<QVEEdgeView>(factory), *this, owner);
}

void QVEEdgeView::ownerEdge(QVEEdge* edge) {
    m_pOwner = edge;
    if (edge)
        edge->reachChanged();
}

void QVEEdgeView::width(LONG width) {
    assignAndRedraw(m_width, width, m_pOwner);
    if (m_pOwner)
        m_pOwner->reachChanged();
}

void QVEEdgeView::arrowHeadSize(QVTuple size) {
    assignAndRedraw(m_arrowHeadSize, size, m_pOwner);
}

std::optional<std::size_t> QVEEdgeView::segmentIndexAt(const QVPoint& point) const {
    if (!m_pOwner)
        return std::nullopt;
    // A width of 1 gives a tolerance of 2 before the conversion, and a width of 4 gives 3.
    const LONG tolerance = worldLength(*m_pOwner, halfRoundedUp(m_width) + 1);
    const QVRoutePoints points = m_pOwner->points();
    // Adding to the index, rather than subtracting from the unsigned size, keeps an empty route
    // from wrapping round.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (hitTestSegment(point, points[i], points[i + 1], tolerance))
            return i;
    }
    return std::nullopt;
}

QVPEdge* QVEEdgeView::segmentAt(const QVPoint& point) const {
    const std::optional<std::size_t> index = segmentIndexAt(point);
    // An index is found only when there is an owner, so the owner needs no check here.
    return index ? m_pOwner->segment(*index) : nullptr;
}

QVPNode* QVEEdgeView::bendAt(const QVPoint& point) const {
    if (!m_pOwner)
        return nullptr;
    const LONG side = worldLength(*m_pOwner, saturatedSum(m_width, kBendBoxExtra));
    const QVRoutePoints points = m_pOwner->points();
    // The two ends of the route are not bends, so point i is bend i - 1: a route of four points
    // has bends 0 and 1, at points 1 and 2.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (QVRect::around(points[i], {side, side}).contains(point))
            return m_pOwner->bend(i - 1);
    }
    return nullptr;
}

bool QVEEdgeView::hitTest(const QVPoint& point, const QVEDrawingLayerInfo*) const {
    return segmentIndexAt(point).has_value();
}

// Counts the reach of the selection whether or not the edge is selected, so it is never less than
// what intersects adds. A width of 1 gives 6.
LONG QVEEdgeView::pixelReach() const {
    return saturatedSum(halfRoundedUp(m_width), kSelectedReach);
}

bool QVEEdgeView::intersects(const QVRect& rect, const QVEDrawingLayerInfo*) const {
    if (!m_pOwner)
        return false;
    const LONG reach = saturatedSum(halfRoundedUp(m_width), m_pOwner->isSelected() ? kSelectedReach : 0);
    // Widening the rectangle once does the work of thickening every segment.
    const QVRect widened = rect.inflated(worldLength(*m_pOwner, reach));
    const QVRoutePoints points = m_pOwner->points();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (widened.intersectsSegment(points[i], points[i + 1]))
            return true;
    }
    return false;
}

QVRect QVEEdgeView::bounds(QVSpace space) const {
    if (!m_pOwner)
        return {};
    // Summed in 64 bits and then saturated. With an arrowhead 6 wide and a pen of 1 this is (6 + 1
    // + 10) / 2, which is 8.
    LONG margin = saturate((std::int64_t{std::max(m_arrowHeadSize.width, kHandleWidth)} + m_width + kBoundsSlack) / 2);
    const QVRoutePoints points = m_pOwner->points(space);
    if (space == QVSpace::World) {
        // Pen and arrowhead grow with the zoom, and in a close view outgrow a margin that is counted in pixels.
        const LONG drawnReach = halfRoundedUp(saturatedSum(m_arrowHeadSize.width, m_width));
        margin = std::max({worldLength(*m_pOwner, margin), drawnReach, arrowHeadOverhang(points)});
    }
    return points.extent().inflated(margin);
}

/// How far an arrowhead that is longer than the last stretch of the route reaches back past its start, with the
/// arrowhead's half width and the pen.
LONG QVEEdgeView::arrowHeadOverhang(const QVRoutePoints& points) const {
    // The route must have at least one point.
    const QVPoint tip = points.back();
    std::size_t before = points.size() - 1;
    // Points that coincide with the tip give the last stretch no length, so they are passed over.
    // If all of them coincide, the stretch is 0 and the whole arrowhead overhangs.
    while (before > 0 && points[before - 1] == tip)
        --before;
    const QVPoint from = before > 0 ? points[before - 1] : tip;
    // The factor 1.0 turns the subtraction into one of doubles, which can't overflow as LONGs
    // could.
    const double stretch = std::hypot(1.0 * tip.x - from.x, 1.0 * tip.y - from.y);
    const double overhang = m_arrowHeadSize.height - stretch;
    if (overhang <= 0)
        return 0;
    // An arrowhead 8 long and 6 wide on a stretch of 5, with a pen of 1, overhangs by 3; half the
    // widths adds 3.5, and 6.5 is rounded up to 7.
    const double reach = std::ceil(overhang + (static_cast<double>(m_arrowHeadSize.width) + m_width) / 2);
    // Capped before the cast, since converting a double beyond the range of LONG is undefined.
    return static_cast<LONG>(std::min(reach, static_cast<double>(std::numeric_limits<LONG>::max())));
}

bool QVEEdgeView::hitTestEnds(const QVPoint& point, bool& atSource, LONG tolerance) const {
    // Set on every call, and false when nothing is hit. On an edge so short that both ends are
    // near, the source wins.
    atSource = m_pOwner && isNear(m_pOwner->sourcePoint(), point, tolerance);
    return atSource || (m_pOwner && isNear(m_pOwner->targetPoint(), point, tolerance));
}

std::optional<QVEdgeEnd> QVEEdgeView::reconnectableEndAt(const QVPoint& point) const {
    bool atSource = false;
    // The order of the tests matters: a hit implies an owner, which the last test dereferences.
    if (disableReconnectEdge() || !hitTestEnds(point, atSource, kEndTolerance) || m_pOwner->isIntergraph())
        return std::nullopt;
    return atSource ? QVEdgeEnd::Source : QVEdgeEnd::Target;
}

bool QVEEdgeView::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    if (!m_pOwner)
        return false;
    // An end takes precedence over dragging, which is tried only while no tool is set. A tool that
    // the caller passed in also keeps the drag tool from being made, and makes the result true.
    if (const std::optional<QVEdgeEnd> end = reconnectableEndAt(event.logicalPoint()))
        tool = makeRef<QVEReconnectEdgeTool>(m_pOwner, *end, true, false, false);
    if (!tool && !disableDragEdge())
        tool = makeRef<QVEDragEdgeTool>(m_pOwner);
    return tool.get() != nullptr;
}

std::optional<Cursor> QVEEdgeView::cursorAt(const QVPoint& point) const {
    if (reconnectableEndAt(point))
        return ReconnectCursor;
    if (disableDragEdge())
        return std::nullopt;
    // Bends come before segments, because a bend also lies on the two segments that meet there and
    // would otherwise never get its own cursor.
    if (bendAt(point))
        return SystemCursor::TrackFourWay;
    if (const std::optional<std::size_t> index = segmentIndexAt(point))
        return segmentCursor(*m_pOwner, *index);
    return std::nullopt;
}

bool QVEEdgeView::onSetCursor(const QVESetCursorEvent& event) {
    if (!m_pOwner || !event.display)
        return false;
    const std::optional<Cursor> cursor = cursorAt(logicalCursorPosition(*event.display));
    if (cursor)
        Desktop::current().cursor(*cursor);
    // While dragging is enabled the event counts as handled even where no cursor was set. With
    // dragging disabled, only an end that can be reconnected handles it.
    return cursor || !disableDragEdge();
}

} // namespace qv
