// The routes that an edge finds by itself: straight ones, loops, elbows, and lanes beside parallel edges.

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphStructure.h"
#include "toolkit/graph/QVLayoutBridge.h"

namespace qv {
namespace {

/// How far a node's innermost loop reaches beyond it.
constexpr LONG kLoopReach = 16;
/// Parallel edges keep within this part of the smaller node's shorter side.
constexpr double kSpreadShare = 0.8;

bool isSlanted(QVPoint a, QVPoint b) {
    return a.x != b.x && a.y != b.y;
}

LONG halfway(LONG a, LONG b) {
    return saturate((std::int64_t{a} + b) >> 1);
}

/// A loop around the top right corner. A wider one starts nearer the centre, so that no two cross. Its ends lie less
/// than halfway to the corner, where they meet a diamond or an ellipse at two places, not one.
QVRouteShape loopAround(const QVRect& box, LONG rank, LONG spacing) {
    const LONG reach = saturate(kLoopReach + std::int64_t{rank - 1} * spacing);
    const QVRect outer = box.inflated(reach);
    const LONG parts = saturatedSum(rank, 2);
    const QVPoint aim{box.width() / 2 / parts, box.height() / 2 / parts};
    const QVPoint inner = box.center() + aim;
    return {
        {{inner.x, outer.top}, {outer.right, outer.top}, {outer.right, inner.y}}, {{{aim.x, 0}, {0, aim.y}}}, 0, rank};
}

/// The two bends of a Z whose middle runs through the wider of the gaps between two boxes.
std::vector<QVPoint> elbowBetween(const std::array<QVRect, 2>& boxes, QVPoint from, QVPoint to) {
    const QVRect gap{std::min(boxes[0].right, boxes[1].right), std::max(boxes[0].bottom, boxes[1].bottom),
                     std::max(boxes[0].left, boxes[1].left), std::min(boxes[0].top, boxes[1].top)};
    if (gap.width() >= gap.height()) {
        const LONG x = halfway(gap.left, gap.right);
        return {{x, from.y}, {x, to.y}};
    }
    const LONG y = halfway(gap.bottom, gap.top);
    return {{from.x, y}, {to.x, y}};
}

/// Slides a bend along its segment to `next`, until its segment to `end` is level or upright.
void slideInLine(QVPoint& bend, QVPoint next, QVPoint end) {
    if (!isSlanted(bend, end))
        return;
    if (bend.y == next.y)
        bend.x = end.x;
    else
        bend.y = end.y;
}

bool canSpread(const QVDEdge& edge) {
    return edge.bends().empty() && !edge.fixedPoint(QVEdgeEnd::Source) && !edge.fixedPoint(QVEdgeEnd::Target);
}

} // namespace

void QVDEdge::routingStyle(QVCOM::QVEdgeRoutingStyleEnum style) {
    if (style < QVCOM::QVEdgeRoutingStyleEnum::Manual || style > QVCOM::QVEdgeRoutingStyleEnum::Orthogonal ||
        style == m_routingStyle)
        return;
    m_routingStyle = style;
    aboutToChange();
}

void QVDEdge::route() {
    switch (m_routingStyle) {
    case QVCOM::QVEdgeRoutingStyleEnum::Manual: refit(); break;
    case QVCOM::QVEdgeRoutingStyleEnum::Straight: routeStraight(); break;
    case QVCOM::QVEdgeRoutingStyleEnum::Polyline: routePolyline(); break;
    case QVCOM::QVEdgeRoutingStyleEnum::Orthogonal: routeOrthogonal(); break;
    }
}

void QVDEdge::routeStraight() {
    const QVEditBatch batch;
    routingStyle(QVCOM::QVEdgeRoutingStyleEnum::Straight);
    setBends({});
    spreadParallel();
}

void QVDEdge::routePolyline() {
    const QVEditBatch batch;
    routingStyle(QVCOM::QVEdgeRoutingStyleEnum::Polyline);
    if (const auto points = routeAroundNodes(*this, false))
        setRoute(*points);
    else
        refit();
}

void QVDEdge::routeOrthogonal() {
    const QVEditBatch batch;
    routingStyle(QVCOM::QVEdgeRoutingStyleEnum::Orthogonal);
    if (const auto points = routeAroundNodes(*this, true)) {
        setRoute(*points);
        return;
    }
    setBends({});
    updateEnds();
}

/// Gives a loop without bends the library's own, keeps those around the node, and takes them from what is no loop.
void QVDEdge::shapeLoop() {
    LONG rank = routeShape().loopRank;
    if (!isLoop()) {
        if (rank > 0)
            routeShape({});
        return;
    }
    if (rank <= 0 && !bends().empty())
        return;
    if (rank <= 0) {
        rank = 1;
        for (const QVDEdge* other : sourceNode()->outEdges())
            rank = std::max(rank, saturatedSum(other->routeShape().loopRank, 1));
    }
    const LONG spacing = QVGraphStructure::levelOf(*sourceNode())->multiEdgeSpacing();
    routeShape(loopAround(endBoxes(QVSpace::Local)[0], rank, spacing));
}

/// Makes the first and the last segment level or upright again after the nodes have moved.
void QVDEdge::straightenEnds() {
    if (routeShape().loopRank > 0 || (isLoop() && bends().empty()))
        return;
    const Boxes boxes = endBoxes(QVSpace::Local);
    const auto [from, to] = aims(boxes);
    QVRouteShape shape = routeShape();
    std::vector<QVPoint>& bends = shape.bends;
    if (bends.empty()) {
        if (isSlanted(from, to))
            bends = elbowBetween(boxes, from, to);
    } else if (bends.size() > 1) {
        slideInLine(bends.front(), bends[1], from);
        slideInLine(bends.back(), bends[bends.size() - 2], to);
    } else if (QVPoint& bend = bends.front(); isSlanted(from, bend) || isSlanted(bend, to)) {
        bend = bend.x == from.x || bend.y == to.y ? QVPoint{from.x, to.y} : QVPoint{to.x, from.y};
    }
    if (!bends.empty() && shape.spread != 0) {
        // A lane depends on the direction between the nodes, which a bent edge must not.
        shape.aims = {from - boxes[0].center(), to - boxes[1].center()};
        shape.spread = 0;
    }
    routeShape(std::move(shape));
}

void QVDEdge::spreadParallel() {
    if (!sourceNode() || isLoop() || !isShown())
        return;
    std::vector<QVDEdge*> lanes = QVGraphStructure::edgesBetween(*sourceNode(), *targetNode());
    std::erase_if(lanes, [](const QVDEdge* edge) { return !canSpread(*edge); });
    if (lanes.empty())
        return;
    QVGraphStructure::sortInListOrder(lanes);

    const Boxes boxes = endBoxes(QVSpace::Local);
    const LONG room = std::min({boxes[0].width(), boxes[0].height(), boxes[1].width(), boxes[1].height()});
    const auto gaps = static_cast<double>(lanes.size() - 1);
    const LONG wanted = (m_pFrame ? m_pFrame : sourceNode()->ownerGraph())->multiEdgeSpacing();
    const double spacing = std::min<double>(wanted, kSpreadShare * room / std::max(gaps, 1.0));

    const QVEditBatch batch;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        QVDEdge& edge = *lanes[i];
        const LONG offset = roundToLong((static_cast<double>(i) - gaps / 2) * spacing);
        const LONG spread = edge.sourceNode() == lanes.front()->sourceNode() ? offset : -offset;
        if (spread != edge.routeShape().spread) {
            edge.routeShape({{}, {}, spread});
            edge.aboutToChange();
            edge.updateEnds();
        }
    }
}

} // namespace qv
