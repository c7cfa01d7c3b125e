/*
 * Widens the bounds and the hit test of a route segment to take in what the edge's view paints.
 * Both get the pen's width from the view of the owning edge, and fall back on the base class when
 * there is no such view. On a curved edge the hit test also looks at the neighbouring segments,
 * whose ends shape the rounded corners.
 */
#include "model/objects/QVEPEdge.h"

#include "model/Utilities.h"
#include "model/objects/QVEEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "views/QVEEdgeView.h"

namespace qv {
namespace {

/// The mean of the points, without its fraction.
QVPoint mean(std::initializer_list<QVPoint> points) {
    // Sums in 64 bits, as adding a few large coordinates could overflow a LONG. The list must not
    // be empty, since its size is the divisor.
    std::int64_t x = 0;
    std::int64_t y = 0;
    for (const QVPoint point : points) {
        x += point.x;
        y += point.y;
    }
    const auto count = static_cast<std::int64_t>(points.size());
    return {saturate(x / count), saturate(y / count)};
}

/// A rounded corner counts as two chords, which start a third of the way along each of its segments.
bool meetsRoundedCorner(const QVRect& rect, QVPoint before, QVPoint corner, QVPoint after, LONG halfWidth) {
    // Naming the corner twice weights it. From (0,0) by the corner (30,0) to (30,30), the start is
    // (20,0), the end (30,10) and the middle (27,2), its fractions dropped.
    const QVPoint start = mean({before, corner, corner});
    const QVPoint end = mean({after, corner, corner});
    const QVPoint middle = mean({start, corner, corner, end});
    return segmentIntersectsRect(rect, start, middle, halfWidth) || segmentIntersectsRect(rect, middle, end, halfWidth);
}

} // namespace

const QVEEdgeView* QVEPEdge::edgeView() const {
    const QVEEdge* const edge = editorPart(ownerEdge());
    return edge ? edge->edgeView() : nullptr;
}

QVRect QVEPEdge::bounds(QVSpace space) const {
    const QVRect line = QVPEdge::bounds(space);
    const QVEEdgeView* const view = edgeView();
    const QVDGraph* const graph = view ? ownerEdge()->ownerGraph() : nullptr;
    if (!graph)
        return line;
    // This is in device pixels: a pen of 3 with a head 8 wide gives 11 / 2 = 5. World bounds need
    // it converted by the graph, hence the check above.
    const LONG half = saturatedSum(view->width(), carriesArrowHead() ? view->arrowHeadSize().width : 0) / 2;
    const QVTuple margin = space == QVSpace::World ? graph->deviceToWorldSize({half, half}) : QVTuple{half, half};
    return line.inflated(margin.width, margin.height);
}

bool QVEPEdge::intersectsRect(const QVRect& rect, QVSpace space) const {
    const QVEEdgeView* const view = edgeView();
    if (!view || !ownerEdge()->isViewable())
        return QVPEdge::intersectsRect(rect, space);

    // Adding 1 rounds the half up, so that the thinnest pen still has a margin: widths 1 and 2
    // give 1, width 3 gives 2.
    const LONG half = saturatedSum(view->width(), 1) / 2;
    const QVRect grown = rect.inflated(half);
    const QVPoint from = sourcePoint(space);
    const QVPoint to = targetPoint(space);
    if (grown.intersectsSegment(from, to))
        return true;
    // Corners are tried only after the straight line has missed. The first segment has no previous
    // one and the last no next, so each side is tested for null.
    return isCurved() && ((next() && meetsRoundedCorner(grown, from, to, next()->targetPoint(space), half)) ||
                          (previous() && meetsRoundedCorner(grown, previous()->sourcePoint(space), from, to, half)));
}

} // namespace qv
