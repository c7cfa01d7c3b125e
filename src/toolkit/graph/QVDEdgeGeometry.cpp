// The points of an edge's route, and how its ends meet its nodes.

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

// The point must lie in the box, otherwise its projections can miss the sides. In a box from 0 to
// 200 across and 0 to 100 up, (30, 50) is 30 from the left side and at least 50 from the others,
// and gives (0, 50). On a tie the earlier candidate wins, in the order left, right, top, bottom.
QVPoint nearestOnBorder(const QVRect& box, QVPoint inside) {
    const std::array<QVPoint, 4> candidates{
        {{box.left, inside.y}, {box.right, inside.y}, {inside.x, box.top}, {inside.x, box.bottom}}};
    return *std::min_element(candidates.begin(), candidates.end(),
                             [inside](QVPoint a, QVPoint b) { return a.distance(inside) < b.distance(inside); });
}

/// How far along a side a port lies.
LONG portDistance(LONG side, LONG number, LONG ports) {
    // Also catches a side without ports, where every number gives the middle.
    if (number < 1 || number > ports)
        return side / 2;
    // Ports divide the side into equal parts and keep off its corners: three ports on a side of
    // 100 lie at 25, 50 and 75. The product is taken in 64 bits because a long side times a port
    // number can exceed a LONG.
    return saturate(std::int64_t{side} * number / (std::int64_t{ports} + 1));
}

// Ports count from the left along the top and bottom, and from the top down along the left and
// right, hence the subtraction: y grows upwards. Any other style gives nothing, which leaves the
// end free.
std::optional<QVPoint> portPoint(const QVRect& box, QVPortStyle side, LONG number, const QVHNodeTailor& ports) {
    const auto fromTop = [&](LONG count) {
        return saturatedDifference(box.top, portDistance(box.height(), number, count));
    };
    const auto fromLeft = [&](LONG count) { return saturatedSum(box.left, portDistance(box.width(), number, count)); };
    switch (side) {
    case QVPortStyle::Left: return QVPoint{box.left, fromTop(ports.leftPorts())};
    case QVPortStyle::Right: return QVPoint{box.right, fromTop(ports.rightPorts())};
    case QVPortStyle::Top: return QVPoint{fromLeft(ports.topPorts()), box.top};
    case QVPortStyle::Bottom: return QVPoint{fromLeft(ports.bottomPorts()), box.bottom};
    default: return std::nullopt;
    }
}

/// The step of a given length to the left of the way from one point to another.
QVPoint stepAside(QVPoint from, QVPoint to, LONG length) {
    // Equal points have no direction, and their distance of 0 must not become a divisor.
    if (length == 0 || from == to)
        return {};
    const QVPoint way = to - from;
    const double factor = length / from.distance(to);
    // Turns the way a quarter to the left and scales it: from (0, 0) to (100, 0) with length 10
    // gives (0, 10). A negative length steps to the right.
    return {roundToLong(-factor * way.y), roundToLong(factor * way.x)};
}

} // namespace

const QVRouteShape& QVDEdge::routeShape() const {
    // Shared by the edges without Extras, so that reading a plain straight route allocates
    // nothing.
    static const QVRouteShape straight;
    return m_pExtras ? m_pExtras->route : straight;
}

const QVRouteShape& QVDEdge::ownRouteShape() const {
    // Relies on a rule: while a node stands in for another, both Extras and ownRoute exist.
    return hasStandIn() ? *m_pExtras->ownRoute : routeShape();
}

void QVDEdge::routeShape(QVRouteShape shape) {
    // An unchanged shape also must not create Extras for an edge that has none.
    if (shape == routeShape())
        return;
    Extras& extras = this->extras();
    // Segment and bend objects are counted along the route, so they survive only while the number
    // of bends stays the same. Marking the change and refitting the ends are left to the caller.
    if (shape.bends.size() != extras.route.bends.size())
        dropPathObjects();
    extras.route = std::move(shape);
}

void QVDEdge::shiftBends(QVPoint offset) {
    if (!m_pExtras)
        return;
    m_pExtras->route.shift(offset);
    if (m_pExtras->ownRoute)
        m_pExtras->ownRoute->shift(offset);
}

std::span<const QVPoint> QVDEdge::bends() const {
    // A view into the stored route, valid only until that route changes.
    return m_pExtras ? std::span<const QVPoint>(m_pExtras->route.bends) : std::span<const QVPoint>();
}

void QVDEdge::setBends(std::span<const QVPoint> bends, QVSpace space) {
    // The points are copied before the old route goes, so a caller may pass this edge's own bends.
    // Aims, lane and loop rank start afresh.
    QVRouteShape shape{{bends.begin(), bends.end()}};
    shape.shift(-originIn(space));
    routeShape(std::move(shape));
    aboutToChange();
    refit();
}

void QVDEdge::setRoute(std::span<const QVPoint> points, QVSpace space) {
    if (points.size() < 2) {
        setBends({});
        return;
    }
    const QVPoint origin = originIn(space);
    QVRouteShape shape{{points.begin() + 1, points.end() - 1}};
    shape.shift(-origin);
    if (sourceNode()) {
        const Boxes boxes = endBoxes(QVSpace::Local);
        // Aims are kept as offsets from the box centres, which is why they follow the nodes. With
        // a centre at (50, 50), a first point of (70, 50) is stored as (20, 0); once the centre is
        // at (150, 50), the end aims at (170, 50).
        shape.aims = {points.front() - origin - boxes[0].center(), points.back() - origin - boxes[1].center()};
    }
    routeShape(std::move(shape));
    aboutToChange();
    refit();
}

// Reading the route.

QVRoutePoints QVDEdge::points(QVSpace space) const {
    // Local points are the settled ones and leave previews out.
    if (space == QVSpace::Local)
        return {m_ends[0].point, bends(), {}, m_ends[1].point};
    const QVPoint origin = QVGraphStructure::worldOriginOf(m_pFrame);
    const auto mayBeDisplaced = [this](const QVDNode* node) {
        // A node in a deeper graph can be displaced by a preview of something around it, without
        // having the state bit itself, so it takes the slower way too.
        return node->hasState(QVStateBit::Previewed) || node->owner() != m_pFrame;
    };
    if (sourceNode() &&
        (hasState(QVStateBit::Previewed) || mayBeDisplaced(sourceNode()) || mayBeDisplaced(targetNode())))
        return previewedPoints(origin);
    return {m_ends[0].point + origin, bends(), origin, m_ends[1].point + origin};
}

/// Bends without a preview of their own go along when both ends are displaced alike.
QVRoutePoints QVDEdge::previewedPoints(QVPoint origin) const {
    const Boxes settled = endBoxes(QVSpace::Local);
    const Boxes apparent = endBoxes(QVSpace::World);
    std::span<const QVPoint> shownBends = bends();
    QVPoint bendOffset;
    // Previewed bends are used exactly as given, without an offset, even if the nodes are
    // displaced as well.
    if (hasState(QVStateBit::Previewed)) {
        shownBends = m_pExtras->previewBends;
    } else if (const QVPoint shift = apparent[0].center() - settled[0].center();
               shift == apparent[1].center() - settled[1].center()) {
        // Dragging both nodes by (30, 0) carries the bends along by (30, 0). If only one node
        // moves, the offset stays zero and just the ends are fitted again.
        bendOffset = shift;
    }
    const Points ends = fittedEnds(apparent, shownBends, bendOffset);
    return {ends[0] + origin, shownBends, bendOffset + origin, ends[1] + origin};
}

QVRect QVDEdge::bounds(QVSpace space) const {
    return pathBounds(space);
}

LONG QVDEdge::lineWidth() const {
    const QVRect extent = pathBounds();
    return std::max(extent.width(), extent.height());
}

void QVDEdge::preview(std::vector<QVPoint> localBends) {
    // Must come before the state bit: previewedPoints follows m_pExtras without a test once the
    // bit is set.
    extras().previewBends = std::move(localBends);
    changeState(QVStateBit::Previewed, true);
}

void QVDEdge::endPreview() {
    changeState(QVStateBit::Previewed, false);
    if (m_pExtras)
        m_pExtras->previewBends.clear();
}

// Fitting the ends.

QVDEdge::Boxes QVDEdge::endBoxes(QVSpace appearance) const {
    // Either appearance gives boxes in the edge's local coordinates; World only means that
    // previews count. Both nodes must exist, so callers test for a source node first.
    const auto boxOf = [&](const QVDNode& node) {
        const QVRect box = appearance == QVSpace::World ? node.apparentBox() : node.m_box;
        if (node.owner() == m_pFrame)
            return box;
        return box.translated(QVGraphStructure::originWithin(QVGraphStructure::levelOf(node), m_pFrame, appearance));
    };
    return {boxOf(*sourceNode()), boxOf(*targetNode())};
}

/// Connectors and ports are those of the actual node, and mean nothing to a stand-in.
std::optional<QVPoint> QVDEdge::fixedPointOn(QVEdgeEnd end, const QVRect& box) const {
    const QVConnector* const attached = connector(end);
    const QVHEdgeTailor* const options = findTailor<QVHEdgeTailor>();
    if ((!attached && !options) || actualNode(end) != node(end))
        return std::nullopt;
    // A connector takes precedence over a port.
    if (attached)
        return QVShape::place(attached->perMilPosition(), box.center(), box.size());
    const QVHNodeTailor& ports = node(end)->options<QVHNodeTailor>();
    return end == QVEdgeEnd::Source ? portPoint(box, options->sourcePortStyle(), options->sourcePortNumber(), ports)
                                    : portPoint(box, options->targetPortStyle(), options->targetPortNumber(), ports);
}

std::optional<QVPoint> QVDEdge::fixedPoint(QVEdgeEnd end, QVSpace space) const {
    // Most ends have neither a connector nor ports, and then the boxes of the two nodes need not be read.
    if (!node(end) || (!connector(end) && !findTailor<QVHEdgeTailor>()))
        return std::nullopt;
    return fixedPointOn(end, endBoxes(space)[indexOf(end)].translated(originIn(space)));
}

QVDEdge::Points QVDEdge::aims(const Boxes& boxes) const {
    Points aims{boxes[0].center(), boxes[1].center()};
    const QVRouteShape& shape = routeShape();
    // Measured between the centres, before the loop overwrites them, so that both ends step aside
    // alike and the lane stays parallel.
    const QVPoint aside = stepAside(aims[0], aims[1], shape.spread);
    for (const QVEdgeEnd end : kBothEnds) {
        const std::size_t i = indexOf(end);
        // A fixed end ignores the stored aim and the lane. A free one is held within its box, even
        // when the node has shrunk since the aim was set.
        aims[i] = fixedPointOn(end, boxes[i]).value_or(nearestIn(boxes[i], aims[i] + shape.aims[i] + aside));
    }
    return aims;
}

QVDEdge::Points QVDEdge::fittedEnds(const Boxes& boxes, std::span<const QVPoint> bends, QVPoint bendOffset) const {
    Points ends = aims(boxes);
    const auto neighborOf = [&](const Points& points, QVEdgeEnd end) {
        // Without bends, each end looks towards the other end.
        if (bends.empty())
            return points[indexOf(opposite(end))];
        return (end == QVEdgeEnd::Source ? bends.front() : bends.back()) + bendOffset;
    };
    std::array<bool, 2> slides{};
    for (const QVEdgeEnd end : kBothEnds) {
        const std::size_t i = indexOf(end);
        // A node with forceClipping overrides an unclipped end, but a connector or a port
        // overrides both.
        slides[i] = (isClipped(end) || node(end)->forceClipping()) && !fixedPointOn(end, boxes[i]);
        // An edge that leads from an expanded node into its own graph starts on the inside of its border.
        if (slides[i] && node(end)->isExpanded() && boxes[i].contains(neighborOf(ends, end))) {
            ends[i] = nearestOnBorder(boxes[i], neighborOf(ends, end));
            // This end already lies on the border, so the clipping below must leave it there.
            slides[i] = false;
        }
    }
    // Both ends are clipped along the line between the aims, not towards an end that has just been
    // moved, so their order does not matter. With a rectangular outline from 0 to 100, an aim of
    // (50, 50) and a neighbour at (200, 50) give (100, 50).
    const Points aimedAt = ends;
    for (const QVEdgeEnd end : kBothEnds) {
        const std::size_t i = indexOf(end);
        if (slides[i])
            ends[i] = node(end)->shape().clip(neighborOf(aimedAt, end), aimedAt[i], boxes[i]);
    }
    return ends;
}

void QVDEdge::refit() {
    if (!sourceNode())
        return;
    // Comes first because it may replace the bends that the ends are fitted to. The index is
    // updated last, from the new ends.
    shapeLoop();
    const Points ends = fittedEnds(endBoxes(QVSpace::Local), bends(), {});
    m_ends[0].point = ends[0];
    m_ends[1].point = ends[1];
    QVGraphIndex::update(*this);
}

void QVDEdge::updateEnds() {
    // straightenEnds reads the boxes of both nodes, so an edge in no graph must not get there.
    if (m_routingStyle == QVCOM::QVEdgeRoutingStyleEnum::Orthogonal && sourceNode())
        straightenEnds();
    refit();
}

} // namespace qv
